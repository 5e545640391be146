#include <zvofx/extensions/checkfree/account.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(CkfrPresNameAddress);
ZV_DEFINE(CkfrAutoPay);
ZV_DEFINE_BASE(CkfrPresAcctBase);
ZV_DEFINE(CkfrPresAcctTo);
ZV_DEFINE_BASE(CkfrPresAcctFrom);
ZV_DEFINE(CkfrExtBankAcctTo);
