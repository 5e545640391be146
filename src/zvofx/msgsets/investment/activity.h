#pragma once

#include <zvofx/msgsets/banking/statement.h>
#include <zvofx/msgsets/investment/transaction.h>
#include <zvofx/msgsets/signon/account.h>

// The investment transactions other than purchases and sales.

/// The base of INCOME and REINVEST.
class ZVIncomeBase : public ZVCurrencyTxBase {
  ZV_AGGREGATE(ZVIncomeBase, ZVCurrencyTxBase, NONE);

  ZV_ELEMENT(INCOMETYPE, IncomeType, ZVIncomeType, Required);
  ZV_ELEMENT(TOTAL, Total, ZVPrecisionInteger, Required);
  ZV_ELEMENT(SUBACCTSEC, SubAcctSec, ZVSubAcct, Required);
};

/// INCOME: a dividend, interest or a capital gain that a security paid in cash.
class ZVIncome : public ZVIncomeBase {
  ZV_AGGREGATE(ZVIncome, ZVIncomeBase, INCOME);

  ZV_ELEMENT(SUBACCTFUND, SubAcctFund, ZVSubAcct, Required);
  ZV_ELEMENT(WITHHOLDING, Withholding, ZVPrecisionInteger);
  ZV_FLAG(TAXEXEMPT, TaxExempt);
  ZV_ELEMENT(INV401KSOURCE, Inv401kSource, ZVSource401kType);
  ZV_WRITE_ORDER(INVTRAN, SECID, INCOMETYPE, TOTAL, SUBACCTSEC, SUBACCTFUND, TAXEXEMPT, WITHHOLDING, CURRENCY,
                 ORIGCURRENCY, INV401KSOURCE);
};

/// REINVEST: income that bought more of the security that paid it.
class ZVReinvest : public ZVIncomeBase {
  ZV_AGGREGATE(ZVReinvest, ZVIncomeBase, REINVEST);

  ZV_ELEMENT(UNITS, Units, ZVPrecisionInteger, Required);
  ZV_ELEMENT(UNITPRICE, UnitPrice, ZVPosPrecisionInteger, Required, AsUnitPrice);
  ZV_ELEMENT(COMMISSION, Commission, ZVPrecisionInteger);
  ZV_ELEMENT(TAXES, Taxes, ZVPrecisionInteger);
  ZV_ELEMENT(FEES, Fees, ZVPrecisionInteger);
  ZV_ELEMENT(LOAD, Load, ZVPrecisionInteger);
  ZV_FLAG(TAXEXEMPT, TaxExempt);
  ZV_ELEMENT(INV401KSOURCE, Inv401kSource, ZVSource401kType);
  ZV_WRITE_ORDER(INVTRAN, SECID, INCOMETYPE, TOTAL, SUBACCTSEC, UNITS, UNITPRICE, COMMISSION, TAXES, FEES, LOAD,
                 TAXEXEMPT, CURRENCY, ORIGCURRENCY, INV401KSOURCE);
};

/// The base of INVEXPENSE and RETOFCAP. Each has a table of its own, so that neither can be copied into the other.
class ZVCashTxBase : public ZVCurrencyTxBase {
  ZV_AGGREGATE(ZVCashTxBase, ZVCurrencyTxBase, NONE);

  ZV_ELEMENT(TOTAL, Total, ZVPrecisionInteger, Required);
  ZV_ELEMENT(SUBACCTSEC, SubAcctSec, ZVSubAcct, Required);
  ZV_ELEMENT(SUBACCTFUND, SubAcctFund, ZVSubAcct, Required);
};

/// INVEXPENSE: an expense that was charged for a security.
class ZVInvExpense : public ZVCashTxBase {
  ZV_AGGREGATE(ZVInvExpense, ZVCashTxBase, INVEXPENSE);

  ZV_ELEMENT(INV401KSOURCE, Inv401kSource, ZVSource401kType);
  ZV_WRITE_ORDER(INVTRAN, SECID, TOTAL, SUBACCTSEC, SUBACCTFUND, CURRENCY, ORIGCURRENCY, INV401KSOURCE);
};

/// RETOFCAP: capital that a security paid back.
class ZVRetOfCap : public ZVCashTxBase {
  ZV_AGGREGATE(ZVRetOfCap, ZVCashTxBase, RETOFCAP);

  ZV_ELEMENT(INV401KSOURCE, Inv401kSource, ZVSource401kType);
  ZV_WRITE_ORDER(INVTRAN, SECID, TOTAL, SUBACCTSEC, SUBACCTFUND, CURRENCY, ORIGCURRENCY, INV401KSOURCE);
};

/// MARGININTEREST: interest that was paid on a margin balance.
class ZVMarginInterest : public ZVInvTxBase {
  ZV_AGGREGATE(ZVMarginInterest, ZVInvTxBase, MARGININTEREST, NullSucceeds);

  ZV_CHILD(CURRENCY, Currency, ZVCurrency);
  ZV_CHILD(ORIGCURRENCY, OrigCurrency, ZVCurrency);
  ZV_ELEMENT(TOTAL, Total, ZVPrecisionInteger, Required);
  ZV_ELEMENT(SUBACCTFUND, SubAcctFund, ZVSubAcct, Required);
  ZV_WRITE_ORDER(INVTRAN, TOTAL, SUBACCTFUND, CURRENCY, ORIGCURRENCY);
};

/// JRNLFUND: cash that moved between two sub-accounts.
class ZVJrnlFund : public ZVInvTxBase {
  ZV_AGGREGATE(ZVJrnlFund, ZVInvTxBase, JRNLFUND);

