#pragma once

#include <zvofx/core/conversion/retirement_enumerations.h>
#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/banking/currency.h>
#include <zvofx/msgsets/banking/payee.h>
#include <zvofx/msgsets/signon/account.h>

/// INCTRAN: whether a statement is to list its transactions, and for which period.
class ZVIncTransaction : public ZVDataObj {
  ZV_AGGREGATE(ZVIncTransaction, ZVDataObj, INCTRAN);

  ZV_ELEMENT(DTSTART, DtStart, ZVDateTime);
  ZV_ELEMENT(DTEND, DtEnd, ZVDateTime);
  ZV_FLAG(INCLUDE, Include, Required);
};

/// The base of the two statement requests.
class ZVGenericStatementRq : public ZVTransBase {
  ZV_AGGREGATE(ZVGenericStatementRq, ZVTransBase, NONE, Unlisted, HeldChildrenOnly, LastSlotBeyond);

  ZV_SLOT(AccountFrom, ZVBankOrCCAccount);
  ZV_CHILD(INCTRAN, IncTransaction, ZVIncTransaction);
};

/// STMTRQ: asks for the statement of a bank account.
class ZVBankStatementRq : public ZVGenericStatementRq {
  ZV_AGGREGATE(ZVBankStatementRq, ZVGenericStatementRq, STMTRQ);

  ZV_KIND(BANKACCTFROM, AccountFrom, ZVBankAccount, Required);
  ZV_ENTRY(INCTRAN);
};

/// CCSTMTRQ: asks for the statement of a credit card.
class ZVCCStatementRq : public ZVGenericStatementRq {
  ZV_AGGREGATE(ZVCCStatementRq, ZVGenericStatementRq, CCSTMTRQ);

  ZV_KIND(CCACCTFROM, AccountFrom, ZVCCAccount, Required);
  ZV_ENTRY(INCTRAN);
};

/// STMTTRN: one posted transaction of a bank or credit-card statement.
class ZVBankStatementTx : public ZVTransBase {
  ZV_AGGREGATE(ZVBankStatementTx, ZVTransBase, STMTTRN);

  ZV_ENTRY(STMTTRN);
  ZV_ELEMENT(TRNTYPE, TxType, ZVBankTxType, Required);
  ZV_ELEMENT(DTPOSTED, DateTimePosted, ZVDateTime, Required);
  ZV_ELEMENT(DTUSER, DateTimeUser, ZVDateTime);
  ZV_ELEMENT(DTAVAIL, DateTimeAvailable, ZVDateTime);
  /// Negative for money that left the account.
  ZV_ELEMENT(TRNAMT, TxAmount, ZVPrecisionInteger, Required);
  /// The institution's identifier, by which a transaction that is downloaded twice is recognised.
  ZV_TEXT(FITID, FITId, 255, Required);
  ZV_TEXT(CORRECTFITID, CorrectedFITId, 255);
  ZV_ELEMENT(CORRECTACTION, CorrectAction, ZVBankAction);
  ZV_TEXT(SPNAME, SpName, 32);
  ZV_TEXT(SRVRTID, ServerTxId, 36, Version1);
  ZV_TEXT(SRVRTID2, ServerTxId2, 36, Version2);
  ZV_TEXT(CHECKNUM, CheckNum, 12);
  ZV_TEXT(REFNUM, ReferenceNum, 32);
  ZV_TEXT(SIC, SIC, 6);
  ZV_TEXT(PAYEEID, PayeeId, 12, Version1);
  ZV_TEXT(PAYEEID2, PayeeId2, 36, Version2);
  ZV_TEXT(NAME, Name, 32);
  ZV_CHILD(PAYEE, Payee, ZVPayee, Version1);
  ZV_ALTERNATIVE(PAYEE2, Payee2, ZVPayee2, Payee, Version2);
  ZV_SLOT(AccountTo, ZVBankOrCCAccount);
  ZV_KIND(BANKACCTTO, AccountTo, ZVBankAccount);
  ZV_KIND(CCACCTTO, AccountTo, ZVCCAccount);
  ZV_TEXT(MEMO, Memo, 255, Version1);
  ZV_TEXT(MEMO2, Memo2, 390, Version2);
  /// Its own tag says whether the amount is in this currency or was converted from it.
  ZV_CHILD(CURRENCY, Currency, ZVCurrency);
  ZV_KIND(ORIGCURRENCY, Currency, ZVCurrency);
  ZV_ELEMENT(INV401KSOURCE, Inv401KSource, ZVSource401kType);
  ZV_AT_MOST_ONE(NAME, PAYEE, PAYEE2);
  ZV_AT_MOST_ONE(BANKACCTTO, CCACCTTO);
};

