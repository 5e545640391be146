#include <zvofx/extensions/checkfree/certificate.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(CkfrCertBase);
ZV_DEFINE(CkfrCertRq);
ZV_DEFINE(CkfrCertRs);
ZV_DEFINE(CkfrCertInfo);
ZV_DEFINE(CkfrCertInqRq);
ZV_DEFINE(CkfrCertInqRs);
ZV_DEFINE_BASE(CkfrAuthNotifyBase);
ZV_DEFINE(CkfrAuthNotifyRq);
ZV_DEFINE(CkfrAuthNotifyRs);
