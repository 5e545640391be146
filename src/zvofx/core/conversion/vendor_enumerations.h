#pragma once

#include <zvofx/core/conversion/words.h>

#include <cstdint>

/// VELK.DISTMETHOD, VELK.MKTDISTMETHOD: how the software reached its user.
ZV_ENUMERATION(ZVVelkDistMethod, kWarnsWhenWriting, ZVVELKDISTMETHOD_RETAIL, ZVVELKDISTMETHOD_FI);

/// VELK.CUSTTYPE: the kind of a customer.
ZV_ENUMERATION(ZVVelkCustType, kWarnsWhenWriting, ZVVELKCUSTTYPE_UNKNOWN, ZVVELKCUSTTYPE_INDIVIDUAL,
               ZVVELKCUSTTYPE_SMALLBUSINESS);

/// VELK.XMLHEADERENDTAGS: whether a server takes element end tags and the XML header.
ZV_ENUMERATION(ZVVelkXMLHeaderEndTagsType, kWarnsWhenWriting, ZVVELKXMLHEADERENDTAGSTYPE_NONE,
               ZVVELKXMLHEADERENDTAGSTYPE_ENDTAGS, ZVVELKXMLHEADERENDTAGSTYPE_BOTH);

/// VELK.FICRITICALMSGCONTROL: when a critical message is shown.
ZV_ENUMERATION(ZVVelkFiCMsgCtrlType, kWarnsWhenWriting, ZVVELKFICMSGCTRLTYPE_ALWAYS, ZVVELKFICMSGCTRLTYPE_USERCHOICE,
               ZVVELKFICMSGCTRLTYPE_ONETIME);

/// VELK.401KDNLDOPT: whether a brand offers investment downloads, 401(k) downloads or both.
ZV_ENUMERATION(ZVVelk401kDnldOptType, kWarnsWhenWriting, ZVVELK401KDNLDOPTTYPE_INVONLY, ZVVELK401KDNLDOPTTYPE_401KONLY,
               ZVVELK401KDNLDOPTTYPE_INV401K);

/// VELK.ACCESSMETHOD: whether a feature is reached only through a browser.
ZV_ENUMERATION(ZVVelkWebAccess, kWarnsWhenWriting, ZVVELKWEBACCESS_WEBONLY, ZVVELKWEBACCESS_ANY);

/// VELK.STATUS: whether a brand is in use.
ZV_ENUMERATION(ZVVelkBrandStatus, kWarnsWhenWriting, ZVVELKBRANDSTATUS_ACTIVE, ZVVELKBRANDSTATUS_INACTIVE);

/// VELK.ALTFLAG: the protocols that a brand speaks.
ZV_ENUMERATION(ZVVelkALTFlag, kWarnsWhenWriting, ZVVELKALTFLAG_OFX, ZVVELKALTFLAG_ALT, ZVVELKALTFLAG_ALTOFX,
               ZVVELKALTFLAG_XVD, ZVVELKALTFLAG_XVDOFX);

/// VELK.TIERTYPE, VELK.MKTTIERTYPE: the business of a market tier.
ZV_ENUMERATION(ZVVelkTierType, kWarnsWhenWriting, ZVVELKTIERTYPE_BANKING, ZVVELKTIERTYPE_INVESTMENT);

/// VELK.SVC: a service of a brand. Its values are not those of ZVService.
ZV_ENUMERATION(ZVVelkService, kWarnsWhenWriting, ZVVELKSERVICE_BANKSVC, ZVVELKSERVICE_CCSVC, ZVVELKSERVICE_BPSVC,
               ZVVELKSERVICE_INVSTMTDLSVC, ZVVELKSERVICE_ACCTINFOSVC);

/// VELK.SVC2: a service of a brand, in version 2. Its values are not those of ZVService2.
ZV_ENUMERATION(ZVVelkService2, kWarnsWhenWriting, ZVVELKSERVICE2_BANKSVC, ZVVELKSERVICE2_CCSVC, ZVVELKSERVICE2_BPSVC,
               ZVVELKSERVICE2_INVSTMTDLSVC, ZVVELKSERVICE2_PRESSVC);

/// VELK.BRANDCATEGORY: the business of a brand.
enum ZVVelkBrandCategory : std::int32_t {
  ZVVELKBRANDCATEGORY_BANKING,
  ZVVELKBRANDCATEGORY_CREDITCARD,
  ZVVELKBRANDCATEGORY_BILLPAYMENT,
  ZVVELKBRANDCATEGORY_BROKERAGE
};
ZV_SPELLED_WORDS(ZVVelkBrandCategory, kWarnsWhenWriting, "BANKING", "CREDIT CARD", "BILL PAYMENT", "BROKERAGE");

// The conversion classes here answer as ZVDataConversion::StringToEnum and EnumToString do.

class ZVVelkCommDataConversion {
 public:
  virtual ~ZVVelkCommDataConversion() = default;

  ZV_WORD_CONVERSIONS(VelkDistMethod, ZVVelkDistMethod)
};

class ZVVelkCISDataConversion {
 public:
  virtual ~ZVVelkCISDataConversion() = default;

  ZV_WORD_CONVERSIONS(VelkCustType, ZVVelkCustType)
};

class ZVVelkBrandDataConversion {
 public:
  ZV_WORD_CONVERSIONS(VelkBrandStatus, ZVVelkBrandStatus)
  ZV_WORD_CONVERSIONS(VelkALTFlag, ZVVelkALTFlag)
  ZV_WORD_CONVERSIONS(VelkTierType, ZVVelkTierType)
  ZV_WORD_CONVERSIONS(VelkService, ZVVelkService)
  ZV_WORD_CONVERSIONS(VelkService2, ZVVelkService2)
  ZV_WORD_CONVERSIONS(VelkBrandCategory, ZVVelkBrandCategory)
};

class ZVVelkXMLHeaderEndTagsTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(VelkXMLHeaderEndTagsType, ZVVelkXMLHeaderEndTagsType)
};

class ZVVelkFiCMsgCtrlTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(VelkFiCMsgCtrlType, ZVVelkFiCMsgCtrlType)
};

class ZVVelk401kDnldOptTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(Velk401kDnldOptType, ZVVelk401kDnldOptType)
};

class ZVVelkWebAccessDataConversion {
 public:
  ZV_WORD_CONVERSIONS(VelkWebAccess, ZVVelkWebAccess)
};
