/*
 * Declares how a server describes its bill payment, biller directory and bill delivery services.
 * Each message set is a ZVMessageSetVersion whose macros name its tags, their types and which of
 * them are required; smaller profiles hang below it as children. ZVBillPayMessageSetV2 derives
 * from the version 1 class and shares its members, but lists its tags anew, so a change to one
 * bill payment class has to be weighed against the other.
 */
#pragma once

#include <zvofx/msgsets/signon/banking_description.h>

/// VELK.DATEMODEL: what the date of a payment stands for.
ZV_ENUMERATION(ZVVelkDateModel, kWarnsWhenWriting, ZVVELKDATEMODEL_DELDATE, ZVVELKDATEMODEL_PROCDATE1,
               ZVVELKDATEMODEL_PROCDATE2, ZVVELKDATEMODEL_MIXED, ZVVELKDATEMODEL_PROCDATE3);

class ZVVelkDateModelDataConversion {
 public:
  ZV_WORD_CONVERSIONS(VelkDateModel, ZVVelkDateModel)
};

/// VELK.EMAILPROF: whether the payment service carries mail and notifications.
class ZVVelkEmailProfile : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkEmailProfile, ZVDataObj, VELK_EMAILPROF);

  // Neither flag is marked Required, unlike CANEMAIL and CANNOTIFY in ZVEMailProfile.
  ZV_FLAG(VELK_CANEMAIL, VelkCanEmail);
  ZV_FLAG(VELK_CANNOTIFY, VelkCanNotify);
};

/// BILLPAYMSGSETV1: the timing of payments, and what can be done with payments and payees.
class ZVBillPayMessageSetV1 : public ZVMessageSetVersion {
  ZV_AGGREGATE(ZVBillPayMessageSetV1, ZVMessageSetVersion, BILLPAYMSGSETV1);

  // This type is signed, as is that of VELK_DFLTDAYSWITH, so a negative number of days can be
  // held. The other day counts here are unsigned and run from 0 to 65535.
  ZV_ELEMENT(DAYSWITH, DaysWithdrawn, std::int16_t, Required);
  ZV_ELEMENT(DFLTDAYSTOPAY, DefaultDaysToPay, std::uint16_t, Required);
  ZV_ELEMENT(XFERDAYSWITH, XferDaysWithdrawn, std::uint16_t, Required);
  ZV_ELEMENT(XFERDFLTDAYSTOPAY, XferDefaultDaysToPay, std::uint16_t, Required);
  ZV_ELEMENT(PROCENDTM, ProcessingEndTime, ZVTime, Required);
  ZV_ELEMENT(MODELWND, ModelWindow, std::uint16_t, Required);
  ZV_ELEMENT(POSTPROCWND, PostProcessingWindow, std::uint16_t, Required);
  ZV_FLAG(STSVIAMODS, StatusViaMods, Required);
  ZV_FLAG(PMTBYADDR, PaymentByAddress, Required);
  ZV_FLAG(PMTBYXFER, PaymentByTransfer, Required);
  ZV_FLAG(PMTBYPAYEEID, PaymentByPayeeID, Required);
  ZV_FLAG(CANADDPAYEE, CanAddPayee, Required);
  ZV_FLAG(HASEXTDPMT, HasExtendedPayments, Required);
  // This entry gives the tag no member here. ZVBillPayMessageSetV2 declares the flag that holds
  // its value.
  ZV_ENTRY(HASRECEXTDPMT, Unlisted);
  ZV_FLAG(CANMODPMTS, CanModifyPayments, Required);
  ZV_FLAG(CANMODMDLS, CanModifyModels, Required);
  ZV_FLAG(DIFFFIRSTPMT, DifferentFirstPayment, Required);
  ZV_FLAG(DIFFLASTPMT, DifferentLastPayment, Required);
  ZV_FLAG(VELK_CANRECUR, VelkCanRecur);
  ZV_FLAG(VELK_JUSTONEPAYACCT, VelkJustOnePayacct);
  ZV_ELEMENT(VELK_DATEMODEL, VelkDateModel, ZVVelkDateModel);
  ZV_ELEMENT(VELK_DFLTDAYSWITH, VelkDfltDaysWith, std::int16_t);
  // Declared late, but the write order below puts it between XFERDFLTDAYSTOPAY and PROCENDTM.
  ZV_WORD_LIST(PROCDAYSOFF, ProcessingDaysOff, ZVDayOfWeek);
  ZV_CHILD(VELK_EMAILPROF, VelkEmailProfile, ZVVelkEmailProfile);
  ZV_FLAG(VELK_CANMODPAYEE, VelkCanModPayee);
  ZV_FLAG(VELK_CANDELPAYEE, VelkCanDelPayee);
  ZV_FLAG(BILLPUBCONTEXT, BillPubContext);
  // Names MSGSETCORE, which comes from the base class, and then every tag declared above. The
  // sequence differs from that of the declarations, so a new tag needs its place chosen here as
  // well.
  ZV_WRITE_ORDER(MSGSETCORE, DAYSWITH, DFLTDAYSTOPAY, XFERDAYSWITH, XFERDFLTDAYSTOPAY, PROCDAYSOFF, PROCENDTM, MODELWND,
                 POSTPROCWND, STSVIAMODS, PMTBYADDR, PMTBYXFER, PMTBYPAYEEID, CANADDPAYEE, HASEXTDPMT, HASRECEXTDPMT,
                 CANMODPMTS, CANMODMDLS, DIFFFIRSTPMT, DIFFLASTPMT, VELK_CANRECUR, VELK_JUSTONEPAYACCT, VELK_DATEMODEL,
                 VELK_DFLTDAYSWITH, VELK_EMAILPROF, VELK_CANMODPAYEE, VELK_CANDELPAYEE, BILLPUBCONTEXT);
};

