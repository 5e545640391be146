#pragma once

#include <zvofx/extensions/checkfree/access_code.h>
#include <zvofx/extensions/checkfree/certificate.h>
#include <zvofx/extensions/checkfree/co_subscriber.h>
#include <zvofx/extensions/checkfree/mail.h>
#include <zvofx/extensions/checkfree/service_order.h>
#include <zvofx/extensions/checkfree/subscriber.h>

// Typed containers for the CheckFree transactions. They hold, check and copy their bodies, but write nothing between
// their tags, and a body met while parsing one ends the parse. To send or receive these transactions, use ZVTransRq and
// ZVTransRs with the same tags.

/// CKFR.SUBSCRIBERTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVCkfrSubscriberTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrSubscriberTrnRq, ZVDataObj, CKFR_SUBSCRIBERTRNRQ, Holder);

  ZV_CHILD(CKFR_SUBSCRIBERADDRQ, CkfrSubscriberAddRq, ZVCkfrSubscriberAddRq, Required);
};

/// CKFR.SUBSCRIBERTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVCkfrSubscriberTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrSubscriberTrnRs, ZVDataObj, CKFR_SUBSCRIBERTRNRS, Holder);

  ZV_CHILD(CKFR_SUBSCRIBERADDRS, CkfrSubscriberAddRs, ZVCkfrSubscriberAddRs);
  ZV_CHILD(CKFR_SUBSCRIBERMODRS, CkfrSubscriberModRs, ZVCkfrSubscriberModRs);
  ZV_CHILD(CKFR_SUBSCRIBERDELRS, CkfrSubscriberDelRs, ZVCkfrSubscriberDelRs);
  ZV_CHILD(CKFR_SUBSCRIBERINQRS, CkfrSubscriberInqRs, ZVCkfrSubscriberInqRs);
};

/// CKFR.FINDSPONSORTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVCkfrFindSponsorTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrFindSponsorTrnRq, ZVDataObj, CKFR_FINDSPONSORTRNRQ, Holder);

  ZV_CHILD(CKFR_FINDSPONSORRQ, CkfrFindSponsorRq, ZVCkfrFindSponsorRq, Required);
};

/// CKFR.FINDSPONSORTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVCkfrFindSponsorTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrFindSponsorTrnRs, ZVDataObj, CKFR_FINDSPONSORTRNRS, Holder);

  ZV_CHILD(CKFR_FINDSPONSORRS, CkfrFindSponsorRs, ZVCkfrFindSponsorRs);
};

/// CKFR.PACTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVCkfrPacTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrPacTrnRq, ZVDataObj, CKFR_PACTRNRQ, Holder);

  ZV_CHILD(CKFR_PACSETRQ, CkfrPacSetRq, ZVCkfrPacSetRq);
  ZV_CHILD(CKFR_PACINQRQ, CkfrPacInqRq, ZVCkfrPacInqRq);
  ZV_EXACTLY_ONE(CKFR_PACSETRQ, CKFR_PACINQRQ);
  ZV_THEN_MISSING_UNTIL_PRESENT(CKFR_PACSETRQ, CKFR_PACINQRQ);
};

/// CKFR.PACTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVCkfrPacTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrPacTrnRs, ZVDataObj, CKFR_PACTRNRS, Holder);

  ZV_CHILD(CKFR_PACSETRS, CkfrPacSetRs, ZVCkfrPacSetRs);
  ZV_CHILD(CKFR_PACINQRS, CkfrPacInqRs, ZVCkfrPacInqRs);
  ZV_EXACTLY_ONE(CKFR_PACSETRS, CKFR_PACINQRS);
  ZV_THEN_MISSING_UNTIL_PRESENT(CKFR_PACSETRS, CKFR_PACINQRS);
};

