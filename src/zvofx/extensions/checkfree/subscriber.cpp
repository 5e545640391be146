/*
 * Supplies the definitions of the subscriber and sponsor classes, with ZV_DEFINE_BASE for the
 * untagged base that carries a subscriber's record.
 */
#include <zvofx/extensions/checkfree/subscriber.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(CkfrSubscriberInfo);
ZV_DEFINE_BASE(CkfrSubscriberBase);
ZV_DEFINE(CkfrSubscriberAddRq);
ZV_DEFINE(CkfrSubscriberAddRs);
ZV_DEFINE(CkfrSubscriberModRs);
ZV_DEFINE(CkfrSubscriberInqRs);
ZV_DEFINE(CkfrSubscriberDelRs);
ZV_DEFINE(CkfrSponsorInfo);
ZV_DEFINE(CkfrFindSponsorRq);
ZV_DEFINE(CkfrFindSponsorRs);
