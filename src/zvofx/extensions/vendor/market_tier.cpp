/*
 * Expands ZV_DEFINE once for each market-tier class that its header declares.
 */
#include <zvofx/extensions/vendor/market_tier.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(VelkTierDef);
ZV_DEFINE(VelkMktTierRq);
ZV_DEFINE(VelkMktTierRs);
