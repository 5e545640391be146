#pragma once

#include <zvofx/core/conversion/retirement_enumerations.h>
#include <zvofx/msgsets/banking/currency.h>
#include <zvofx/msgsets/investment/common_part.h>
#include <zvofx/msgsets/investment/security_id.h>

/// INVPOS: what every kind of position says: how much of a security the account holds, and what that is worth.
class ZVInvPos : public ZVCommonPartBase {
  ZV_COMMON_PART(ZVInvPos, INVPOS, NullSucceeds);

  ZV_CHILD(SECID, SecID, ZVSecID, Required);
  ZV_CHILD(CURRENCY, Currency, ZVCurrency);
  ZV_ELEMENT(HELDINACCT, HeldInAcct, ZVSubAcct, Required);
  ZV_ELEMENT(POSTYPE, PosType, ZVPosType, Required);
  ZV_ELEMENT(UNITS, Units, ZVPrecisionInteger, Required);
  ZV_ELEMENT(UNITPRICE, UnitPrice, ZVPosPrecisionInteger, Required, AsUnitPrice);
  ZV_ELEMENT(MKTVAL, MktVal, ZVPrecisionInteger, Required);
  ZV_ELEMENT(DTPRICEASOF, DtPriceAsOf, ZVDateTime, Required);
  ZV_TEXT(MEMO, Memo, 255, Version1);
  ZV_TEXT(MEMO2, Memo2, 390, Version2);
  ZV_ELEMENT(INV401KSOURCE, Inv401kSource, ZVSource401kType);
  ZV_WRITE_ORDER(SECID, HELDINACCT, POSTYPE, UNITS, UNITPRICE, MKTVAL, DTPRICEASOF, CURRENCY, MEMO, MEMO2,
                 INV401KSOURCE);
  ZV_CREATE_ON_GET(SecID, ZVSecID);
  ZV_CREATE_ON_GET(Currency, ZVCurrency);
};

/// POSDEBT: a position in a debt security.
class ZVPosDebt : public ZVDataObj {
  ZV_AGGREGATE(ZVPosDebt, ZVDataObj, POSDEBT);

  ZV_CHILD(INVPOS, InvPos, ZVInvPos, Required, NullSucceeds);
};

/// POSMF: a position in a mutual fund. Unlike those of a stock, its two counts of units cannot be negative.
class ZVPosMF : public ZVDataObj {
  ZV_AGGREGATE(ZVPosMF, ZVDataObj, POSMF);

  ZV_CHILD(INVPOS, InvPos, ZVInvPos, Required, NullSucceeds);
  /// The units held in the institution's name.
  ZV_ELEMENT(UNITSSTREET, UnitsStreet, ZVPosPrecisionInteger);
  ZV_ELEMENT(UNITSUSER, UnitsUser, ZVPosPrecisionInteger);
  /// Whether dividends, and capital gains, are reinvested.
  ZV_FLAG(REINVDIV, ReinvDiv);
  ZV_FLAG(REINVCG, ReinvCG);
};

/// POSOPT: a position in an option.
class ZVPosOpt : public ZVDataObj {
  ZV_AGGREGATE(ZVPosOpt, ZVDataObj, POSOPT);

  ZV_CHILD(INVPOS, InvPos, ZVInvPos, Required, NullSucceeds);
  ZV_ELEMENT(SECURED, Secured, ZVSecured);
};

/// POSOTHER: a position in a security of any other kind.
class ZVPosOther : public ZVDataObj {
  ZV_AGGREGATE(ZVPosOther, ZVDataObj, POSOTHER);

  ZV_CHILD(INVPOS, InvPos, ZVInvPos, Required, NullSucceeds);
};

/// POSSTOCK: a position in a stock.
class ZVPosStock : public ZVDataObj {
  ZV_AGGREGATE(ZVPosStock, ZVDataObj, POSSTOCK);

  ZV_CHILD(INVPOS, InvPos, ZVInvPos, Required, NullSucceeds);
  ZV_ELEMENT(UNITSSTREET, UnitsStreet, ZVPrecisionInteger);
  ZV_ELEMENT(UNITSUSER, UnitsUser, ZVPrecisionInteger);
  ZV_FLAG(REINVDIV, ReinvDiv);
};

/// INVPOSLIST: the positions of an account. They are written grouped by kind, whatever order they came in.
class ZVInvPosList : public ZVDataObj {
  ZV_AGGREGATE(ZVInvPosList, ZVDataObj, INVPOSLIST, ChildrenByGetters);

  ZV_LIST(POSDEBT, PosDebt, ZVPosDebt);
  ZV_LIST(POSMF, PosMF, ZVPosMF);
  ZV_LIST(POSOPT, PosOpt, ZVPosOpt);
  ZV_LIST(POSOTHER, PosOther, ZVPosOther);
  ZV_LIST(POSSTOCK, PosStock, ZVPosStock);

  /// Clears `parts` and lends it the ZVInvPos of every position, in the order of GetChild; an empty slot, or a position
  /// without one, leaves its index empty. The positions keep them: where `parts` would delete one, it lets it go.
  /// Answers 0 when `parts` could not take them all.
  ZVFlag FillInvPosList(ZVDynamicArrayDataObj& parts) const { return zvofx::LendCommonParts(*this, parts); }
};
