#include <zvofx/extensions/checkfree/access_code.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(CkfrPacSetBase);
ZV_DEFINE(CkfrPacSetRq);
ZV_DEFINE(CkfrPacSetRs);
ZV_DEFINE(CkfrPacInqRq);
ZV_DEFINE(CkfrPacInqRs);
