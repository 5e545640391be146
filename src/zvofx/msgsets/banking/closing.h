#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/banking/currency.h>
#include <zvofx/msgsets/signon/account.h>

/// The base of the two summaries of a statement period.
class ZVClosingBase : public ZVDataObj {
  ZV_AGGREGATE(ZVClosingBase, ZVDataObj, NONE);

  ZV_CHILD(CURRENCY, Currency, ZVCurrency);
  ZV_KIND(ORIGCURRENCY, Currency, ZVCurrency);
  ZV_TEXT(FITID, FITId, 255, Required);
  ZV_ELEMENT(DTOPEN, DateTimeOpen, ZVDateTime);
  ZV_ELEMENT(DTCLOSE, DateTimeClose, ZVDateTime, Required);
  /// When the next period closes.
  ZV_ELEMENT(DTNEXT, DateTimeNext, ZVDateTime);
  ZV_ELEMENT(BALOPEN, BalanceOpen, ZVPrecisionInteger);
  ZV_ELEMENT(BALCLOSE, BalanceClose, ZVPrecisionInteger, Required);
  ZV_ELEMENT(DTPOSTSTART, DateTimePostStart, ZVDateTime, Unlisted);
  ZV_ELEMENT(DTPOSTEND, DateTimePostEnd, ZVDateTime, Unlisted);
  ZV_TEXT(MKTGINFO, MarketingInfo, 360, Unlisted);
};

/// CLOSING: the dates, balances and totals of one statement period of a bank account.
class ZVClosing : public ZVClosingBase {
  ZV_AGGREGATE(ZVClosing, ZVClosingBase, CLOSING);

  ZV_ELEMENT(BALMIN, MinimumBalance, ZVPrecisionInteger);
  ZV_ELEMENT(DEPANDCREDIT, DepositAndCredit, ZVPrecisionInteger);
  ZV_ELEMENT(CHKANDDEB, CheckAndDebit, ZVPrecisionInteger);
  ZV_ELEMENT(TOTALFEES, TotalFees, ZVPrecisionInteger);
  ZV_ELEMENT(TOTALINT, TotalInterest, ZVPrecisionInteger);
  ZV_ENTRY(DTPOSTSTART, Required);
  ZV_ENTRY(DTPOSTEND, Required);
  ZV_ENTRY(MKTGINFO);
  ZV_WRITE_ORDER(FITID, DTOPEN, DTCLOSE, DTNEXT, BALOPEN, BALCLOSE, BALMIN, DEPANDCREDIT, CHKANDDEB, TOTALFEES,
                 TOTALINT, DTPOSTSTART, DTPOSTEND, MKTGINFO, CURRENCY);

  /// Replaces a currency without logging it.
  ZVFlag SetCurrency(ZVCurrency* currency) override {
    return zvofx::SetChild(*this, ZVTAG_CURRENCY, m_Currency, currency, zvofx::option::QuietReplace);
  }
};

/// CCCLOSING: the dates, balances and totals of one statement period of a credit card, and the payment due.
class ZVCCClosing : public ZVClosingBase {
  ZV_AGGREGATE(ZVCCClosing, ZVClosingBase, CCCLOSING);

  ZV_ELEMENT(DTPMTDUE, DateTimePaymentDue, ZVDateTime);
  ZV_ELEMENT(MINPMTDUE, MinimumPaymentDue, ZVPrecisionInteger);
  ZV_ELEMENT(FINCHG, FinanceCharge, ZVPrecisionInteger);
  ZV_ELEMENT(PAYANDCREDIT, PaymentAndCredit, ZVPrecisionInteger);
  ZV_ELEMENT(PURANDADV, PurchaseAndAdvance, ZVPrecisionInteger);
  ZV_ELEMENT(DEBADJ, DebitAdjustment, ZVPrecisionInteger);
  ZV_ELEMENT(CREDITLIMIT, CreditLimit, ZVPrecisionInteger);
  ZV_ENTRY(DTPOSTSTART, Required);
  ZV_ENTRY(DTPOSTEND, Required);
  ZV_ENTRY(MKTGINFO);
  ZV_WRITE_ORDER(FITID, DTOPEN, DTCLOSE, DTNEXT, BALOPEN, BALCLOSE, DTPMTDUE, MINPMTDUE, FINCHG, PAYANDCREDIT,
                 PURANDADV, DEBADJ, CREDITLIMIT, DTPOSTSTART, DTPOSTEND, MKTGINFO, CURRENCY);
};

/// The base of the two requests for closings.
class ZVStatementEndRqBase : public ZVTransBase {
  ZV_AGGREGATE(ZVStatementEndRqBase, ZVTransBase, NONE, Unlisted);

  ZV_ELEMENT(DTSTART, DateTimeStart, ZVDateTime);
  ZV_ELEMENT(DTEND, DateTimeEnd, ZVDateTime);
};

/// STMTENDRQ: asks for the closings of a bank account within a range of dates.
class ZVStatementEndRq : public ZVStatementEndRqBase {
  ZV_AGGREGATE(ZVStatementEndRq, ZVStatementEndRqBase, STMTENDRQ);

  /// To be given a ZVBankAccount.
  ZV_SLOT(AccountFrom, ZVAccount);
  ZV_KIND(BANKACCTFROM, AccountFrom, ZVBankAccount, Required);
  ZV_ENTRY(DTSTART);
  ZV_ENTRY(DTEND);

  using ZVStatementEndRqBase::GetDateTimeStart;
  ZVDateTime& GetDateTimeStart() { return m_DateTimeStart; }
};

/// CCSTMTENDRQ: asks for the closings of a credit card within a range of dates.
class ZVCCStatementEndRq : public ZVStatementEndRqBase {
  ZV_AGGREGATE(ZVCCStatementEndRq, ZVStatementEndRqBase, CCSTMTENDRQ);

  ZV_CHILD(CCACCTFROM, CCAccountFrom, ZVCCAccount, Required, QuietReplace);
  ZV_ENTRY(DTSTART);
  ZV_ENTRY(DTEND);
};

/// STMTENDRS: the closings of a bank account.
class ZVStatementEndRs : public ZVTransBase {
  ZV_AGGREGATE(ZVStatementEndRs, ZVTransBase, STMTENDRS);

  /// To be given a ZVBankAccount.
  ZV_SLOT(AccountFrom, ZVAccount);
  ZV_KIND(BANKACCTFROM, AccountFrom, ZVBankAccount, Required);
  ZV_LIST(CLOSING, Closing, ZVClosing);
  ZV_TEXT(CURDEF, CurrencyDefault, 3, Required);
  ZV_WRITE_ORDER(CURDEF, BANKACCTFROM, CLOSING);

  /// Takes a closing out of the list. It belongs to the caller, who has fetched it before.
  ZVFlag DisconnectClosing(std::uint16_t index) { return m_Closing.UnSet(index); }
};

/// CCSTMTENDRS: the closings of a credit card.
class ZVCCStatementEndRs : public ZVTransBase {
  ZV_AGGREGATE(ZVCCStatementEndRs, ZVTransBase, CCSTMTENDRS);

  ZV_CHILD(CCACCTFROM, CCAccountFrom, ZVCCAccount, Required);
  ZV_LIST(CCCLOSING, CCClosing, ZVCCClosing);
  ZV_TEXT(CURDEF, CurrencyDefault, 3, Required);
  ZV_WRITE_ORDER(CURDEF, CCACCTFROM, CCCLOSING);

  /// Takes a closing out of the list. It belongs to the caller, who has fetched it before.
  ZVFlag DisconnectCCClosing(std::uint16_t index) { return m_CCClosing.UnSet(index); }
};
