#pragma once

#include <zvofx/msgsets/banking/currency.h>
#include <zvofx/msgsets/investment/common_part.h>
#include <zvofx/msgsets/investment/security_id.h>

/// SECINFO: what every kind of security description says.
class ZVSecInfo : public ZVCommonPartBase {
  ZV_COMMON_PART(ZVSecInfo, SECINFO, NullSucceeds);

  ZV_CHILD(SECID, SecID, ZVSecID, Required);
  ZV_CHILD(CURRENCY, Currency, ZVCurrency);
  ZV_TEXT(SECNAME, SecName, 120, Required);
  ZV_TEXT(TICKER, Ticker, 32);
  /// The institution's own identifier for the security.
  ZV_TEXT(FIID, FIID, 32);
  ZV_TEXT(RATING, Rating, 10);
  ZV_ELEMENT(UNITPRICE, UnitPrice, ZVPosPrecisionInteger, AsUnitPrice);
  ZV_ELEMENT(DTASOF, DtAsOf, ZVDateTime);
  ZV_TEXT(MEMO, Memo, 255, Version1);
  ZV_TEXT(MEMO2, Memo2, 390, Version2);
  ZV_WRITE_ORDER(SECID, SECNAME, TICKER, FIID, RATING, UNITPRICE, DTASOF, CURRENCY, MEMO, MEMO2);
  ZV_CREATE_ON_GET(SecID, ZVSecID);
  ZV_CREATE_ON_GET(Currency, ZVCurrency);
};

/// DEBTINFO: describes a bond or note.
class ZVDebtInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVDebtInfo, ZVDataObj, DEBTINFO, NullSucceeds);

  ZV_CHILD(SECINFO, SecInfo, ZVSecInfo, Required);
  ZV_ELEMENT(PARVALUE, ParValue, ZVPrecisionInteger, Required);
  ZV_ELEMENT(DEBTTYPE, DebtType, ZVDebtType, Required);
  ZV_ELEMENT(DEBTCLASS, DebtClass, ZVDebtClass);
  ZV_ELEMENT(COUPONRT, CouponRt, ZVPrecisionInteger);
  ZV_ELEMENT(DTCOUPON, DtCoupon, ZVDateTime);
  ZV_ELEMENT(COUPONFREQ, CouponFreq, ZVCouponFreq);
  ZV_ELEMENT(CALLPRICE, CallPrice, ZVPrecisionInteger);
  ZV_ELEMENT(YIELDTOCALL, YieldToCall, ZVPrecisionInteger);
  ZV_ELEMENT(DTCALL, DtCall, ZVDateTime);
  ZV_ELEMENT(CALLTYPE, CallType, ZVCallType);
  ZV_ELEMENT(YIELDTOMAT, YieldToMat, ZVPrecisionInteger);
  ZV_ELEMENT(DTMAT, DtMat, ZVDateTime);
  ZV_ELEMENT(ASSETCLASS, AssetClass, ZVAssetClass);
  /// The institution's own name for the asset class.
  ZV_TEXT(FIASSETCLASS, FIAssetClass, 32);
};

/// PORTION: the share of a fund that is in one standard asset class. The percentage may have any value.
class ZVPortion : public ZVDataObj {
  ZV_AGGREGATE(ZVPortion, ZVDataObj, PORTION);

  ZV_ELEMENT(ASSETCLASS, AssetClass, ZVAssetClass, Required);
  ZV_ELEMENT(PERCENT, Percent, ZVPrecisionInteger, Required);
};

/// MFASSETCLASS: how a fund divides among the standard asset classes.
class ZVMFAssetClass : public ZVDataObj {
  ZV_AGGREGATE(ZVMFAssetClass, ZVDataObj, MFASSETCLASS, ChildrenByGetters);

  ZV_LIST(PORTION, Portion, ZVPortion, Required);
};

/// FIPORTION: the share of a fund that is in one of the institution's own asset classes.
class ZVFIPortion : public ZVDataObj {
  ZV_AGGREGATE(ZVFIPortion, ZVDataObj, FIPORTION);

