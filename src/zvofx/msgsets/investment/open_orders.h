#pragma once

#include <zvofx/core/conversion/retirement_enumerations.h>
#include <zvofx/msgsets/banking/currency.h>
#include <zvofx/msgsets/investment/common_part.h>
#include <zvofx/msgsets/investment/security_id.h>

/// OO: what every kind of open order says. An open order is one that the broker has not yet filled.
class ZVOO : public ZVCommonPartBase {
  ZV_COMMON_PART(ZVOO, OO, NullSucceeds);

  ZV_CHILD(SECID, SecID, ZVSecID, Required);
  ZV_CHILD(CURRENCY, Currency, ZVCurrency);
  ZV_TEXT(FITID, FITID, 255, Required);
  ZV_TEXT(SRVRTID, SrvrTID, 36, Version1);
  ZV_TEXT(SRVRTID2, SrvrTID2, 36, Version2);
  ZV_ELEMENT(DTPLACED, DtPlaced, ZVDateTime, Required);
  ZV_ELEMENT(UNITS, Units, ZVPrecisionInteger, Required);
  ZV_ELEMENT(SUBACCT, SubAcct, ZVSubAcct, Required);
  ZV_ELEMENT(DURATION, Duration, ZVDuration, Required);
  ZV_ELEMENT(RESTRICTION, Restriction, ZVRestriction, Required);
  /// Optional, whatever the restriction.
  ZV_ELEMENT(MINUNITS, MinUnits, ZVPrecisionInteger);
  ZV_ELEMENT(LIMITPRICE, LimitPrice, ZVPrecisionInteger);
  ZV_ELEMENT(STOPPRICE, StopPrice, ZVPrecisionInteger);
  ZV_TEXT(MEMO, Memo, 255, Version1);
  ZV_TEXT(MEMO2, Memo2, 390, Version2);
  ZV_ELEMENT(INV401KSOURCE, Inv401kSource, ZVSource401kType);
  ZV_WRITE_ORDER(FITID, SRVRTID, SRVRTID2, SECID, DTPLACED, UNITS, SUBACCT, DURATION, RESTRICTION, MINUNITS, LIMITPRICE,
                 STOPPRICE, MEMO, MEMO2, CURRENCY, INV401KSOURCE);
};

/// OOBUYDEBT: an order to buy a debt security.
class ZVOOBuyDebt : public ZVDataObj {
  ZV_AGGREGATE(ZVOOBuyDebt, ZVDataObj, OOBUYDEBT);

  ZV_CHILD(OO, OO, ZVOO, Required, NullSucceeds);
  ZV_FLAG(AUCTION, Auction, Required);
  ZV_ELEMENT(DTAUCTION, DtAuction, ZVDateTime);
};

/// OOBUYMF: an order to buy a mutual fund.
class ZVOOBuyMF : public ZVDataObj {
  ZV_AGGREGATE(ZVOOBuyMF, ZVDataObj, OOBUYMF);

  ZV_CHILD(OO, OO, ZVOO, Required, NullSucceeds);
  ZV_ELEMENT(BUYTYPE, BuyType, ZVBuyType, Required);
  ZV_ELEMENT(UNITTYPE, UnitType, ZVUnitType, Required);
};

/// OOBUYOPT: an order to buy an option.
class ZVOOBuyOpt : public ZVDataObj {
  ZV_AGGREGATE(ZVOOBuyOpt, ZVDataObj, OOBUYOPT);

  ZV_CHILD(OO, OO, ZVOO, Required, NullSucceeds);
  ZV_ELEMENT(OPTBUYTYPE, OptBuyType, ZVOptBuyType, Required);
};

/// OOBUYOTHER: an order to buy a security of any other kind.
class ZVOOBuyOther : public ZVDataObj {
  ZV_AGGREGATE(ZVOOBuyOther, ZVDataObj, OOBUYOTHER);

  ZV_CHILD(OO, OO, ZVOO, Required, NullSucceeds);
  ZV_ELEMENT(UNITTYPE, UnitType, ZVUnitType, Required);
};

/// OOBUYSTOCK: an order to buy a stock.
class ZVOOBuyStock : public ZVDataObj {
  ZV_AGGREGATE(ZVOOBuyStock, ZVDataObj, OOBUYSTOCK);

