#pragma once

#include <zvofx/core/conversion/vendor_enumerations.h>
#include <zvofx/framework/trans_base.h>

/// VELK.TIERDEF: a market tier, and the features that its brands have.
class ZVVelkTierDef : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkTierDef, ZVDataObj, VELK_TIERDEF);

  ZV_ELEMENT(VELK_TIERTYPE, VelkTierType, ZVVelkTierType, Required);
  ZV_TEXT(VELK_TIERCD, VelkTierCode, 2, Required);
  ZV_ELEMENT(VELK_DISTMETHOD, VelkDistMethod, ZVVelkDistMethod);
  ZV_TEXT_LIST(VELK_FEATURENM, FeatureName, 16, RefusalIsLogged);
};

/// VELK.MKTTIERRQ: asks for the market tiers that have changed since a date.
class ZVVelkMktTierRq : public ZVTransBase {
  ZV_AGGREGATE(ZVVelkMktTierRq, ZVTransBase, VELK_MKTTIERRQ);

  ZV_ELEMENT(VELK_TIERDTUPDATE, TierDTUpdate, ZVDateTime, Required);
};

/// VELK.MKTTIERRS: the market tiers, and the date of that data.
class ZVVelkMktTierRs : public ZVTransBase {
  ZV_AGGREGATE(ZVVelkMktTierRs, ZVTransBase, VELK_MKTTIERRS);

  ZV_LIST(VELK_TIERDEF, TierDef, ZVVelkTierDef);
  ZV_ELEMENT(VELK_TIERDTUPDATE, TierDTUpdate, ZVDateTime, Required);
  ZV_WRITE_ORDER(VELK_TIERDTUPDATE, VELK_TIERDEF);
};
