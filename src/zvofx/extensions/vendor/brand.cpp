/*
 * Supplies the definitions of the brand request, its response and their parts.
 */
#include <zvofx/extensions/vendor/brand.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(VelkSoftware);
ZV_DEFINE(VelkBIDInfo);
ZV_DEFINE(VelkSelectByBID);
ZV_DEFINE(VelkBrandRq);
ZV_DEFINE(VelkBrandData);
ZV_DEFINE(VelkBrandDataList);
ZV_DEFINE(VelkBrandRs);
