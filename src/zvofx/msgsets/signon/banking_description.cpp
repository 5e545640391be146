/*
 * Holds the definitions behind the profiles and message sets for banking, credit cards and
 * transfers; their fields and rules are declared in the header.
 */
#include <zvofx/msgsets/signon/banking_description.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(ProcessingProfileBase);
ZV_DEFINE(XferProfile);
ZV_DEFINE(StopCheckProfile);
ZV_DEFINE(EMailProfile);
ZV_DEFINE(BankMessageSetV1);
ZV_DEFINE(BankMessageSetV2);
ZV_DEFINE(CreditCardMessageSetV1);
ZV_DEFINE(CreditCardMessageSetV2);
ZV_DEFINE(InterXferMessageSetV1);
ZV_DEFINE(InterXferMessageSetV2);
ZV_DEFINE(WireXferMessageSetV1);
ZV_DEFINE(WireXferMessageSetV2);
