#pragma once

#include <zvofx/msgsets/investment/transaction.h>

// Purchases.

/// INVBUY: the security, quantity, price and charges that every purchase has.
class ZVInvBuy : public ZVCommonPartBase {
  ZV_COMMON_PART(ZVInvBuy, INVBUY, NullSucceeds);

  ZV_CHILD(INVTRAN, InvTran, ZVInvTran, Required);
  ZV_CHILD(SECID, SecID, ZVSecID, Required);
  ZV_CREATE_ON_GET(SecID, ZVSecID);
  ZV_CHILD(CURRENCY, Currency, ZVCurrency);
  ZV_CHILD(ORIGCURRENCY, OrigCurrency, ZVCurrency);
  ZV_ELEMENT(UNITS, Units, ZVPrecisionInteger, Required);
  /// May be negative, unlike the price of a sale.
  ZV_ELEMENT(UNITPRICE, UnitPrice, ZVPrecisionInteger, Required);
  ZV_ELEMENT(MARKUP, MarkUp, ZVPrecisionInteger);
  ZV_ELEMENT(COMMISSION, Commission, ZVPrecisionInteger);
  ZV_ELEMENT(TAXES, Taxes, ZVPrecisionInteger);
  ZV_ELEMENT(FEES, Fees, ZVPrecisionInteger);
  ZV_ELEMENT(LOAD, Load, ZVPrecisionInteger);
  ZV_ELEMENT(TOTAL, Total, ZVPrecisionInteger, Required);
  ZV_ELEMENT(SUBACCTSEC, SubAcctSec, ZVSubAcct, Required);
  ZV_ELEMENT(SUBACCTFUND, SubAcctFund, ZVSubAcct, Required);
  /// The 401(k) loan whose repayment paid for the purchase.
  ZV_TEXT(LOANID, LoanId, 32);
  ZV_ELEMENT(LOANPRINCIPAL, LoanPrincipal, ZVPrecisionInteger);
  ZV_ELEMENT(LOANINTEREST, LoanInterest, ZVPrecisionInteger);
  ZV_ELEMENT(INV401KSOURCE, Inv401kSource, ZVSource401kType);
  ZV_ELEMENT(DTPAYROLL, DtPayroll, ZVDateTime);
  ZV_FLAG(PRIORYEARCONTRIB, PriorYearContrib);
  ZV_ALL_OR_NONE(LOANID, LOANPRINCIPAL, LOANINTEREST);
  ZV_THEN_MISSING_IF_BROKEN(LOANID, LOANPRINCIPAL, LOANINTEREST);
  ZV_WRITE_ORDER(INVTRAN, SECID, UNITS, UNITPRICE, MARKUP, COMMISSION, TAXES, FEES, LOAD, TOTAL, CURRENCY, ORIGCURRENCY,
                 SUBACCTSEC, SUBACCTFUND, LOANID, LOANPRINCIPAL, LOANINTEREST, INV401KSOURCE, DTPAYROLL,
                 PRIORYEARCONTRIB);
};

/// The base of the five purchases.
class ZVBuyBase : public ZVDataObj {
  ZV_AGGREGATE(ZVBuyBase, ZVDataObj, NONE);

  ZV_CHILD(INVBUY, InvBuy, ZVInvBuy, Required, NullSucceeds);
};

/// BUYDEBT: the purchase of a debt security.
class ZVBuyDebt : public ZVBuyBase {
  ZV_AGGREGATE(ZVBuyDebt, ZVBuyBase, BUYDEBT);

  ZV_ELEMENT(ACCRDINT, AccrdInt, ZVPrecisionInteger);
};

/// BUYMF: the purchase of shares in a mutual fund.
class ZVBuyMF : public ZVBuyBase {
  ZV_AGGREGATE(ZVBuyMF, ZVBuyBase, BUYMF);

  ZV_ELEMENT(BUYTYPE, BuyType, ZVBuyType, Required);
  /// In an exchange of funds, the FITID of the sale.
  ZV_TEXT(RELFITID, RelFITID, 255);
};

/// BUYOPT: the purchase of an option.
class ZVBuyOpt : public ZVBuyBase {
  ZV_AGGREGATE(ZVBuyOpt, ZVBuyBase, BUYOPT);

  ZV_ELEMENT(OPTBUYTYPE, OptBuyType, ZVOptBuyType, Required);
  ZV_ELEMENT(FIDELITY_OPTBUYTYPE, FidelityOptBuyType, ZVFidelityOptBuyType);
  ZV_ELEMENT(SHPERCTRCT, ShPerCtrct, std::int16_t, Required);
};

/// BUYOTHER: the purchase of any other security.
class ZVBuyOther : public ZVBuyBase {
  ZV_AGGREGATE(ZVBuyOther, ZVBuyBase, BUYOTHER);

  ZV_ELEMENT(BUYTYPE, BuyType, ZVBuyType, Version2, Required);
};

/// BUYSTOCK: the purchase of a stock.
class ZVBuyStock : public ZVBuyBase {
  ZV_AGGREGATE(ZVBuyStock, ZVBuyBase, BUYSTOCK);

  ZV_ELEMENT(BUYTYPE, BuyType, ZVBuyType, Required);
};

// Sales.

/// INVSELL: the security, quantity, price, charges and gain that every sale has.
class ZVInvSell : public ZVCommonPartBase {
  ZV_COMMON_PART(ZVInvSell, INVSELL, NullSucceeds);