  ZV_TEXT(FIASSETCLASS, FIAssetClass, 32, Required);
  ZV_ELEMENT(PERCENT, Percent, ZVPrecisionInteger, Required);
};

/// FIMFASSETCLASS: how a fund divides among the institution's own asset classes.
class ZVFIMFAssetClass : public ZVDataObj {
  ZV_AGGREGATE(ZVFIMFAssetClass, ZVDataObj, FIMFASSETCLASS, ChildrenByGetters);

  ZV_LIST(FIPORTION, FIPortion, ZVFIPortion, Required);
};

/// MFINFO: describes a mutual fund.
class ZVMFInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVMFInfo, ZVDataObj, MFINFO, NullSucceeds);

  ZV_CHILD(SECINFO, SecInfo, ZVSecInfo, Required);
  ZV_ELEMENT(MFTYPE, MFType, ZVMFType);
  ZV_ELEMENT(YIELD, MFYield, ZVPrecisionInteger);
  ZV_ELEMENT(DTYIELDASOF, DtYieldAsOf, ZVDateTime);
  ZV_CHILD(MFASSETCLASS, MFAssetClass, ZVMFAssetClass, QuietReplace);
  ZV_CHILD(FIMFASSETCLASS, FIMFAssetClass, ZVFIMFAssetClass, QuietReplace);
  ZV_CREATE_ON_GET(MFAssetClass, ZVMFAssetClass);
  ZV_CREATE_ON_GET(FIMFAssetClass, ZVFIMFAssetClass);
};

/// OPTINFO: describes an option.
class ZVOptInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVOptInfo, ZVDataObj, OPTINFO, NullSucceeds);

  ZV_CHILD(SECINFO, SecInfo, ZVSecInfo, Required);
  /// The underlying security. SECINFO names the option itself.
  ZV_CHILD(SECID, SecID, ZVSecID);
  ZV_ELEMENT(OPTTYPE, OptType, ZVOptType, Required);
  ZV_ELEMENT(STRIKEPRICE, StrikePrice, ZVPrecisionInteger, Required);
  ZV_ELEMENT(DTEXPIRE, DtExpire, ZVDateTime, Required);
  /// Shares per contract.
  ZV_ELEMENT(SHPERCTRCT, ShPerCtrct, std::int16_t, Required);
  ZV_ELEMENT(ASSETCLASS, AssetClass, ZVAssetClass);
  ZV_TEXT(FIASSETCLASS, FIAssetClass, 32);
  ZV_WRITE_ORDER(SECINFO, OPTTYPE, STRIKEPRICE, DTEXPIRE, SHPERCTRCT, SECID, ASSETCLASS, FIASSETCLASS);
};

/// OTHERINFO: describes a security of any other kind.
class ZVOtherInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVOtherInfo, ZVDataObj, OTHERINFO, NullSucceeds);

  ZV_CHILD(SECINFO, SecInfo, ZVSecInfo, Required, QuietReplace);
  ZV_TEXT(TYPEDESC, TypeDesc, 32);
  ZV_ELEMENT(ASSETCLASS, AssetClass, ZVAssetClass);
  ZV_TEXT(FIASSETCLASS, FIAssetClass, 32);
};

/// STOCKINFO: describes a stock.
class ZVStockInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVStockInfo, ZVDataObj, STOCKINFO, NullSucceeds);

  ZV_CHILD(SECINFO, SecInfo, ZVSecInfo, Required);
  ZV_ELEMENT(STOCKTYPE, StockType, ZVStockType);
  ZV_ELEMENT(YIELD, Yield, ZVPrecisionInteger);
  ZV_ELEMENT(DTYIELDASOF, DtYieldAsOf, ZVDateTime);
  ZV_ELEMENT(ASSETCLASS, AssetClass, ZVAssetClass);
  ZV_TEXT(FIASSETCLASS, FIAssetClass, 32);
};
