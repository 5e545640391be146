/*
 * Expands ZV_DEFINE once for each holder class that the header declares, under the class name
 * without its ZV prefix, so the two lists have to match.
 */
#include <zvofx/msgsets/billpay/presentment_holders.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(FindBillerTrnRq);
ZV_DEFINE(FindBillerTrnRs);
ZV_DEFINE(PresGrpAcctInfoTrnRq);
ZV_DEFINE(PresGrpAcctInfoTrnRs);
ZV_DEFINE(PresListTrnRq);
ZV_DEFINE(PresListTrnRs);
ZV_DEFINE(PresNotifyTrnRq);
ZV_DEFINE(PresNotifyTrnRs);
ZV_DEFINE(PresDetailTrnRq);
ZV_DEFINE(PresDetailTrnRs);
ZV_DEFINE(BillTblStructTrnRq);
ZV_DEFINE(BillTblStructTrnRs);
ZV_DEFINE(PresMailTrnRq);
ZV_DEFINE(PresMailTrnRs);
ZV_DEFINE(PresMailSyncRq);
ZV_DEFINE(PresMailSyncRs);
