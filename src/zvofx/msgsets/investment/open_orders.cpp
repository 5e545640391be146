/*
 * Defines OO, the eleven kinds of order that hold it as their first child, and their list.
 */
#include <zvofx/msgsets/investment/open_orders.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(OO);
ZV_DEFINE(OOBuyDebt);
ZV_DEFINE(OOBuyMF);
ZV_DEFINE(OOBuyOpt);
ZV_DEFINE(OOBuyOther);
ZV_DEFINE(OOBuyStock);
ZV_DEFINE(OOSellDebt);
ZV_DEFINE(OOSellMF);
ZV_DEFINE(OOSellOpt);
ZV_DEFINE(OOSellOther);
ZV_DEFINE(OOSellStock);
ZV_DEFINE(OOSwitchMF);
ZV_DEFINE(InvOOList);
