/*
 * Declares what the vendor's directory tells about one brand, as aggregates whose members are each
 * tied to a tag. ZVVelkBrandDetails is the root and holds the five smaller classes above it as
 * children or as a list. Many addresses and messages come in pairs, a Version1 tag and a Version2
 * tag ending in 2, with a separate member and a larger limit for the second. Where a class has a
 * ZV_WRITE_ORDER, the order of its declarations is not the order of output, so a new member needs
 * a place in both.
 */
#pragma once

#include <zvofx/core/conversion/vendor_enumerations.h>
#include <zvofx/framework/fields.h>
#include <zvofx/msgsets/signon/sign_on.h>

/// VELK.SVCLIST: the services that a brand offers.
class ZVVelkServiceList : public ZVDataObj {
  // Required stands on the aggregate here, and neither list carries it, since each list belongs to
  // one version only.
  ZV_AGGREGATE(ZVVelkServiceList, ZVDataObj, VELK_SVCLIST, Required);

  // The two lists have different enumeration types, so a service has to be stored in the list of
  // the version in use.
  ZV_WORD_LIST(VELK_SVC, Service, ZVVelkService, Version1);
  ZV_WORD_LIST(VELK_SVC2, Service2, ZVVelkService2, Version2);
};

/// VELK.SPURLLIST: the addresses of a brand's service providers.
class ZVVelkSPURLList : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkSPURLList, ZVDataObj, VELK_SPURLLIST, RefusalIsLogged);

  // The limit applies to each address, not to the list: one of length 300 is too long for
  // VELK_SPURL but fits VELK_SPURL2.
  ZV_TEXT_LIST(VELK_SPURL, ServiceProviderURL, 255, Version1);
  ZV_TEXT_LIST(VELK_SPURL2, ServiceProviderURL2, 1024, Version2);
};

/// VELK.SPCHANGE: a brand's move to another service provider, and what the user is told about it.
class ZVVelkSPChange : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkSPChange, ZVDataObj, VELK_SPCHANGE);

  // Both addresses are marked Required, but each under its own version flag, so a message of one
  // version does not need the other's tag.
  ZV_TEXT(VELK_SPPROFILEURL, SpProfileURL, 255, Version1, Required);
  ZV_TEXT(VELK_SPPROFILEURL2, SpProfileURL2, 1024, Version2, Required);
  ZV_TEXT(VELK_SPCLEANMSG, CleanMsg, 10000);
  ZV_TEXT(VELK_SPDIRTYMSG, DirtyMsg, 10000);
  ZV_FLAG(VELK_RETAINMERCHANTADDR, RetainMerchantAddr);
  ZV_ELEMENT(VELK_DTDIRTYMSG, DtDirtyMsg, ZVDateTime);
  ZV_FLAG(VELK_SPHALTSESSION, HaltSession);
  // VELK_DTDIRTYMSG is written directly after the two messages, ahead of VELK_RETAINMERCHANTADDR,
  // although it is declared after that flag.
  ZV_WRITE_ORDER(VELK_SPPROFILEURL, VELK_SPPROFILEURL2, VELK_SPCLEANMSG, VELK_SPDIRTYMSG, VELK_DTDIRTYMSG,
                 VELK_RETAINMERCHANTADDR, VELK_SPHALTSESSION);
};

/// VELK.BROWSERCENTRIC: a feature of a brand that is reached through a web browser.
class ZVVelkBrowserCentric : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkBrowserCentric, ZVDataObj, VELK_BROWSERCENTRIC, Required);

  ZV_TEXT(VELK_WEBFEATURENM, VelkWebFeatureName, 32);
  ZV_ELEMENT(VELK_ACCESSMETHOD, VelkAccessMethod, ZVVelkWebAccess);
  // The login address follows the version pairing, while the feature name and access method have
  // one tag for both versions.
  ZV_TEXT(VELK_LOGINURL, VelkLoginURL, 255, Version1);
  ZV_TEXT(VELK_LOGINURL2, VelkLoginURL2, 1024, Version2);
};

