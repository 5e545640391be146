#pragma once

#include <zvofx/core/conversion/checkfree_enumerations.h>
#include <zvofx/framework/trans_base.h>

// Certificates and authorization notices. The responses travel in the sign-on message set of either version. No message
// set takes the requests: a host writes their ZVTransRq on its own.

/// The base of the transaction bodies that carry one certificate.
class ZVCkfrCertBase : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrCertBase, ZVTransBase, NONE);

  ZV_TEXT(CKFR_CERTIFICATE, CkfrCertificate, 2048, Required);
};

/// CKFR.CERTRQ: sends a certificate.
class ZVCkfrCertRq : public ZVCkfrCertBase {
  ZV_AGGREGATE(ZVCkfrCertRq, ZVCkfrCertBase, CKFR_CERTRQ);
};

/// CKFR.CERTRS: answers with a certificate.
class ZVCkfrCertRs : public ZVCkfrCertBase {
  ZV_AGGREGATE(ZVCkfrCertRs, ZVCkfrCertBase, CKFR_CERTRS);
};

/// CKFR.CERTINFO: one of a party's certificates.
class ZVCkfrCertInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrCertInfo, ZVDataObj, CKFR_CERTINFO);

  ZV_TEXT(CKFR_CERTIFICATE, CkfrCertificate, 2048, Required);
};

/// CKFR.CERTINQRQ: asks for the certificates of a party.
class ZVCkfrCertInqRq : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrCertInqRq, ZVTransBase, CKFR_CERTINQRQ, Required);

  ZV_TEXT(CKFR_ENTITYID, CkfrEntityId, 32);
  ZV_ELEMENT(CKFR_ENTITYTYPE, CkfrEntity, ZVCkfrEntityType);
};

/// CKFR.CERTINQRS: the certificates of a party.
class ZVCkfrCertInqRs : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrCertInqRs, ZVTransBase, CKFR_CERTINQRS);

  ZV_LIST(CKFR_CERTINFO, CkfrCertInfo, ZVCkfrCertInfo);
  ZV_TEXT(CKFR_ENTITYID, CkfrEntityId, 32, Required);
  ZV_ELEMENT(CKFR_ENTITYTYPE, CkfrEntity, ZVCkfrEntityType, Required);
  ZV_WRITE_ORDER(CKFR_ENTITYID, CKFR_ENTITYTYPE, CKFR_CERTINFO);
};

/// The base of an authorization notice and of its response.
class ZVCkfrAuthNotifyBase : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrAuthNotifyBase, ZVTransBase, NONE);

  ZV_TEXT(FID, Fid, 32);
  ZV_TEXT(USERID, UserId, 32);
  ZV_ELEMENT(CKFR_AUTHTYPE, CkfrAuth, ZVCkfrAuthType, Required);
  ZV_ELEMENT(CKFR_AUTHERRCODE, CkfrAuthErr, ZVCkfrAuthErrType, Required);
  ZV_ELEMENT(CKFR_DTEVENT, DtEvent, ZVDateTime, Required);
  ZV_TEXT(CKFR_IMAGEURL, CkfrImageUrl, 10000, Required);
};

/// CKFR.AUTHNOTIFYRQ: reports the outcome of an authorization check.
class ZVCkfrAuthNotifyRq : public ZVCkfrAuthNotifyBase {
  ZV_AGGREGATE(ZVCkfrAuthNotifyRq, ZVCkfrAuthNotifyBase, CKFR_AUTHNOTIFYRQ);
};

/// CKFR.AUTHNOTIFYRS: repeats that report.
class ZVCkfrAuthNotifyRs : public ZVCkfrAuthNotifyBase {
  ZV_AGGREGATE(ZVCkfrAuthNotifyRs, ZVCkfrAuthNotifyBase, CKFR_AUTHNOTIFYRS);
};
