#include <zvofx/msgsets/billpay/presentment.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(StmtImage);
ZV_DEFINE(PresBillInfo);
ZV_DEFINE(PresList);
ZV_DEFINE(PresListRq);
ZV_DEFINE(PresListRs);
ZV_DEFINE(PresDeliveryId);
ZV_DEFINE(PresNotifyRq);
ZV_DEFINE(PresNotifyRs);
ZV_DEFINE_BASE(PresMailBase);
ZV_DEFINE(PresMailRq);
ZV_DEFINE(PresMailRs);

ZVTagID ZVPresBillInfo::GetFirstMissingRequiredTag(ZVTagID after) {
  const ZVTagID missing = ZVDataObj::GetFirstMissingRequiredTag(after);
  return missing == ZVTAG_BILLDETAILTABLE && after != ZVTAG_DETAILAVAILABLE ? ZVTAG_NONE : missing;
}
