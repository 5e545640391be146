#pragma once

#include <zvofx/framework/status.h>
#include <zvofx/framework/trans_base.h>

/// FI: names the financial institution, where one server serves several.
class ZVFI : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVFI, ZVDataObj, FI);

  ZV_TEXT(ORG, Org, 32, Required);
  ZV_TEXT(FID, FId, 32);
};

/// SONRQ: who the user is and which application speaks for them. It opens every request.
class ZVSignOnRq : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVSignOnRq, ZVDataObj, SONRQ);

  ZV_CHILD(FI, FI, ZVFI);
  ZV_ELEMENT(DTCLIENT, DtClient, ZVDateTime, Required);
  ZV_ELEMENT(LANGUAGE, Language, ZVLanguage, Required);
  ZV_TEXT(APPID, AppId, 5, Required);
  ZV_ELEMENT(APPVER, AppVer, std::uint16_t, Required, FourDigits);
  ZV_TEXT(USERID, UserId, 32);
  ZV_TEXT(USERPASS, UserPass, 171, NamesItself);
  ZV_TEXT(USERKEY, UserKey, 64);
  ZV_FLAG(GENUSERKEY, GenUserKey);
  ZV_TEXT(SESSCOOKIE, SessCookie, 1000);
  ZV_TEXT(ONETIMEPASS, OneTimePass, 32, Version2);
  ZV_TEXT(COUNTRY, Country, 3, Version2);
  ZV_TEXT(CKFR_EXTUSERID, CkfrExtUserId, 32, Version2);
  ZV_TEXT(CKFR_AUTHREC, CkfrAuthRec, 512, Version2);
  ZV_TEXT(CKFR_CERTIFICATE, CkfrCertificate, 2048, Version2);
  ZV_WRITE_ORDER(DTCLIENT, USERID, CKFR_EXTUSERID, USERPASS, ONETIMEPASS, USERKEY, CKFR_AUTHREC, GENUSERKEY, LANGUAGE,
                 COUNTRY, FI, SESSCOOKIE, APPID, APPVER, CKFR_CERTIFICATE);

  /// Also asks for credentials: a user with a password, a user key, or an authentication record.
  ZVFlag AllRequiredPresent() override;
};

/// SONRS: the answer to the sign-on. It opens every response.
class ZVSignOnRs : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVSignOnRs, ZVDataObj, SONRS);

  ZV_CHILD(STATUS, Status, ZVStatus, Required);
  ZV_CHILD(FI, FI, ZVFI);
  ZV_ELEMENT(DTSERVER, DtServer, ZVDateTime, Required);
  /// Holds "USD", unmarked, until it is set.
  ZV_ELEMENT(LANGUAGE, Language, ZVLanguage, Required);
  ZV_ELEMENT(DTPROFUP, DtProfUp, ZVDateTime);
  ZV_ELEMENT(DTACCTUP, DtAcctUp, ZVDateTime);
  ZV_TEXT(USERKEY, UserKey, 64);
  ZV_ELEMENT(TSKEYEXPIRE, TsKeyExpire, ZVDateTime);
  ZV_TEXT(SESSCOOKIE, SessCookie, 1000);
  ZV_TEXT(VELK_MKTCOOKIE, VelkMktCookie, 80);
  ZV_ELEMENT(VELK_BID, VelkBid, std::uint32_t);
  ZV_TEXT(VELK_USERID, VelkUserId, 32);
  ZV_TEXT(COUNTRY, Country, 3, Version2);
  /// These three are only kept and copied for the host, and one met inside SONRS is passed over with a warning. On the
  /// wire they follow SONRS, as transactions of the message set.
  ZV_CHILD(CKFR_CERTTRNRS, CkfrCertTrnRs, ZVCkfrCertTrnRs, Version2, Unparsed, Unwritten, Hidden);
  ZV_CHILD(CKFR_CERTINQTRNRS, CkfrCertInqTrnRs, ZVCkfrCertInqTrnRs, Version2, Unparsed, Unwritten, Hidden);
  ZV_CHILD(CKFR_AUTHNOTIFYTRNRS, CkfrAuthNotifyTrnRs, ZVCkfrAuthNotifyTrnRs, Version2, Unparsed, Unwritten, Hidden);
  ZV_WRITE_ORDER(STATUS, DTSERVER, USERKEY, TSKEYEXPIRE, LANGUAGE, COUNTRY, DTPROFUP, DTACCTUP, FI, SESSCOOKIE,
                 VELK_MKTCOOKIE, VELK_BID, VELK_USERID);

 private:
  void Initialize() { m_Language = "USD"; }
};

/// PINCHRQ: changes the user's password.
class ZVPinChangeRq : public ZVTransBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVPinChangeRq, ZVTransBase, PINCHRQ);

  ZV_TEXT(USERID, UserId, 32, Required);
  ZV_TEXT(NEWUSERPASS, NewUserPass, 171, Required);
};

/// PINCHRS: confirms the change of a password.
class ZVPinChangeRs : public ZVTransBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVPinChangeRs, ZVTransBase, PINCHRS);

  ZV_TEXT(USERID, UserId, 32, Required);
  ZV_ELEMENT(DTCHANGED, DateTimeChanged, ZVDateTime);
};

/// CHALLENGERQ: asks for the nonce with which a password is to be encrypted.
class ZVChallengeRq : public ZVTransBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVChallengeRq, ZVTransBase, CHALLENGERQ);

  ZV_TEXT(USERID, UserID, 32, Required);
  ZV_TEXT(FICERTID, FICertID, 64);
};

/// CHALLENGERS: the nonce, and the certificate to use with it.
class ZVChallengeRs : public ZVTransBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVChallengeRs, ZVTransBase, CHALLENGERS);

  ZV_TEXT(USERID, UserID, 32, Required);
  ZV_TEXT(NONCE, Nonce, 16, Required);
  ZV_TEXT(FICERTID, FICertID, 64, Required);
};
