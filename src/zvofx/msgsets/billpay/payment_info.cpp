#include <zvofx/msgsets/billpay/payment_info.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(BillPubInfo);
ZV_DEFINE(PaymentInfo);
ZV_DEFINE(PaymentInfo2);
ZV_DEFINE(PaymentPrcSts);
