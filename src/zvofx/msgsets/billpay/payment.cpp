#include <zvofx/msgsets/billpay/payment.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(PaymentBase);
ZV_DEFINE(PaymentRq);
ZV_DEFINE(PaymentRs);
ZV_DEFINE(PaymentModifyRq);
ZV_DEFINE(PaymentModifyRs);
ZV_DEFINE_BASE(PaymentCanInqBase);
ZV_DEFINE(PaymentCancelRq);
ZV_DEFINE(PaymentCancelRs);
ZV_DEFINE(PaymentInquiryRq);
ZV_DEFINE(PaymentInquiryRs);
ZV_DEFINE_BASE(PaymentMailBase);
ZV_DEFINE(PaymentMailRq);
ZV_DEFINE(PaymentMailRs);

ZVFlag ZVPaymentMailBase::AllRequiredPresent() {
  const bool hasId = CountPresent({ZVTAG_SRVRTID, ZVTAG_SRVRTID2}) > 0;
  const bool hasDescription = CountPresent({ZVTAG_PMTINFO, ZVTAG_PMTINFO2}) > 0;
  return ZVDataObj::AllRequiredPresent() && hasId == hasDescription;
}
