#pragma once

#include <zvofx/core/conversion/words.h>

#include <cstdint>

// The conversion classes here answer as ZVDataConversion::StringToEnum and EnumToString do.

/// CKFR.PACSTATUS: the state of a subscriber's personal access code.
ZV_ENUMERATION(ZVCkfrPacStatusType, kWarnsWhenWriting, ZVCKFRPACSTATUS_ACTIVE, ZVCKFRPACSTATUS_INACTIVENEW,
               ZVCKFRPACSTATUS_INACTIVEREVOKED);

class ZVCkfrPacStatusTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(CkfrPacStatusType, ZVCkfrPacStatusType)
};

/// CKFR.MAILSTATUS: the state of a mail message.
ZV_ENUMERATION(ZVCkfrMailStatusType, kWarnsWhenWriting, ZVCKFRMAILSTATUS_SENT, ZVCKFRMAILSTATUS_NEW,
               ZVCKFRMAILSTATUS_VIEWED);

class ZVCkfrMailStatusTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(CkfrMailStatusType, ZVCkfrMailStatusType)
};

/// CKFR.MAILTYPE: what a mail message is about.
ZV_ENUMERATION(ZVCkfrMailType, kWarnsWhenWriting, ZVCKFRMAIL_GENERAL, ZVCKFRMAIL_PAYMENT);

class ZVCkfrMailTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(CkfrMailType, ZVCkfrMailType)
};

/// CKFR.ENTITYTYPE: the party that a certificate belongs to.
ZV_ENUMERATION(ZVCkfrEntityType, kWarnsWhenWriting, ZVCKFRENTITY_SPONSOR, ZVCKFRENTITY_BPC, ZVCKFRENTITY_CKFR);

class ZVCkfrEntityTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(CkfrEntityType, ZVCkfrEntityType)
};

/// CKFR.AUTHTYPE: the check that an authorization notice reports on.
ZV_ENUMERATION(ZVCkfrAuthType, kWarnsWhenWriting, ZVCKFRAUTH_INTEGRITY, ZVCKFRAUTH_VOUCHER, ZVCKFRAUTH_RELATIONSHIPID);

class ZVCkfrAuthTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(CkfrAuthType, ZVCkfrAuthType)
};

/// CKFR.AUTHERRCODE: the outcome of that check.
ZV_ENUMERATION(ZVCkfrAuthErrType, kWarnsWhenWriting, ZVCKFRAUTHERR_SUCCESS, ZVCKFRAUTHERR_SIGNATUREINVALID,
               ZVCKFRAUTHERR_CONTENTINVALID);

class ZVCkfrAuthErrTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(CkfrAuthErrType, ZVCkfrAuthErrType)
};

/// CKFR.POSTEDSTATUS: whether the payee has posted a payment.
ZV_ENUMERATION(ZVCkfrPostedStatusType, kWarnsWhenWriting, ZVCKFRPOSTEDSTATUS_NOTSUPPORTED,
               ZVCKFRPOSTEDSTATUS_NOTAPPLICABLE, ZVCKFRPOSTEDSTATUS_POSTED, ZVCKFRPOSTEDSTATUS_NOTPOSTED);

class ZVCkfrPostedStatusTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(CkfrPostedStatusType, ZVCkfrPostedStatusType)
};

/// CKFR.PRESSVCSTATUS: the state of a payee's bill presentment service.
ZV_ENUMERATION(ZVCkfrPresSvcStatusType, kWarnsWhenWriting, ZVCKFRPRESSVCSTATUS_ACTIVE, ZVCKFRPRESSVCSTATUS_INACTIVE,
               ZVCKFRPRESSVCSTATUS_PENDING, ZVCKFRPRESSVCSTATUS_NOSERVICE);

class ZVCkfrPresSvcStatusTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(CkfrPresSvcStatusType, ZVCkfrPresSvcStatusType)
};