  ZV_CHILD(INVTRAN, InvTran, ZVInvTran, Required);
  ZV_CHILD(SECID, SecID, ZVSecID, Required);
  ZV_CREATE_ON_GET(SecID, ZVSecID);
  ZV_CHILD(CURRENCY, Currency, ZVCurrency);
  ZV_CHILD(ORIGCURRENCY, OrigCurrency, ZVCurrency);
  ZV_ELEMENT(UNITS, Units, ZVPrecisionInteger, Required);
  ZV_ELEMENT(UNITPRICE, UnitPrice, ZVPosPrecisionInteger, Required, AsUnitPrice);
  ZV_ELEMENT(MARKDOWN, MarkDown, ZVPrecisionInteger);
  ZV_ELEMENT(COMMISSION, Commission, ZVPrecisionInteger);
  ZV_ELEMENT(TAXES, Taxes, ZVPrecisionInteger);
  ZV_ELEMENT(FEES, Fees, ZVPrecisionInteger);
  ZV_ELEMENT(LOAD, Load, ZVPrecisionInteger);
  ZV_ELEMENT(WITHHOLDING, Withholding, ZVPrecisionInteger);
  ZV_FLAG(TAXEXEMPT, TaxExempt);
  ZV_ELEMENT(TOTAL, Total, ZVPrecisionInteger, Required);
  ZV_ELEMENT(GAIN, Gain, ZVPrecisionInteger);
  ZV_ELEMENT(SUBACCTSEC, SubAcctSec, ZVSubAcct, Required);
  ZV_ELEMENT(SUBACCTFUND, SubAcctFund, ZVSubAcct, Required);
  /// The 401(k) loan that the sale paid out.
  ZV_TEXT(LOANID, LoanId, 32);
  ZV_ELEMENT(STATEWITHHOLDING, StateWithholding, ZVPrecisionInteger);
  /// Withheld for an early withdrawal.
  ZV_ELEMENT(PENALTY, Penalty, ZVPrecisionInteger);
  ZV_ELEMENT(INV401KSOURCE, Inv401kSource, ZVSource401kType);
  ZV_WRITE_ORDER(INVTRAN, SECID, UNITS, UNITPRICE, MARKDOWN, COMMISSION, TAXES, FEES, LOAD, WITHHOLDING, TAXEXEMPT,
                 TOTAL, GAIN, CURRENCY, ORIGCURRENCY, SUBACCTSEC, SUBACCTFUND, LOANID, STATEWITHHOLDING, PENALTY,
                 INV401KSOURCE);
};

/// The base of the five sales.
class ZVSellBase : public ZVDataObj {
  ZV_AGGREGATE(ZVSellBase, ZVDataObj, NONE);

  ZV_CHILD(INVSELL, InvSell, ZVInvSell, Required, NullSucceeds);
};

/// SELLDEBT: the sale, call or maturity of a debt security.
class ZVSellDebt : public ZVSellBase {
  ZV_AGGREGATE(ZVSellDebt, ZVSellBase, SELLDEBT);

  ZV_ELEMENT(SELLREASON, SellReason, ZVSellReason, Required);
  ZV_ELEMENT(ACCRDINT, AccrdInt, ZVPrecisionInteger);
};

/// SELLMF: the sale of shares in a mutual fund.
class ZVSellMF : public ZVSellBase {
  ZV_AGGREGATE(ZVSellMF, ZVSellBase, SELLMF);

  ZV_ELEMENT(SELLTYPE, SellType, ZVSellType, Required);
  ZV_ELEMENT(AVGCOSTBASIS, AvgCostBasis, ZVPrecisionInteger);
  /// In an exchange of funds, the FITID of the purchase.
  ZV_TEXT(RELFITID, RelFITID, 255);
};

/// SELLOPT: the sale of an option.
class ZVSellOpt : public ZVSellBase {
  ZV_AGGREGATE(ZVSellOpt, ZVSellBase, SELLOPT);

  ZV_ELEMENT(OPTSELLTYPE, OptSellType, ZVOptSellType, Required);
  ZV_ELEMENT(FIDELITY_OPTSELLTYPE, FidelityOptSellType, ZVFidelityOptSellType);
  ZV_ELEMENT(SHPERCTRCT, ShPerCtrct, std::int16_t, Required);
  ZV_TEXT(RELFITID, RelFITID, 255);
  ZV_ELEMENT(RELTYPE, RelType, ZVRelType);
  /// Neither naked nor covered until it is set.
  ZV_ELEMENT(SECURED, Secured, ZVSecured);

 private:
  void Initialize() { m_Secured = static_cast<ZVSecured>(ZVSECURED_COVERED + 1); }
};

/// SELLOTHER: the sale of any other security.
class ZVSellOther : public ZVSellBase {
  ZV_AGGREGATE(ZVSellOther, ZVSellBase, SELLOTHER);

  ZV_ELEMENT(SELLTYPE, SellType, ZVSellType, Version2);
};

/// SELLSTOCK: the sale of a stock.
class ZVSellStock : public ZVSellBase {
  ZV_AGGREGATE(ZVSellStock, ZVSellBase, SELLSTOCK);

  ZV_ELEMENT(SELLTYPE, SellType, ZVSellType, Required);
};
