/*
 * Supplies the definitions behind the messages that order, change and cancel recurring transfers,
 * as requests and responses. Each base is defined ahead of the classes that derive from it.
 */
#include <zvofx/msgsets/banking/recurring_transfer.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(RecTransferBase);
ZV_DEFINE_BASE(RecTransferRq);
ZV_DEFINE(RecIntraRq);
ZV_DEFINE(RecInterRq);
ZV_DEFINE_BASE(RecTransferRs);
ZV_DEFINE(RecIntraRs);
ZV_DEFINE(RecInterRs);
ZV_DEFINE_BASE(RecTransferModifyRq);
ZV_DEFINE(RecIntraModifyRq);
ZV_DEFINE(RecInterModifyRq);
ZV_DEFINE_BASE(RecTransferModifyRs);
ZV_DEFINE(RecIntraModifyRs);
ZV_DEFINE(RecInterModifyRs);
ZV_DEFINE_BASE(RecTransferCancel);
ZV_DEFINE(RecIntraCancelRq);
ZV_DEFINE(RecInterCancelRq);
ZV_DEFINE(RecIntraCancelRs);
ZV_DEFINE(RecInterCancelRs);
