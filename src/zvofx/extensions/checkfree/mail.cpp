/*
 * Supplies the definitions of the mail classes. A class whose tag is NONE goes through
 * ZV_DEFINE_BASE, and one with a tag of its own through ZV_DEFINE.
 */
#include <zvofx/extensions/checkfree/mail.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(CkfrMailHdr);
ZV_DEFINE(CkfrPmtMail);
ZV_DEFINE(CkfrMail);
ZV_DEFINE(CkfrMailSummary);
ZV_DEFINE_BASE(CkfrMailBase);
ZV_DEFINE(CkfrMailRq);
ZV_DEFINE(CkfrMailRs);
ZV_DEFINE_BASE(CkfrMailModBase);
ZV_DEFINE(CkfrMailModRq);
ZV_DEFINE(CkfrMailModRs);
ZV_DEFINE_BASE(CkfrMailDelBase);
ZV_DEFINE(CkfrMailDelRq);
ZV_DEFINE(CkfrMailDelRs);
ZV_DEFINE(CkfrMailLstRq);
ZV_DEFINE(CkfrMailLstRs);
