#pragma once

#include <zvofx/framework/fields.h>

/// MSGSETCORE: where and how a server offers one version of a message set. Every description starts with it.
class ZVMessageSetCore : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVMessageSetCore, ZVDataObj, MSGSETCORE);

  ZV_ELEMENT(VER, Ver, std::int32_t, Required);
  ZV_TEXT(URL, URL, 255, Version1, Required);
  ZV_TEXT(URL2, URL2, 1024, Version2, Required);
  ZV_ELEMENT(OFXSEC, OFXSecurity, ZVOFXSecurity, Required);
  ZV_FLAG(TRANSPSEC, TransportSecurity, Required);
  ZV_TEXT(SIGNONREALM, SignOnRealm, 32, Required);
  ZV_CUSTOM_LIST(LANGUAGE, Language, ZVDynamicArrayLanguage, Required);
  ZV_ELEMENT(SYNCMODE, SyncMode, ZVSyncMode, Required);
  ZV_FLAG(REFRESHSUPT, RefreshSupt);
  /// Whether the server supports file-based error recovery.
  ZV_FLAG(RESPFILEER, RespFileer, Required);
  ZV_TEXT(SPNAME, ServiceProviderName, 32);
  ZV_TEXT_LIST(COUNTRY, Country, 3, Version2);
  ZV_ELEMENT(VELK_TIMEOUT, VelkTimeout, std::uint16_t);
  ZV_TEXT_LIST(VELK_MSSCERTID, VelkMSSCertID, 32);
  ZV_TEXT_LIST(VELK_TYPE1CERTID, VelkType1CertID, 32);
  ZV_WRITE_ORDER(VER, URL, URL2, OFXSEC, TRANSPSEC, SIGNONREALM, LANGUAGE, COUNTRY, SYNCMODE, REFRESHSUPT, RESPFILEER,
                 SPNAME, VELK_TIMEOUT, VELK_MSSCERTID, VELK_TYPE1CERTID);

  /// Takes `language` over, unless it is null, held by a list (this one at another index among them), or the list
  /// cannot hold it. An index above the count leaves empty places.
  virtual ZVFlag SetLanguage(std::uint16_t index, ZVLanguage* language);
  virtual ZVFlag AppendLanguage(ZVLanguage* language) { return SetLanguage(m_Language.Entries(), language); }
  /// Appends nothing for an empty text, and answers 3.
  ZVFlag AppendLanguage(const ZVString& text);
  ZVFlag AppendLanguage(const zvofx::ForeignValueFor<ZVLanguage> auto&) = delete;
  /// Null past the end, and for an empty place.
  virtual ZVLanguage* GetLanguage(std::uint16_t index) const { return m_Language.Get(index); }
};

/// The base of the descriptions, each of which tells how a server supports one version of one message set.
class ZVMessageSetVersion : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVMessageSetVersion, ZVDataObj, NONE);

  /// Like every child, it keeps its own version: a description of version 2 wants a core made with version 2.
  ZV_CHILD(MSGSETCORE, MessageSetCore, ZVMessageSetCore, Required);

  /// The version that the description's tag names, whichever one it was given.
  std::uint16_t GetMsgSetVersion() const override { return GetMsgSetVersionFromTag(); }
};

/// PROFMSGSETV1: describes the profile message set.
class ZVProfileMessageSetV1 : public ZVMessageSetVersion {
  ZV_UNCOPYABLE_AGGREGATE(ZVProfileMessageSetV1, ZVMessageSetVersion, PROFMSGSETV1);
};

/// PROFMSGSETV2: the same for version 2.
class ZVProfileMessageSetV2 : public ZVProfileMessageSetV1 {
  ZV_UNCOPYABLE_AGGREGATE(ZVProfileMessageSetV2, ZVProfileMessageSetV1, PROFMSGSETV2);
};

/// SIGNONMSGSETV1: describes the sign-on message set.
class ZVSignOnMessageSetV1 : public ZVMessageSetVersion {
  ZV_UNCOPYABLE_AGGREGATE(ZVSignOnMessageSetV1, ZVMessageSetVersion, SIGNONMSGSETV1);
};

/// SIGNONMSGSETV2: the same for version 2.
class ZVSignOnMessageSetV2 : public ZVSignOnMessageSetV1 {
  ZV_UNCOPYABLE_AGGREGATE(ZVSignOnMessageSetV2, ZVSignOnMessageSetV1, SIGNONMSGSETV2);
};

/// The base of the two descriptions of the e-mail message set.
class ZVEMailMessageSetBase : public ZVMessageSetVersion {
  ZV_AGGREGATE(ZVEMailMessageSetBase, ZVMessageSetVersion, NONE);

  ZV_FLAG(MAILSUP, EMailSup, Required);
  ZV_FLAG(GETMIMESUP, GetMimeSup, Required);
};

/// EMAILMSGSETV1: describes the e-mail message set.
class ZVEMailMessageSetV1 : public ZVEMailMessageSetBase {
  ZV_AGGREGATE(ZVEMailMessageSetV1, ZVEMailMessageSetBase, EMAILMSGSETV1);
};

/// EMAILMSGSETV2: the same for version 2.
class ZVEMailMessageSetV2 : public ZVEMailMessageSetBase {
  ZV_AGGREGATE(ZVEMailMessageSetV2, ZVEMailMessageSetBase, EMAILMSGSETV2);
};

/// INVSTMTMSGSETV1: which sections of an investment statement a broker can send.
class ZVInvStmtMsgSetV1 : public ZVMessageSetVersion {
  ZV_AGGREGATE(ZVInvStmtMsgSetV1, ZVMessageSetVersion, INVSTMTMSGSETV1);

  ZV_FLAG(TRANDNLD, TranDnld, Required);
  /// Open orders.
  ZV_FLAG(OODNLD, OODnld, Required);
  ZV_FLAG(POSDNLD, PosDnld, Required);
  ZV_FLAG(BALDNLD, BalDnld, Required);
  ZV_FLAG(CANEMAIL, CanEmail, Required);
  ZV_FLAG(INV401KDNLD, Inv401kDnld);
};

/// INVSTMTMSGSETV2: the same for version 2.
class ZVInvStmtMsgSetV2 : public ZVInvStmtMsgSetV1 {
  ZV_AGGREGATE(ZVInvStmtMsgSetV2, ZVInvStmtMsgSetV1, INVSTMTMSGSETV2);
};

/// SECLISTMSGSETV1: whether a broker answers requests for a list of securities.
class ZVSecListMsgSetV1 : public ZVMessageSetVersion {
  ZV_AGGREGATE(ZVSecListMsgSetV1, ZVMessageSetVersion, SECLISTMSGSETV1);

  ZV_FLAG(SECLISTRQDNLD, SecListRqDnld, Required);
};

/// SECLISTMSGSETV2: the same for version 2.
class ZVSecListMsgSetV2 : public ZVSecListMsgSetV1 {
  ZV_AGGREGATE(ZVSecListMsgSetV2, ZVSecListMsgSetV1, SECLISTMSGSETV2);
};
