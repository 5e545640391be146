#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/banking/currency.h>
#include <zvofx/msgsets/signon/account.h>

/// CHKRANGE: the checks to stop, by their numbers.
class ZVCheckRange : public ZVDataObj {
  ZV_AGGREGATE(ZVCheckRange, ZVDataObj, CHKRANGE);

  ZV_TEXT(CHKNUMSTART, CheckNumberStart, 12, Required);
  ZV_TEXT(CHKNUMEND, CheckNumberEnd, 12);
};

/// CHKDESC: one check to stop, by its payee and what else the user knows of it.
class ZVCheckDescription : public ZVDataObj {
  ZV_AGGREGATE(ZVCheckDescription, ZVDataObj, CHKDESC);

  ZV_TEXT(NAME, Name, 32, Required);
  ZV_TEXT(CHECKNUM, CheckNumber, 12);
  ZV_ELEMENT(DTUSER, DateTimeUser, ZVDateTime);
  ZV_ELEMENT(TRNAMT, TransactionAmount, ZVPrecisionInteger);
};

/// STPCHKRQ: asks the bank not to pay a check, or a range of them.
class ZVStopCheckRq : public ZVTransBase {
  ZV_AGGREGATE(ZVStopCheckRq, ZVTransBase, STPCHKRQ);

  ZV_CHILD(BANKACCTFROM, BankAccountFrom, ZVBankAccount, Required);
  ZV_CHILD(CHKRANGE, CheckRange, ZVCheckRange);
  ZV_CHILD(CHKDESC, CheckDescription, ZVCheckDescription);
  ZV_EXACTLY_ONE(CHKRANGE, CHKDESC);
  ZV_THEN_MISSING(CHKRANGE, CHKDESC);
};

/// STPCHKNUM: what came of the request for one check.
class ZVStopCheckNumber : public ZVDataObj {
  ZV_AGGREGATE(ZVStopCheckNumber, ZVDataObj, STPCHKNUM);

  ZV_CHILD(CURRENCY, Currency, ZVCurrency);
  ZV_KIND(ORIGCURRENCY, Currency, ZVCurrency);
  ZV_TEXT(CHECKNUM, CheckNumber, 12, Required);
  ZV_TEXT(NAME, Name, 32);
  ZV_ELEMENT(DTUSER, DateTimeUser, ZVDateTime);
  ZV_ELEMENT(TRNAMT, TransactionAmount, ZVPrecisionInteger);
  /// 0 when the check was stopped.
  ZV_ELEMENT(CHKSTATUS, Status, std::uint16_t, Required);
  ZV_TEXT(CHKERROR, CheckError, 255);
  ZV_WRITE_ORDER(CHECKNUM, NAME, DTUSER, TRNAMT, CHKSTATUS, CHKERROR, CURRENCY);
};

/// STPCHKRS: the result for each check, and the fee.
class ZVStopCheckRs : public ZVTransBase {
  ZV_AGGREGATE(ZVStopCheckRs, ZVTransBase, STPCHKRS, Required, HeldChildrenOnly);

  ZV_CHILD(BANKACCTFROM, BankAccountFrom, ZVBankAccount);
  ZV_LIST(STPCHKNUM, StopCheckNumber, ZVStopCheckNumber);
  ZV_TEXT(CURDEF, CurrencyDefault, 3);
  ZV_ELEMENT(FEE, Fee, ZVPrecisionInteger);
  ZV_TEXT(FEEMSG, FeeMessage, 80);
  ZV_WRITE_ORDER(CURDEF, BANKACCTFROM, STPCHKNUM, FEE, FEEMSG);
};
