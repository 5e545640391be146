#include <zvofx/msgsets/billpay/biller_directory.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(PaymentInstrument);
ZV_DEFINE(PaymentInstruments);
ZV_DEFINE(BillerInfo);
ZV_DEFINE(FindBillerRq);
ZV_DEFINE(FindBillerRs);
