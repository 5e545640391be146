/*
 * Defines the purchases and sales; each kind inherits its INVBUY or INVSELL child from a base
 * whose tag is NONE.
 */
#include <zvofx/msgsets/investment/trade.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(InvBuy);
ZV_DEFINE_BASE(BuyBase);
ZV_DEFINE(BuyDebt);
ZV_DEFINE(BuyMF);
ZV_DEFINE(BuyOpt);
ZV_DEFINE(BuyOther);
ZV_DEFINE(BuyStock);
ZV_DEFINE(InvSell);
ZV_DEFINE_BASE(SellBase);
ZV_DEFINE(SellDebt);
ZV_DEFINE(SellMF);
ZV_DEFINE(SellOpt);
ZV_DEFINE(SellOther);
ZV_DEFINE(SellStock);
