/*
 * Defines the wire classes; WireBase has no tag and uses ZV_DEFINE_BASE.
 */
#include <zvofx/msgsets/banking/wire.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(WireBeneficiary);
ZV_DEFINE(ExtBankDesc);
ZV_DEFINE(WireDestinationBank);
ZV_DEFINE_BASE(WireBase);
ZV_DEFINE(WireRq);
ZV_DEFINE(WireRs);
ZV_DEFINE(WireCancelRq);
ZV_DEFINE(WireCancelRs);
