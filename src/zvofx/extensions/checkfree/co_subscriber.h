#pragma once

#include <zvofx/framework/trans_base.h>

// The further users of one subscription, each known by the subscriber's id and a number. These transactions travel in
// the sign-up message set of version 2.

/// CKFR.COSUBSCRIBERINFO: who a co-subscriber is, and how to reach them.
class ZVCkfrCoSubscriberInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrCoSubscriberInfo, ZVDataObj, CKFR_COSUBSCRIBERINFO);

  ZV_ELEMENT(CKFR_COSBSRNUMBER, CkfrCoSbsrNumber, std::int16_t);
  ZV_TEXT(FIRSTNAME, FirstName, 32, Required);
  ZV_TEXT(MIDDLENAME, MiddleName, 32);
  ZV_TEXT(LASTNAME, LastName, 32, Required);
  ZV_TEXT(TAXID, TaxId, 32, Required);
  ZV_TEXT(SECURITYNAME, SecurityName, 32, Required);
  ZV_ELEMENT(DATEBIRTH, DateBirth, ZVDateTime);
  ZV_TEXT(DAYPHONE, DayPhone, 32);
  ZV_TEXT(EVEPHONE, EvePhone, 32);
  ZV_TEXT(FAXPHONE, FaxPhone, 32);
  ZV_TEXT(EMAIL, Email, 100);
};

/// CKFR.COSUBSCRIBERADDRQ: adds a co-subscriber, whose number the response tells.
class ZVCkfrCoSubscriberAddRq : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrCoSubscriberAddRq, ZVTransBase, CKFR_COSUBSCRIBERADDRQ);

  ZV_CHILD(CKFR_COSUBSCRIBERINFO, CkfrCoSubscriberInfo, ZVCkfrCoSubscriberInfo, Required);
  ZV_TEXT(CKFR_SUBSCRIBERID, CkfrSubscriberId, 32, Required);
  ZV_FLAG(CKFR_INFORMSPONSOR, CkfrInformSponsor);
  ZV_WRITE_ORDER(CKFR_SUBSCRIBERID, CKFR_COSUBSCRIBERINFO, CKFR_INFORMSPONSOR);
};

/// The base of the transaction bodies that carry the record of a numbered co-subscriber.
class ZVCkfrCoSubscriberBase : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrCoSubscriberBase, ZVTransBase, NONE, Required);

  ZV_CHILD(CKFR_COSUBSCRIBERINFO, CkfrCoSubscriberInfo, ZVCkfrCoSubscriberInfo);
  ZV_TEXT(CKFR_SUBSCRIBERID, CkfrSubscriberId, 32);
  ZV_ELEMENT(CKFR_COSBSRNUMBER, CkfrCoSbsrNumber, std::int16_t);
  ZV_WRITE_ORDER(CKFR_SUBSCRIBERID, CKFR_COSBSRNUMBER, CKFR_COSUBSCRIBERINFO);
};

/// CKFR.COSUBSCRIBERADDRS: the co-subscriber that was added.
class ZVCkfrCoSubscriberAddRs : public ZVCkfrCoSubscriberBase {
  ZV_AGGREGATE(ZVCkfrCoSubscriberAddRs, ZVCkfrCoSubscriberBase, CKFR_COSUBSCRIBERADDRS);
};

/// CKFR.COSUBSCRIBERMODRQ: changes a co-subscriber's record.
class ZVCkfrCoSubscriberModRq : public ZVCkfrCoSubscriberBase {
  ZV_AGGREGATE(ZVCkfrCoSubscriberModRq, ZVCkfrCoSubscriberBase, CKFR_COSUBSCRIBERMODRQ);

  ZV_FLAG(CKFR_INFORMSPONSOR, CkfrInformSponsor);
};

/// CKFR.COSUBSCRIBERMODRS: the record after the change.
class ZVCkfrCoSubscriberModRs : public ZVCkfrCoSubscriberBase {
  ZV_AGGREGATE(ZVCkfrCoSubscriberModRs, ZVCkfrCoSubscriberBase, CKFR_COSUBSCRIBERMODRS);
};

/// The base of the request that removes a co-subscriber and of its response.
class ZVCkfrCoSubscriberDelBase : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrCoSubscriberDelBase, ZVTransBase, NONE, Required);

  ZV_TEXT(CKFR_SUBSCRIBERID, CkfrSubscriberId, 32);
  ZV_ELEMENT(CKFR_COSBSRNUMBER, CkfrCoSbsrNumber, std::int16_t);
};

/// CKFR.COSUBSCRIBERDELRQ: removes a co-subscriber.
class ZVCkfrCoSubscriberDelRq : public ZVCkfrCoSubscriberDelBase {
  ZV_AGGREGATE(ZVCkfrCoSubscriberDelRq, ZVCkfrCoSubscriberDelBase, CKFR_COSUBSCRIBERDELRQ);

  ZV_FLAG(CKFR_INFORMSPONSOR, CkfrInformSponsor);
};

/// CKFR.COSUBSCRIBERDELRS: confirms the removal. Unlike its siblings, it is spelled with a small "s".
class ZVCkfrCosubscriberDelRs : public ZVCkfrCoSubscriberDelBase {
  ZV_AGGREGATE(ZVCkfrCosubscriberDelRs, ZVCkfrCoSubscriberDelBase, CKFR_COSUBSCRIBERDELRS);
};

/// CKFR.COSUBSCRIBERINQRQ: asks for a subscriber's co-subscribers, or for the one with the given number.
class ZVCkfrCoSubscriberInqRq : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrCoSubscriberInqRq, ZVTransBase, CKFR_COSUBSCRIBERINQRQ);

  ZV_TEXT(CKFR_SUBSCRIBERID, CkfrSubscriberId, 32, Required);
  ZV_ELEMENT(CKFR_COSBSRNUMBER, CkfrCoSbsrNumber, std::int16_t);
};

/// CKFR.COSUBSCRIBERINQRS: the co-subscribers asked for.
class ZVCkfrCoSubscriberInqRs : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrCoSubscriberInqRs, ZVTransBase, CKFR_COSUBSCRIBERINQRS);

  ZV_LIST(CKFR_COSUBSCRIBERINFO, CkfrCoSubscriberInfo, ZVCkfrCoSubscriberInfo);
  ZV_TEXT(CKFR_SUBSCRIBERID, CkfrSubscriberId, 32, Required);
  ZV_ELEMENT(CKFR_COSBSRNUMBER, CkfrCoSbsrNumber, std::int16_t);
  ZV_WRITE_ORDER(CKFR_SUBSCRIBERID, CKFR_COSBSRNUMBER, CKFR_COSUBSCRIBERINFO);
};
