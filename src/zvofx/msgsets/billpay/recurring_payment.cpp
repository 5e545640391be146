/*
 * Defines the recurring payment bodies: the bases, whose tag is NONE, through ZV_DEFINE_BASE, and
 * the tagged requests and responses through ZV_DEFINE.
 */
#include <zvofx/msgsets/billpay/recurring_payment.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(RecPaymentBase);
ZV_DEFINE(RecPaymentRq);
ZV_DEFINE(RecPaymentRs);
ZV_DEFINE_BASE(RecPaymentModifyBase);
ZV_DEFINE(RecPaymentModifyRq);
ZV_DEFINE(RecPaymentModifyRs);
ZV_DEFINE_BASE(RecPaymentCancelBase);
ZV_DEFINE(RecPaymentCancelRq);
ZV_DEFINE(RecPaymentCancelRs);
