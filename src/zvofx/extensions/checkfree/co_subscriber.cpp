#include <zvofx/extensions/checkfree/co_subscriber.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(CkfrCoSubscriberInfo);
ZV_DEFINE(CkfrCoSubscriberAddRq);
ZV_DEFINE_BASE(CkfrCoSubscriberBase);
ZV_DEFINE(CkfrCoSubscriberAddRs);
ZV_DEFINE(CkfrCoSubscriberModRq);
ZV_DEFINE(CkfrCoSubscriberModRs);
ZV_DEFINE_BASE(CkfrCoSubscriberDelBase);
ZV_DEFINE(CkfrCoSubscriberDelRq);
ZV_DEFINE(CkfrCosubscriberDelRs);
ZV_DEFINE(CkfrCoSubscriberInqRq);
ZV_DEFINE(CkfrCoSubscriberInqRs);
