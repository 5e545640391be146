/*
 * Defines the groups of withheld tax, capital gains and tax-exempt income.
 */
#include <zvofx/msgsets/tax/amounts.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(StTaxWithAgg);
ZV_DEFINE(LclTaxWhAgg);
ZV_DEFINE(AddlStTaxWithAgg);
ZV_DEFINE(CapGainAgg);
ZV_DEFINE(TEIntAgg);
ZV_DEFINE(TEIntDivAgg);