  ZV_ELEMENT(SUBACCTTO, SubAcctTo, ZVSubAcct, Required);
  ZV_ELEMENT(SUBACCTFROM, SubAcctFrom, ZVSubAcct, Required);
  ZV_ELEMENT(TOTAL, Total, ZVPrecisionInteger, Required);
};

/// JRNLSEC: units of a security that moved between two sub-accounts.
class ZVJrnlSec : public ZVSecurityTxBase {
  ZV_AGGREGATE(ZVJrnlSec, ZVSecurityTxBase, JRNLSEC);

  ZV_ELEMENT(SUBACCTTO, SubAcctTo, ZVSubAcct, Required);
  ZV_ELEMENT(SUBACCTFROM, SubAcctFrom, ZVSubAcct, Required);
  ZV_ELEMENT(UNITS, Units, ZVPrecisionInteger, Required);
};

/// CLOSUREOPT: an option that was exercised, was assigned or expired.
class ZVClosureOpt : public ZVSecurityTxBase {
  ZV_AGGREGATE(ZVClosureOpt, ZVSecurityTxBase, CLOSUREOPT);

  ZV_ELEMENT(OPTACTION, OptAction, ZVOptAction, Required);
  ZV_ELEMENT(UNITS, Units, ZVPrecisionInteger, Required);
  ZV_ELEMENT(SHPERCTRCT, ShPerCtrct, std::int16_t, Required);
  ZV_ELEMENT(SUBACCTSEC, SubAcctSec, ZVSubAcct, Required);
  ZV_TEXT(RELFITID, RelFITID, 255);
  ZV_ELEMENT(GAIN, Gain, ZVPrecisionInteger);
};

/// SPLIT: a stock split, in the ratio of numerator to denominator.
class ZVSplit : public ZVCurrencyTxBase {
  ZV_AGGREGATE(ZVSplit, ZVCurrencyTxBase, SPLIT);

  ZV_ELEMENT(SUBACCTSEC, SubAcctSec, ZVSubAcct, Required);
  ZV_ELEMENT(OLDUNITS, OldUnits, ZVPrecisionInteger, Required);
  ZV_ELEMENT(NEWUNITS, NewUnits, ZVPrecisionInteger, Required);
  ZV_ELEMENT(NUMERATOR, Numerator, ZVPrecisionInteger, Required);
  ZV_ELEMENT(DENOMINATOR, Denominator, ZVPrecisionInteger, Required);
  /// Paid in place of a fraction of a share.
  ZV_ELEMENT(FRACCASH, FracCash, ZVPrecisionInteger);
  ZV_ELEMENT(SUBACCTFUND, SubAcctFund, ZVSubAcct);
  ZV_ELEMENT(INV401KSOURCE, Inv401kSource, ZVSource401kType);
  ZV_WRITE_ORDER(INVTRAN, SECID, SUBACCTSEC, OLDUNITS, NEWUNITS, NUMERATOR, DENOMINATOR, CURRENCY, ORIGCURRENCY,
                 FRACCASH, SUBACCTFUND, INV401KSOURCE);
};

/// TRANSFER: units of a security that moved into or out of the account.
class ZVTransfer : public ZVSecurityTxBase {
  ZV_AGGREGATE(ZVTransfer, ZVSecurityTxBase, TRANSFER);

  /// The other account.
  ZV_CHILD(INVACCTFROM, InvAcctFrom, ZVInvAcctFrom, QuietReplace, NullSucceeds);
  ZV_ELEMENT(SUBACCTSEC, SubAcctSec, ZVSubAcct, Required);
  ZV_ELEMENT(UNITS, Units, ZVPrecisionInteger, Required);
  ZV_ELEMENT(TFERACTION, TferAction, ZVTferAction, Required);
  ZV_ELEMENT(POSTYPE, PosType, ZVPosType, Required);
  ZV_ELEMENT(AVGCOSTBASIS, AvgCostBasis, ZVPrecisionInteger);
  ZV_ELEMENT(UNITPRICE, UnitPrice, ZVPrecisionInteger);
  ZV_ELEMENT(DTPURCHASE, DtPurchase, ZVDateTime);
  ZV_ELEMENT(INV401KSOURCE, Inv401kSource, ZVSource401kType);
  ZV_WRITE_ORDER(INVTRAN, SECID, SUBACCTSEC, UNITS, TFERACTION, POSTYPE, INVACCTFROM, AVGCOSTBASIS, UNITPRICE,
                 DTPURCHASE, INV401KSOURCE);
};

/// INVBANKTRAN: a deposit, check or other bank transaction of an investment account.
class ZVInvBankTran : public ZVDataObj {
  ZV_AGGREGATE(ZVInvBankTran, ZVDataObj, INVBANKTRAN);

  ZV_CHILD(STMTTRN, zvBankStatementTx, ZVBankStatementTx, Required, NullSucceeds);
  ZV_ELEMENT(SUBACCTFUND, SubAcctFund, ZVSubAcct, Required);
  ZV_ELEMENT(INV401KSOURCE, 401kSource, ZVSource401kType);

  /// The INVTRAN that stands for this transaction in the generic view of ZVInvTranList, which fills it. It is neither
  /// written nor copied. A transaction that was parsed, or copied from one that was, creates it here; any other has
  /// none until it is set.
  ZVInvTran* GetInvTran();
  /// Creates nothing.
  ZVInvTran* GetInvTran() const { return static_cast<ZVInvTran*>(m_view.get()); }
  /// Takes `view` over, and answers 0 since there is no tag to mark.
  ZVFlag SetInvTran(ZVInvTran* view) { return zvofx::SetChild(*this, ZVTAG_INVTRAN, m_view, view); }

 private:
  zvofx::ChildSlot m_view;
};
