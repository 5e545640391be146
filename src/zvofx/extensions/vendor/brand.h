#pragma once

#include <zvofx/core/conversion/vendor_enumerations.h>
#include <zvofx/extensions/vendor/brand_details.h>
#include <zvofx/framework/trans_base.h>

/// VELK.SW: the software for which brand data is meant.
class ZVVelkSoftware : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkSoftware, ZVDataObj, VELK_SW);

  ZV_TEXT(VELK_SWPRODCD, SoftwareProductCode, 5, Required);
  ZV_TEXT(VELK_SWVER, SoftwareVersion, 4, Required);
  ZV_TEXT(VELK_SWOSCD, SoftwareOSCode, 10, Required);
  ZV_ELEMENT(VELK_DISTMETHOD, VelkDistMethod, ZVVelkDistMethod);
  ZV_DEEP_COPY_TO(static);
};

/// VELK.BIDINFO: identifies a brand, and dates the data about it that the sender has.
class ZVVelkBIDInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkBIDInfo, ZVDataObj, VELK_BIDINFO);

  ZV_ELEMENT(VELK_BID, Bid, std::uint32_t, Required);
  ZV_ELEMENT(VELK_DTUPDATE, DateTimeUpdate, ZVDateTime, Required);
  ZV_TEXT(VELK_QUOTESID, VelkQuoteSID, 32);
  ZV_CHILD(VELK_SVCLIST, VelkServiceList, ZVVelkServiceList);
};

/// VELK.SELECTBYBID: the brands that a client asks about.
class ZVVelkSelectByBID : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkSelectByBID, ZVDataObj, VELK_SELECTBYBID);

  ZV_LIST(VELK_BIDINFO, VelkBIDInfo, ZVVelkBIDInfo, Required);
};

/// VELK.BRANDRQ: asks the vendor's directory about brands of financial institutions.
class ZVVelkBrandRq : public ZVTransBase {
  ZV_AGGREGATE(ZVVelkBrandRq, ZVTransBase, VELK_BRANDRQ, Required);

  ZV_CHILD(VELK_SW, VelkanSoftware, ZVVelkSoftware);
  ZV_CHILD(VELK_SELECTBYBID, VelkSelectByBid, ZVVelkSelectByBID);
};

/// VELK.BRANDDATA: the directory's answer about one brand.
class ZVVelkBrandData : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkBrandData, ZVDataObj, VELK_BRANDDATA);

  ZV_CHILD(VELK_BIDINFO, VelkBIDInfo, ZVVelkBIDInfo, Required);
  ZV_CHILD(VELK_BRANDDETAILS, VelkBrandDetails, ZVVelkBrandDetails);
};

/// VELK.BRANDDATALIST: the directory's answers, one for each brand.
class ZVVelkBrandDataList : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkBrandDataList, ZVDataObj, VELK_BRANDDATALIST);

  ZV_LIST(VELK_BRANDDATA, VelkBrandData, ZVVelkBrandData, Required);
};

/// VELK.BRANDRS: what the directory knows about the brands that were asked for.
class ZVVelkBrandRs : public ZVTransBase {
  ZV_AGGREGATE(ZVVelkBrandRs, ZVTransBase, VELK_BRANDRS, Required);

  ZV_CHILD(VELK_SW, VelkanSoftware, ZVVelkSoftware);
  ZV_CHILD(VELK_BRANDDATALIST, VelkBrandDataList, ZVVelkBrandDataList);
};