/// BILLPAYMSGSETV2: the same for version 2, which neither reads nor writes VELK.EMAILPROF, VELK.CANMODPAYEE,
/// VELK.CANDELPAYEE and BILLPUBCONTEXT.
class ZVBillPayMessageSetV2 : public ZVBillPayMessageSetV1 {
  // With a table of its own, this class handles the tags listed below rather than those of its
  // base. A tag added to ZVBillPayMessageSetV1 therefore needs an entry here too if version 2 is
  // to read and write it.
  ZV_AGGREGATE(ZVBillPayMessageSetV2, ZVBillPayMessageSetV1, BILLPAYMSGSETV2, OwnTable);

  // The entries name a tag and its rules, with no type or accessor, since the member is inherited.
  // DAYSWITH, for example, is still reached through the DaysWithdrawn accessors of version 1.
  ZV_ENTRY(MSGSETCORE, Required);
  ZV_ENTRY(DAYSWITH, Required);
  ZV_ENTRY(DFLTDAYSTOPAY, Required);
  ZV_ENTRY(XFERDAYSWITH, Required);
  ZV_ENTRY(XFERDFLTDAYSTOPAY, Required);
  ZV_ENTRY(PROCENDTM, Required);
  ZV_ENTRY(MODELWND, Required);
  ZV_ENTRY(POSTPROCWND, Required);
  ZV_ENTRY(STSVIAMODS, Required);
  ZV_ENTRY(PMTBYADDR, Required);
  ZV_ENTRY(PMTBYXFER, Required);
  ZV_ENTRY(PMTBYPAYEEID, Required);
  ZV_ENTRY(CANADDPAYEE, Required);
  ZV_ENTRY(HASEXTDPMT, Required);
  // Declared as a full flag, since the base class has just an entry for this tag and no member to
  // inherit.
  ZV_FLAG(HASRECEXTDPMT, HasRecExtendedPayments, Required);
  ZV_ENTRY(CANMODPMTS, Required);
  ZV_ENTRY(CANMODMDLS, Required);
  ZV_ENTRY(DIFFFIRSTPMT, Required);
  ZV_ENTRY(DIFFLASTPMT, Required);
  // Not Required, just as in version 1, so a server that processes payments every day can leave
  // the list out.
  ZV_ENTRY(PROCDAYSOFF);
  // These three flags have no counterpart in the version 1 class, so code that holds a
  // ZVBillPayMessageSetV1 pointer cannot reach them without a downcast.
  ZV_FLAG(NEEDTANPMT, NeedTANPmt, Version2, Required);
  ZV_FLAG(NEEDTANPAYEE, NeedTANPayee, Version2, Required);
  ZV_FLAG(SUPPORTDTAVAIL, SupportDtAvail, Version2, Required);
  // The four VELK tags from here on stay optional, as in version 1.
  ZV_ENTRY(VELK_CANRECUR);
  ZV_ENTRY(VELK_JUSTONEPAYACCT);
  ZV_ENTRY(VELK_DATEMODEL);
  ZV_ENTRY(VELK_DFLTDAYSWITH);
};

/// PRESDIRPROF: what a directory of billers offers, and when.
class ZVPresDirProf : public ZVDataObj {
  ZV_AGGREGATE(ZVPresDirProf, ZVDataObj, PRESDIRPROF);

  ZV_WORD_LIST(PROCDAYSOFF, ProcDaysOff, ZVDayOfWeek);
  ZV_FLAG(CANSUPPORTIMAGES, CanSupportImages, Required);
  ZV_ELEMENT(PROCENDTM, ProcEndTm, ZVTime, Required);
};

/// PRESDIRMSGSETV1: describes the directory of billers. In spite of its name, it is of version 2.
class ZVPresDirMsgSetV1 : public ZVMessageSetVersion {
  ZV_AGGREGATE(ZVPresDirMsgSetV1, ZVMessageSetVersion, PRESDIRMSGSETV1);

  // The profile is not marked Required, though the image flag and the closing time are required
  // inside a profile that is present.
  ZV_CHILD(PRESDIRPROF, PresDirProf, ZVPresDirProf);
};

/// PRESDLVPROF: what the delivery of bills offers, and when.
class ZVPresDlvProf : public ZVDataObj {
  ZV_AGGREGATE(ZVPresDlvProf, ZVDataObj, PRESDLVPROF);

  ZV_FLAG(CANSUPPORTGROUPID, CanSupportGroupId, Required);
  ZV_WORD_LIST(PROCDAYSOFF, ProcDaysOff, ZVDayOfWeek);
  ZV_FLAG(CANSUPPORTIMAGES, CanSupportImages, Required);
  ZV_ELEMENT(PROCENDTM, ProcEndTm, ZVTime, Required);
  ZV_FLAG(CANUPDATEPRESNAMEADDRESS, CanUpdatePresNameAddress, Required);
};

/// PRESDLVMSGSETV1: describes the delivery of bills. In spite of its name, it is of version 2.
class ZVPresDlvMsgSetV1 : public ZVMessageSetVersion {
  ZV_AGGREGATE(ZVPresDlvMsgSetV1, ZVMessageSetVersion, PRESDLVMSGSETV1);

  // Here the delivery profile is optional while EMAILPROF is required, so a description can be
  // complete with the mail profile alone beside what the base class asks for.
  ZV_CHILD(PRESDLVPROF, PresDlvProf, ZVPresDlvProf);
  ZV_CHILD(EMAILPROF, EMailProfile, ZVEMailProfile, Required);
};
