#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/signon/message_set_list.h>

/// PWTYPE: the kind of password that a realm asks for.
ZV_ENUMERATION(ZVPwType, kWarnsWhenWriting, ZVPWTYPE_FIXED, ZVPWTYPE_ONETIME, ZVPWTYPE_HWTOKEN);

class ZVPwTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(PwType, ZVPwType)
};

/// SIGNONINFO: the rules for the passwords of one sign-on realm. The library checks no password against them.
class ZVSignOnInfo : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVSignOnInfo, ZVDataObj, SIGNONINFO);

  ZV_TEXT(SIGNONREALM, SignOnRealm, 32, Required);
  ZV_ELEMENT(MIN, MinPassword, std::uint16_t, Required);
  ZV_ELEMENT(MAX, MaxPassword, std::uint16_t, Required);
  ZV_ELEMENT(CHARTYPE, CharacterType, ZVCharacterType, Required);
  ZV_FLAG(CASESEN, CaseSensitive, Required);
  ZV_FLAG(SPECIAL, SpecialChar, Required);
  ZV_FLAG(SPACES, SpaceChar, Required);
  ZV_FLAG(PINCH, PinChange, Required);
  ZV_FLAG(CHGPINFIRST, ChangePinFirst, Required);
  ZV_ELEMENT(PWTYPE, PwType, ZVPwType, Version2);
};

/// SIGNONINFOLIST: the sign-on realms of a server.
class ZVSignOnInfoList : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVSignOnInfoList, ZVDataObj, SIGNONINFOLIST);

  ZV_LIST(SIGNONINFO, SignOnInfo, ZVSignOnInfo);
};

/// PROFRQ: asks what a server offers, unless the profile that the client holds is still current.
class ZVProfileRq : public ZVTransBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVProfileRq, ZVTransBase, PROFRQ);

  ZV_ELEMENT(CLIENTROUTING, ClientRouting, ZVClientRouting, Required);
  ZV_ELEMENT(DTPROFUP, DateTimeProfileUp, ZVDateTime, Required);
};

/// PROFRS: what a server offers, and how to reach the institution. In version 1 it reads only the descriptions of
/// version 1.
class ZVProfileRs : public ZVTransBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVProfileRs, ZVTransBase, PROFRS);

  ZV_CHILD(MSGSETLIST, MessageSetList, ZVMessageSetList, Required);
  ZV_CHILD(SIGNONINFOLIST, SignOnInfoList, ZVSignOnInfoList, Required);
  ZV_ELEMENT(DTPROFUP, DateTimeProfileUp, ZVDateTime, Required);
  ZV_TEXT(FINAME, FIName, 32, Required);
  ZV_TEXT(ADDR1, Address1, 32, Required);
  ZV_TEXT(ADDR2, Address2, 32);
  ZV_TEXT(ADDR3, Address3, 32);
  ZV_TEXT(CITY, City, 32, Required);
  ZV_TEXT(STATE, State, 5, Required);
  ZV_TEXT(POSTALCODE, PostalCode, 11, Required);
  ZV_TEXT(COUNTRY, Country, 3, Required);
  /// Customer service.
  ZV_TEXT(CSPHONE, CSPhone, 32);
  /// Technical support.
  ZV_TEXT(TSPHONE, TSPhone, 32);
  ZV_TEXT(FAXPHONE, FAXPhone, 32);
  ZV_TEXT(URL, URL, 255, Version1);
  ZV_TEXT(URL2, URL2, 1024, Version2);
  ZV_FLAG(URLGETREDIRECT, URLGetRedirect, Version2);
  ZV_TEXT(EMAIL, EMail, 80);
  ZV_TEXT_LIST(VELK_RTN, VelkRoutingNumber, 9);
  ZV_TEXT(VELK_BROKERID, VelkBrokerID, 22);
  ZV_FLAG(VELK_ALT, VelkALT);
  ZV_FLAG(VELK_XVD, VelkXVD);
};
