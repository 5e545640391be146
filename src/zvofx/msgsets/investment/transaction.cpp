/*
 * Defines INVTRAN, its tax lots and the chain of bases that transactions build on.
 */
#include <zvofx/msgsets/investment/transaction.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(VelkLot);
ZV_DEFINE(VelkLotInfo);
ZV_DEFINE(InvTran);
ZV_DEFINE_BASE(InvTxBase);
ZV_DEFINE_BASE(SecurityTxBase);
ZV_DEFINE_BASE(CurrencyTxBase);