  ZV_CHILD(OO, OO, ZVOO, Required, NullSucceeds);
  ZV_ELEMENT(BUYTYPE, BuyType, ZVBuyType, Required);
};

/// OOSELLDEBT: an order to sell a debt security.
class ZVOOSellDebt : public ZVDataObj {
  ZV_AGGREGATE(ZVOOSellDebt, ZVDataObj, OOSELLDEBT);

  ZV_CHILD(OO, OO, ZVOO, Required, NullSucceeds);
};

/// OOSELLMF: an order to sell a mutual fund.
class ZVOOSellMF : public ZVDataObj {
  ZV_AGGREGATE(ZVOOSellMF, ZVDataObj, OOSELLMF);

  ZV_CHILD(OO, OO, ZVOO, Required, NullSucceeds);
  ZV_ELEMENT(SELLTYPE, SellType, ZVSellType, Required);
  ZV_ELEMENT(UNITTYPE, UnitType, ZVUnitType, Required);
  ZV_FLAG(SELLALL, SellAll, Required);
};

/// OOSELLOPT: an order to sell an option.
class ZVOOSellOpt : public ZVDataObj {
  ZV_AGGREGATE(ZVOOSellOpt, ZVDataObj, OOSELLOPT);

  ZV_CHILD(OO, OO, ZVOO, Required, NullSucceeds);
  ZV_ELEMENT(OPTSELLTYPE, OptSellType, ZVOptSellType, Required);
};

/// OOSELLOTHER: an order to sell a security of any other kind.
class ZVOOSellOther : public ZVDataObj {
  ZV_AGGREGATE(ZVOOSellOther, ZVDataObj, OOSELLOTHER);

  ZV_CHILD(OO, OO, ZVOO, Required, NullSucceeds);
  ZV_ELEMENT(UNITTYPE, UnitType, ZVUnitType, Required);
};

/// OOSELLSTOCK: an order to sell a stock.
class ZVOOSellStock : public ZVDataObj {
  ZV_AGGREGATE(ZVOOSellStock, ZVDataObj, OOSELLSTOCK);

  ZV_CHILD(OO, OO, ZVOO, Required, NullSucceeds);
  ZV_ELEMENT(SELLTYPE, SellType, ZVSellType, Required);
};

/// OOSWITCHMF: an order to exchange one mutual fund for another.
class ZVOOSwitchMF : public ZVDataObj {
  ZV_AGGREGATE(ZVOOSwitchMF, ZVDataObj, OOSWITCHMF);

  ZV_CHILD(OO, OO, ZVOO, Required, NullSucceeds);
  /// The fund to switch into. OO names the one to leave.
  ZV_CHILD(SECID, SecID, ZVSecID, Required, NullSucceeds);
  ZV_ELEMENT(UNITTYPE, UnitType, ZVUnitType, Required);
  ZV_FLAG(SWITCHALL, SwitchAll, Required);
};

/// INVOOLIST: the open orders of an account. They are written grouped by kind, whatever order they came in.
class ZVInvOOList : public ZVDataObj {
  ZV_AGGREGATE(ZVInvOOList, ZVDataObj, INVOOLIST, ChildrenByGetters);

  ZV_LIST(OOBUYDEBT, OOBuyDebt, ZVOOBuyDebt);
  ZV_LIST(OOBUYMF, OOBuyMF, ZVOOBuyMF);
  ZV_LIST(OOBUYOPT, OOBuyOpt, ZVOOBuyOpt);
  ZV_LIST(OOBUYOTHER, OOBuyOther, ZVOOBuyOther);
  ZV_LIST(OOBUYSTOCK, OOBuyStock, ZVOOBuyStock);
  ZV_LIST(OOSELLDEBT, OOSellDebt, ZVOOSellDebt);
  ZV_LIST(OOSELLMF, OOSellMF, ZVOOSellMF);
  ZV_LIST(OOSELLOPT, OOSellOpt, ZVOOSellOpt);
  ZV_LIST(OOSELLOTHER, OOSellOther, ZVOOSellOther);
  ZV_LIST(OOSELLSTOCK, OOSellStock, ZVOOSellStock);
  ZV_LIST(OOSWITCHMF, OOSwitchMF, ZVOOSwitchMF);
};
