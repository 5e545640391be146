/*
 * Supplies the out-of-line definitions of the transaction holders, one ZV_DEFINE line for each
 * class, request before response. The macro takes the class name without its ZV prefix, so a
 * holder added to the header needs a matching line here.
 */
#include <zvofx/extensions/checkfree/holders.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(CkfrSubscriberTrnRq);
ZV_DEFINE(CkfrSubscriberTrnRs);
ZV_DEFINE(CkfrFindSponsorTrnRq);
ZV_DEFINE(CkfrFindSponsorTrnRs);
ZV_DEFINE(CkfrPacTrnRq);
ZV_DEFINE(CkfrPacTrnRs);
ZV_DEFINE(CkfrCoSubscriberTrnRq);
ZV_DEFINE(CkfrCoSubscriberTrnRs);
ZV_DEFINE(CkfrCertTrnRq);
ZV_DEFINE(CkfrCertTrnRs);
ZV_DEFINE(CkfrCertInqTrnRq);
ZV_DEFINE(CkfrCertInqTrnRs);
ZV_DEFINE(CkfrAuthNotifyTrnRq);
ZV_DEFINE(CkfrAuthNotifyTrnRs);
ZV_DEFINE(CkfrMailTrnRq);
ZV_DEFINE(CkfrMailTrnRs);
ZV_DEFINE(CkfrMailLstTrnRq);
ZV_DEFINE(CkfrMailLstTrnRs);
ZV_DEFINE(CkfrGetPressVCOrdersTrnRq);
ZV_DEFINE(CkfrGetPressVCOrdersTrnRs);
ZV_DEFINE(CkfrPresBillersVCTrnRq);
ZV_DEFINE(CkfrPresBillersVCTrnRs);
