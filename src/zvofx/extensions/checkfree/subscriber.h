#pragma once

#include <zvofx/framework/trans_base.h>

// The enrollment of subscribers and the search for their sponsors. Both travel in the sign-up message set of version 2.

/// CKFR.SUBSCRIBERINFO: who a subscriber is, how to reach them, and how they were enrolled.
class ZVCkfrSubscriberInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrSubscriberInfo, ZVDataObj, CKFR_SUBSCRIBERINFO);

  ZV_TEXT(CKFR_SUBSCRIBERTYPE, CkfrSubscriberType, 1, Required);
  ZV_TEXT(CKFR_BUSINESSNAME, CkfrBusinessName, 40);
  ZV_TEXT(FIRSTNAME, FirstName, 32);
  ZV_TEXT(MIDDLENAME, MiddleName, 32);
  ZV_TEXT(LASTNAME, LastName, 32);
  ZV_TEXT(CKFR_NICKNAME, CkfrNickName, 32);
  ZV_TEXT(CKFR_SBSRNAMEPREFIX, CkfrSbsrNamePrefix, 6);
  ZV_TEXT(TAXID, TaxId, 32, Required);
  ZV_TEXT(SECURITYNAME, SecurityName, 32);
  ZV_ELEMENT(DATEBIRTH, DateBirth, ZVDateTime);
  ZV_TEXT(USERPASS, UserPass, 171);
  ZV_TEXT(ADDR1, Addr1, 32, Required);
  ZV_TEXT(ADDR2, Addr2, 32);
  ZV_TEXT(ADDR3, Addr3, 32);
  ZV_TEXT(CITY, City, 32, Required);
  ZV_TEXT(STATE, State, 5, Required);
  ZV_TEXT(POSTALCODE, PostalCode, 11, Required);
  ZV_TEXT(COUNTRY, CountryCode, 3, Required);
  ZV_TEXT(DAYPHONE, DayPhone, 32);
  ZV_TEXT(EVEPHONE, EvePhone, 32);
  ZV_TEXT(FAXPHONE, FaxPhone, 32);
  ZV_TEXT(EMAIL, Email, 100, Required);
  ZV_TEXT(CKFR_ENRLFORMCODE, CkfrEnrlFormCode, 3);
  ZV_ELEMENT(CKFR_TIMEZONE, CkfrTimeZone, std::int16_t);
  ZV_TEXT(CKFR_SBSRCAT, CkfrSbsrCat, 50);
  ZV_FLAG(CKFR_EMPLOYEEIND, CkfrEmployeeInd);
  ZV_TEXT(CKFR_BILLINGCLASS, CkfrBillingClass, 5);
  ZV_FLAG(CKFR_SOLICITATIONFLAG, CkfrSolicitationFlag);
  ZV_TEXT(CKFR_FULFILLMENTCODE, CkfrFulFillmentCode, 10);
  ZV_TEXT(CKFR_ENRLMRKTSRCCODE, CkfrEnrlMrktSrcCode, 10);
  ZV_TEXT(CKFR_EXTUSERID, CkfrExtUserId, 32);
};

/// The base of the transaction bodies that carry a subscriber's record.
class ZVCkfrSubscriberBase : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrSubscriberBase, ZVTransBase, NONE, Required);

  ZV_CHILD(CKFR_SUBSCRIBERINFO, CkfrSubscriberInfo, ZVCkfrSubscriberInfo);
  ZV_TEXT(CKFR_SUBSCRIBERID, CkfrSubscriberId, 32);
  ZV_WRITE_ORDER(CKFR_SUBSCRIBERID, CKFR_SUBSCRIBERINFO);
};

/// CKFR.SUBSCRIBERADDRQ: enrolls a subscriber. It is the only request about one.
class ZVCkfrSubscriberAddRq : public ZVCkfrSubscriberBase {
  ZV_AGGREGATE(ZVCkfrSubscriberAddRq, ZVCkfrSubscriberBase, CKFR_SUBSCRIBERADDRQ);

  ZV_FLAG(CKFR_INFORMSPONSOR, CkfrInformSponsor);
};

/// CKFR.SUBSCRIBERADDRS: confirms an enrollment.
class ZVCkfrSubscriberAddRs : public ZVCkfrSubscriberBase {
  ZV_AGGREGATE(ZVCkfrSubscriberAddRs, ZVCkfrSubscriberBase, CKFR_SUBSCRIBERADDRS);
};

/// CKFR.SUBSCRIBERMODRS: a subscriber's record after a change.
class ZVCkfrSubscriberModRs : public ZVCkfrSubscriberBase {
  ZV_AGGREGATE(ZVCkfrSubscriberModRs, ZVCkfrSubscriberBase, CKFR_SUBSCRIBERMODRS);
};

/// CKFR.SUBSCRIBERINQRS: a subscriber's record as it stands.
class ZVCkfrSubscriberInqRs : public ZVCkfrSubscriberBase {
  ZV_AGGREGATE(ZVCkfrSubscriberInqRs, ZVCkfrSubscriberBase, CKFR_SUBSCRIBERINQRS);
};

/// CKFR.SUBSCRIBERDELRS: tells that a subscriber has been removed.
class ZVCkfrSubscriberDelRs : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrSubscriberDelRs, ZVTransBase, CKFR_SUBSCRIBERDELRS);

  ZV_TEXT(CKFR_SUBSCRIBERID, CkfrSubscriberId, 32, Required);
};

/// CKFR.SPONSORINFO: an institution through which the service is offered.
class ZVCkfrSponsorInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrSponsorInfo, ZVDataObj, CKFR_SPONSORINFO, Required);

  ZV_TEXT(FID, Fid, 32);
  ZV_TEXT(CKFR_ONLINENAME, CkfrOnLineName, 32);
  ZV_TEXT(CKFR_SPONSORINFOURL, CkfrSponsorInfoUrl, 1024);
};

/// CKFR.FINDSPONSORRQ: searches for sponsors.
class ZVCkfrFindSponsorRq : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrFindSponsorRq, ZVTransBase, CKFR_FINDSPONSORRQ);

  ZV_ELEMENT(DTUPDATE, DtUpDate, ZVDateTime);
  ZV_TEXT(FID, Fid, 32);
  ZV_TEXT(CKFR_ONLINENAME, CkfrOnLineName, 32);
  ZV_FLAG(INCIMAGES, IncImages, Required);
};

/// CKFR.FINDSPONSORRS: the sponsors found, if any.
class ZVCkfrFindSponsorRs : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrFindSponsorRs, ZVTransBase, CKFR_FINDSPONSORRS);

  ZV_LIST(CKFR_SPONSORINFO, CkfrSponsorInfo, ZVCkfrSponsorInfo);
  ZV_ELEMENT(DTUPDATE, DtUpDate, ZVDateTime, Required);
  ZV_WRITE_ORDER(DTUPDATE, CKFR_SPONSORINFO);
};