/// BANKTRANLIST: the period of a statement, and its transactions.
class ZVBankTransactionList : public ZVDataObj {
  ZV_AGGREGATE(ZVBankTransactionList, ZVDataObj, BANKTRANLIST);

  ZV_ELEMENT(DTSTART, StartDateTime, ZVDateTime, Required, RefusalEndsParse);
  ZV_ELEMENT(DTEND, EndDateTime, ZVDateTime, Required, RefusalEndsParse);
  ZV_LIST(STMTTRN, StatementTx, ZVBankStatementTx);

  /// Empties the list without deleting the transactions, which are the caller's from now on.
  void ClearStatementTx() { m_StatementTx.Clear(); }
};

/// The base of the two balances of a statement.
class ZVBankBalance : public ZVDataObj {
  ZV_AGGREGATE(ZVBankBalance, ZVDataObj, NONE);

  ZV_ELEMENT(BALAMT, BalanceAmount, ZVPrecisionInteger, Required);
  ZV_ELEMENT(DTASOF, DateAsOf, ZVDateTime, Required);
};

/// LEDGERBAL: the balance after all posted transactions.
class ZVLedgerBalance : public ZVBankBalance {
  ZV_AGGREGATE(ZVLedgerBalance, ZVBankBalance, LEDGERBAL);
};

/// AVAILBAL: what can be spent.
class ZVAvailableBalance : public ZVBankBalance {
  ZV_AGGREGATE(ZVAvailableBalance, ZVBankBalance, AVAILBAL);
};

/// The base of the two statements.
class ZVGenericStatementRs : public ZVTransBase {
  ZV_AGGREGATE(ZVGenericStatementRs, ZVTransBase, NONE, Unlisted);

  ZV_TEXT(CURDEF, CurrencyDefault, 3);
  ZV_SLOT(AccountFrom, ZVBankOrCCAccount);
  ZV_CHILD(BANKTRANLIST, BankTransactionList, ZVBankTransactionList);
  ZV_CHILD(LEDGERBAL, LedgerBalance, ZVLedgerBalance);
  ZV_CHILD(AVAILBAL, AvailableBalance, ZVAvailableBalance);
  ZV_TEXT(MKTGINFO, MarketingInfo, 360);
};

/// STMTRS: the statement of a bank account.
class ZVBankStatementRs : public ZVGenericStatementRs {
  ZV_AGGREGATE(ZVBankStatementRs, ZVGenericStatementRs, STMTRS, HeldChildrenOnly, LastSlotBeyond);

  ZV_ENTRY(CURDEF, Required, RefusalEndsParse);
  ZV_KIND(BANKACCTFROM, AccountFrom, ZVBankAccount, Required);
  ZV_ENTRY(LEDGERBAL, Required);
  ZV_ENTRY(AVAILBAL);
  ZV_ENTRY(BANKTRANLIST);
  ZV_ENTRY(MKTGINFO, RefusalEndsParse);
  ZV_WRITE_ORDER(CURDEF, BANKACCTFROM, BANKTRANLIST, LEDGERBAL, AVAILBAL, MKTGINFO);
  ZV_CHILD_ORDER(BANKACCTFROM, BANKTRANLIST, LEDGERBAL, AVAILBAL);
};

/// CCSTMTRS: the statement of a credit card.
class ZVCCStatementRs : public ZVGenericStatementRs {
  ZV_AGGREGATE(ZVCCStatementRs, ZVGenericStatementRs, CCSTMTRS, IgnoresStrayText);

  ZV_KIND(CCACCTFROM, AccountFrom, ZVCCAccount, Required);
  ZV_ENTRY(BANKTRANLIST);
  ZV_ENTRY(LEDGERBAL, Required);
  ZV_ENTRY(AVAILBAL);
  ZV_ENTRY(CURDEF, Required);
  ZV_ENTRY(MKTGINFO);
  ZV_WRITE_ORDER(CURDEF, CCACCTFROM, BANKTRANLIST, LEDGERBAL, AVAILBAL, MKTGINFO);
};