/// CKFR.COSUBSCRIBERTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVCkfrCoSubscriberTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrCoSubscriberTrnRq, ZVDataObj, CKFR_COSUBSCRIBERTRNRQ, Holder);

  ZV_CHILD(CKFR_COSUBSCRIBERADDRQ, CkfrCoSubscriberAddRq, ZVCkfrCoSubscriberAddRq);
  ZV_CHILD(CKFR_COSUBSCRIBERMODRQ, CkfrCoSubscriberModRq, ZVCkfrCoSubscriberModRq);
  ZV_CHILD(CKFR_COSUBSCRIBERDELRQ, CkfrCoSubscriberDelRq, ZVCkfrCoSubscriberDelRq);
  ZV_CHILD(CKFR_COSUBSCRIBERINQRQ, CkfrCoSubscriberInqRq, ZVCkfrCoSubscriberInqRq);
  ZV_EXACTLY_ONE(CKFR_COSUBSCRIBERADDRQ, CKFR_COSUBSCRIBERMODRQ, CKFR_COSUBSCRIBERDELRQ, CKFR_COSUBSCRIBERINQRQ);
  ZV_THEN_MISSING_UNTIL_PRESENT(CKFR_COSUBSCRIBERADDRQ, CKFR_COSUBSCRIBERMODRQ, CKFR_COSUBSCRIBERDELRQ,
                                CKFR_COSUBSCRIBERINQRQ);
};

/// CKFR.COSUBSCRIBERTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVCkfrCoSubscriberTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrCoSubscriberTrnRs, ZVDataObj, CKFR_COSUBSCRIBERTRNRS, Holder);

  ZV_CHILD(CKFR_COSUBSCRIBERADDRS, CkfrCoSubscriberAddRs, ZVCkfrCoSubscriberAddRs);
  ZV_CHILD(CKFR_COSUBSCRIBERMODRS, CkfrCoSubscriberModRs, ZVCkfrCoSubscriberModRs);
  ZV_CHILD(CKFR_COSUBSCRIBERDELRS, CkfrCosubscriberDelRs, ZVCkfrCosubscriberDelRs);
  ZV_CHILD(CKFR_COSUBSCRIBERINQRS, CkfrCoSubscriberInqRs, ZVCkfrCoSubscriberInqRs);
};

/// CKFR.CERTTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVCkfrCertTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrCertTrnRq, ZVDataObj, CKFR_CERTTRNRQ, Holder);

  ZV_CHILD(CKFR_CERTRQ, CkfrCertRq, ZVCkfrCertRq, Required);
};

/// CKFR.CERTTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVCkfrCertTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrCertTrnRs, ZVDataObj, CKFR_CERTTRNRS, Holder);

  ZV_CHILD(CKFR_CERTRS, CkfrCertRs, ZVCkfrCertRs, Required);
};

/// CKFR.CERTINQTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVCkfrCertInqTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrCertInqTrnRq, ZVDataObj, CKFR_CERTINQTRNRQ, Holder);

  ZV_CHILD(CKFR_CERTINQRQ, CkfrCertInqRq, ZVCkfrCertInqRq, Required);
};

/// CKFR.CERTINQTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVCkfrCertInqTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrCertInqTrnRs, ZVDataObj, CKFR_CERTINQTRNRS, Holder);

  ZV_CHILD(CKFR_CERTINQRS, CkfrCertInqRs, ZVCkfrCertInqRs);
};

/// CKFR.AUTHNOTIFYTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVCkfrAuthNotifyTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrAuthNotifyTrnRq, ZVDataObj, CKFR_AUTHNOTIFYTRNRQ, Holder);

  ZV_CHILD(CKFR_AUTHNOTIFYRQ, CkfrAuthNotifyRq, ZVCkfrAuthNotifyRq, Required);
};

/// CKFR.AUTHNOTIFYTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVCkfrAuthNotifyTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrAuthNotifyTrnRs, ZVDataObj, CKFR_AUTHNOTIFYTRNRS, Holder);

  ZV_CHILD(CKFR_AUTHNOTIFYRS, CkfrAuthNotifyRs, ZVCkfrAuthNotifyRs);
};

