/*
 * Supplies the definitions of the service order classes; the untagged base shared by
 * ZVCkfrPresBillerSvcRq and ZVCkfrPresBillerSvcRs takes ZV_DEFINE_BASE.
 */
#include <zvofx/extensions/checkfree/service_order.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(CkfrPressVCConf);
ZV_DEFINE(CkfrPressVCOrderInfo);
ZV_DEFINE(CkfrGetPressVCOrdersRq);
ZV_DEFINE(CkfrGetPressVCOrdersRs);
ZV_DEFINE_BASE(CkfrPresBillerSvcBase);
ZV_DEFINE(CkfrPresBillerSvcRq);
ZV_DEFINE(CkfrPresBillerSvcRs);