/// VELK.FICRITICALMSG: an urgent message from the institution, and when to show it.
class ZVVelkFiCriticalMsg : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkFiCriticalMsg, ZVDataObj, VELK_FICRITICALMSG);

  ZV_TEXT(VELK_FICRITICALMSGTEXT, VelkFiCriticalMsgText, 10000);
  ZV_ELEMENT(VELK_FICRITICALMSGCONTROL, VelkFiCriticalMsgControl, ZVVelkFiCMsgCtrlType);
  ZV_ELEMENT(VELK_FICRITICALMSGDTUP, VelkFiCriticalMsgDtUp, ZVDateTime);
};

/// VELK.BRANDDETAILS: all that the vendor's directory knows about one brand of a financial institution.
class ZVVelkBrandDetails : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkBrandDetails, ZVDataObj, VELK_BRANDDETAILS);

  ZV_CHILD(FI, FI, ZVFI);
  // Required here but optional in ZVVelkBIDInfo, which uses the same class, so a change to
  // ZVVelkServiceList affects both places.
  ZV_CHILD(VELK_SVCLIST, VelkServiceList, ZVVelkServiceList, Required);
  ZV_CHILD(VELK_SPURLLIST, VelkSPURLList, ZVVelkSPURLList, Required);
  ZV_TEXT(VELK_BRANDNAME, VelkBrandName, 64, Required);
  ZV_ELEMENT(VELK_STATUS, VelkBrandStatus, ZVVelkBrandStatus, Required);
  ZV_ELEMENT(VELK_ALTFLAG, VelkALTFlag, ZVVelkALTFlag, Required);
  ZV_ELEMENT(VELK_MKTTIERTYPE, VelkTierType, ZVVelkTierType, Required);
  ZV_TEXT(VELK_MKTTIERCD, VelkTierCode, 2, Required);
  ZV_ELEMENT(VELK_MKTDISTMETHOD, VelkDistMethod, ZVVelkDistMethod);
  // Has the same unsigned 32-bit type as the brand id VELK_BID in ZVVelkBIDInfo.
  ZV_ELEMENT(VELK_BIDREF1, BIDRef1, std::uint32_t);
  ZV_TEXT(ADDR1, Address1, 32, Required);
  ZV_TEXT(ADDR2, Address2, 32);
  ZV_TEXT(CITY, City, 32, Required);
  // Limits belong to the class and not to the tag: STATE and COUNTRY take 32 here, but 5 and 3 in
  // ZVCkfrSubscriberInfo.
  ZV_TEXT(STATE, State, 32, Required);
  ZV_TEXT(POSTALCODE, PostalCode, 11, Required);
  ZV_TEXT(COUNTRY, Country, 32, Required);
  ZV_TEXT(CSPHONE, CSPhone, 255, Required);
  ZV_TEXT(TSPHONE, TSPhone, 255);
  ZV_TEXT(FAXPHONE, FAXPhone, 255);
  ZV_TEXT(URL, URL, 255, Version1, Required);
  ZV_TEXT(URL2, URL2, 1024, Version2, Required);
  ZV_TEXT(EMAIL, EMail, 255);
  ZV_ELEMENT(VELK_BRANDCATEGORY, BrandCategory, ZVVelkBrandCategory);
  ZV_TEXT(VELK_FIPROFILEURL, FIProfileURL, 255, Version1, Required);
  ZV_TEXT(VELK_FIPROFILEURL2, FIProfileURL2, 1024, Version2, Required);
  ZV_TEXT(VELK_FIMKTINDEXFILEURL, VelkMktgIndexFileURL, 255, Version1);
  ZV_TEXT(VELK_FIMKTINDEXFILEURL2, VelkMktgIndexFileURL2, 1024, Version2);
  ZV_TEXT(VELK_TRADINGURL, TradingURL, 255, Version1);
  ZV_TEXT(VELK_TRADINGURL2, TradingURL2, 1024, Version2);
  // ZV_CUSTOM_LIST is given no limit on the number of texts; the setters declared at the end of
  // the class enforce it. The same holds for VELK_PROFCERTID.
  ZV_CUSTOM_LIST(VELK_DISTNAME, VelkDistinguishedName, ZVDynamicArrayString64, RefusalIsLogged);
  ZV_TEXT(VELK_FISHORTNM, VelkFIShortName, 12);
  ZV_CUSTOM_LIST(VELK_PROFCERTID, VelkProfileCertID, ZVDynamicArrayString64, RefusalIsLogged);
  ZV_FLAG(VELK_USERSPECIFICPROF, UserSpecificProfile);
  ZV_TEXT(VELK_ENROLLURL, EnrollURL, 255, Version1);
  ZV_TEXT(VELK_ENROLLURL2, EnrollURL2, 1024, Version2);
  // This pair grows from 255 to 2000, not to the 1024 of the address pairs.
  ZV_TEXT(VELK_FIMESSAGE, FIMessage, 255, Version1);
  ZV_TEXT(VELK_FIMESSAGE2, FIMessage2, 2000, Version2);
  ZV_TEXT(VELK_NEWPROFILEURL, NewProfileURL, 255, Version1);
  ZV_TEXT(VELK_NEWPROFILEURL2, NewProfileURL2, 1024, Version2);
  // The child itself is optional, but once present it has a required provider address for the
  // version in use.
  ZV_CHILD(VELK_SPCHANGE, SpChange, ZVVelkSPChange);
  // The only list of aggregates in this class: a brand may have several browser features, but one
  // provider change and one critical message.
  ZV_LIST(VELK_BROWSERCENTRIC, VelkBrowserCentric, ZVVelkBrowserCentric);
  ZV_CHILD(VELK_FICRITICALMSG, VelkFiCriticalMsg, ZVVelkFiCriticalMsg);
  ZV_ELEMENT(VELK_XMLHEADERENDTAGS, VelkXMLHeaderEndTags, ZVVelkXMLHeaderEndTagsType);
  ZV_ELEMENT(VELK_401KDNLDOPT, Velk401kDnldOpt, ZVVelk401kDnldOptType);
  ZV_FLAG(VELK_PENNROCKBILLPAY, VelkPennrockBillPay);
  ZV_FLAG(VELK_TRVNEWSIGNUPS, VelkTRVNewSignUps);
  // A signed 16-bit number, so 32767 is the largest value it can hold.
  ZV_ELEMENT(VELK_ENROLLDURATION, VelkEnrollDuration, std::int16_t);
  // Names every member declared above. The order differs from the declarations in several places:
  // FI, VELK_SVCLIST and VELK_SPURLLIST are declared first but written later, and VELK_DISTNAME
  // moves up to second place.
  ZV_WRITE_ORDER(VELK_BRANDNAME, VELK_DISTNAME, VELK_FISHORTNM, VELK_STATUS, VELK_ALTFLAG, VELK_MKTTIERTYPE,
                 VELK_MKTTIERCD, VELK_MKTDISTMETHOD, VELK_BIDREF1, FI, ADDR1, ADDR2, CITY, STATE, POSTALCODE, COUNTRY,
                 CSPHONE, TSPHONE, FAXPHONE, URL, URL2, EMAIL, VELK_BRANDCATEGORY, VELK_PROFCERTID, VELK_FIPROFILEURL,
                 VELK_FIPROFILEURL2, VELK_FIMKTINDEXFILEURL, VELK_FIMKTINDEXFILEURL2, VELK_TRADINGURL, VELK_TRADINGURL2,
                 VELK_SVCLIST, VELK_SPURLLIST, VELK_USERSPECIFICPROF, VELK_ENROLLURL, VELK_ENROLLURL2, VELK_FIMESSAGE,
                 VELK_FIMESSAGE2, VELK_NEWPROFILEURL, VELK_NEWPROFILEURL2, VELK_SPCHANGE, VELK_BROWSERCENTRIC,
                 VELK_FICRITICALMSG, VELK_XMLHEADERENDTAGS, VELK_401KDNLDOPT, VELK_PENNROCKBILLPAY, VELK_TRVNEWSIGNUPS,
                 VELK_ENROLLDURATION);

  // Each of these lists takes two texts at most.

  ZVFlag SetVelkDistinguishedName(std::uint16_t index, const ZVString& text);
  // Returns 0 and adds nothing once the list holds two names, so the caller has to check the
  // result to notice a dropped name.
  ZVFlag AppendVelkDistinguishedName(const ZVString& text);
  const ZVString& GetVelkDistinguishedName(std::uint16_t index) const;

  ZVFlag SetVelkProfileCertID(std::uint16_t index, const ZVString& text);
  ZVFlag AppendVelkProfileCertID(const ZVString& text);
  // Returns a reference and not a copy, so take a copy of the text if it must outlive a change to
  // the list.
  const ZVString& GetVelkProfileCertID(std::uint16_t index) const;
};