/// CKFR.MAILTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVCkfrMailTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrMailTrnRq, ZVDataObj, CKFR_MAILTRNRQ, Holder);

  ZV_CHILD(CKFR_MAILRQ, CkfrMailRq, ZVCkfrMailRq);
  ZV_CHILD(CKFR_MAILMODRQ, CkfrMailModRq, ZVCkfrMailModRq);
  ZV_CHILD(CKFR_MAILDELRQ, CkfrMailDelRq, ZVCkfrMailDelRq);
  ZV_EXACTLY_ONE(CKFR_MAILRQ, CKFR_MAILMODRQ, CKFR_MAILDELRQ);
  ZV_THEN_MISSING_UNTIL_PRESENT(CKFR_MAILRQ, CKFR_MAILMODRQ, CKFR_MAILDELRQ);
};

/// CKFR.MAILTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVCkfrMailTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrMailTrnRs, ZVDataObj, CKFR_MAILTRNRS, Holder);

  ZV_CHILD(CKFR_MAILRS, CkfrMailRs, ZVCkfrMailRs);
  ZV_CHILD(CKFR_MAILMODRS, CkfrMailModRs, ZVCkfrMailModRs);
  ZV_CHILD(CKFR_MAILDELRS, CkfrMailDelRs, ZVCkfrMailDelRs);
  ZV_EXACTLY_ONE(CKFR_MAILRS, CKFR_MAILMODRS, CKFR_MAILDELRS);
  ZV_THEN_MISSING_UNTIL_PRESENT(CKFR_MAILRS, CKFR_MAILMODRS, CKFR_MAILDELRS);
};

/// CKFR.MAILLSTTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVCkfrMailLstTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrMailLstTrnRq, ZVDataObj, CKFR_MAILLSTTRNRQ, Holder);

  ZV_CHILD(CKFR_MAILLSTRQ, CkfrMailLstRq, ZVCkfrMailLstRq, Required);
};

/// CKFR.MAILLSTTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVCkfrMailLstTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrMailLstTrnRs, ZVDataObj, CKFR_MAILLSTTRNRS, Holder);

  ZV_CHILD(CKFR_MAILLSTRS, CkfrMailLstRs, ZVCkfrMailLstRs, Required);
};

/// CKFR.GETPRESSVCORDERSTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVCkfrGetPressVCOrdersTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrGetPressVCOrdersTrnRq, ZVDataObj, CKFR_GETPRESSVCORDERSTRNRQ, Holder);

  ZV_CHILD(CKFR_GETPRESSVCORDERSRQ, CkfrGetPressVCOrdersRq, ZVCkfrGetPressVCOrdersRq, Required);
};

/// CKFR.GETPRESSVCORDERSTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVCkfrGetPressVCOrdersTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrGetPressVCOrdersTrnRs, ZVDataObj, CKFR_GETPRESSVCORDERSTRNRS, Holder);

  ZV_CHILD(CKFR_GETPRESSVCORDERSRS, CkfrGetPressVCOrdersRs, ZVCkfrGetPressVCOrdersRs, Required);
};

/// CKFR.PRESBILLERSVCTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVCkfrPresBillersVCTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrPresBillersVCTrnRq, ZVDataObj, CKFR_PRESBILLERSVCTRNRQ, Holder);

  ZV_CHILD(CKFR_PRESBILLERSVCRQ, CkfrPresBillerSvcRq, ZVCkfrPresBillerSvcRq, Required);
};

/// CKFR.PRESBILLERSVCTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVCkfrPresBillersVCTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrPresBillersVCTrnRs, ZVDataObj, CKFR_PRESBILLERSVCTRNRS, Holder);

  ZV_CHILD(CKFR_PRESBILLERSVCRS, CkfrPresBillerSvcRs, ZVCkfrPresBillerSvcRs, Required);
};
