/*
 * Defines the descriptions of each kind of security, the SECINFO they share and the breakdowns of
 * a fund.
 */
#include <zvofx/msgsets/investment/security_info.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(SecInfo);
ZV_DEFINE(DebtInfo);
ZV_DEFINE(Portion);
ZV_DEFINE(MFAssetClass);
ZV_DEFINE(FIPortion);
ZV_DEFINE(FIMFAssetClass);
ZV_DEFINE(MFInfo);
ZV_DEFINE(OptInfo);
ZV_DEFINE(OtherInfo);
ZV_DEFINE(StockInfo);
