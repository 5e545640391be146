#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/banking/mail.h>
#include <zvofx/msgsets/billpay/bill_detail.h>
#include <zvofx/msgsets/billpay/invoice.h>
#include <zvofx/msgsets/signon/account.h>

/// STMNTIMAGE: where the image of a bill can be fetched, and until when.
class ZVStmtImage : public ZVDataObj {
  ZV_AGGREGATE(ZVStmtImage, ZVDataObj, STMNTIMAGE);

  ZV_TEXT(IMAGEURL, ImageURL, 1024, Required);
  ZV_TEXT(PREFETCHURL, PrefetchURL, 1024);
  ZV_ELEMENT(DTEXPIRE, DtExpire, ZVDateTime);
};

/// PRESBILLINFO: one presented bill. It either carries its detail or says whether there is any.
class ZVPresBillInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVPresBillInfo, ZVDataObj, PRESBILLINFO);

  ZV_CHILD(PRESACCTFROM, PresAcctFrom, ZVPresAcct, Required);
  ZV_CHILD(INVOICE2, Invoice2, ZVInvoice2, Version2);
  ZV_CHILD(STMNTIMAGE, StmtImage, ZVStmtImage);
  ZV_CHILD(BILLDETAILTABLE, BillDetailTable, ZVBillDetailTable);
  ZV_TEXT(BILLID, BillId, 255, Required);
  ZV_TEXT(PAYEEID2, PayeeId2, 36);
  ZV_TEXT(BILLREFINFO, BillRefInfo, 80);
  ZV_ELEMENT(AMTDUE, AmtDue, ZVPrecisionInteger, Required);
  ZV_ELEMENT(MINAMTDUE, MinAmtDue, ZVPrecisionInteger);
  ZV_ELEMENT(DTPMTDUE, DtPmtDue, ZVDateTime, Required);
  ZV_ELEMENT(DTBILL, DtBill, ZVDateTime, Required);
  ZV_ELEMENT(DTOPEN, DtOpen, ZVDateTime);
  ZV_ELEMENT(DTCLOSE, DtClose, ZVDateTime);
  ZV_ELEMENT(PREVBAL, PrevBal, ZVPrecisionInteger);
  ZV_ELEMENT(ACTIVITY, Activity, ZVPrecisionInteger);
  ZV_ELEMENT(ACCTBAL, Acctbal, ZVPrecisionInteger);
  /// Whether the biller wants a PRESNOTIFYRQ once the bill has been seen.
  ZV_FLAG(NOTIFYDESIRED, NotifyDesired, Required);
  ZV_FLAG(DETAILAVAILABLE, DetailAvailable);
  ZV_WRITE_ORDER(BILLID, PRESACCTFROM, PAYEEID2, BILLREFINFO, AMTDUE, MINAMTDUE, DTPMTDUE, DTBILL, DTOPEN, DTCLOSE,
                 PREVBAL, ACTIVITY, ACCTBAL, INVOICE2, NOTIFYDESIRED, STMNTIMAGE, DETAILAVAILABLE, BILLDETAILTABLE);
  ZV_EXACTLY_ONE(DETAILAVAILABLE, BILLDETAILTABLE);
  ZV_THEN_MISSING(DETAILAVAILABLE, BILLDETAILTABLE);

  /// Names BILLDETAILTABLE only after DETAILAVAILABLE.
  ZVTagID GetFirstMissingRequiredTag(ZVTagID after = ZVTAG_NONE) override;
};

/// PRESLIST: the bills of a response.
class ZVPresList : public ZVDataObj {
  ZV_AGGREGATE(ZVPresList, ZVDataObj, PRESLIST);

  ZV_LIST(PRESBILLINFO, PresBillInfo, ZVPresBillInfo);
};

/// PRESLISTRQ: asks a publisher for the user's bills, or for one of them.
class ZVPresListRq : public ZVTransBase {
  ZV_AGGREGATE(ZVPresListRq, ZVTransBase, PRESLISTRQ);

  ZV_TEXT(BILLPUB, BillPub, 32, Required);
  ZV_ELEMENT(DTSTART, DtStart, ZVDateTime);
  ZV_ELEMENT(DTEND, DtEnd, ZVDateTime);
  ZV_TEXT(BILLID, BillId, 255);
  /// Whether the client is prepared to send a PRESNOTIFYRQ.
  ZV_FLAG(NOTIFYWILLING, NotifyWilling, Required);
  ZV_FLAG(INCLUDEDETAIL, IncludeDetail, Required);
};

/// PRESLISTRS: a user's bills of one period.
class ZVPresListRs : public ZVTransBase {
  ZV_AGGREGATE(ZVPresListRs, ZVTransBase, PRESLISTRS);

  ZV_CHILD(PRESLIST, PresList, ZVPresList);
  ZV_TEXT(BILLPUB, BillPub, 32, Required);
  ZV_TEXT(USERID, UserId, 32, Required);
  ZV_ELEMENT(DTSTART, DtStart, ZVDateTime, Required);
  ZV_ELEMENT(DTEND, DtEnd, ZVDateTime, Required);
  ZV_WRITE_ORDER(BILLPUB, USERID, DTSTART, DTEND, PRESLIST);
};

/// PRESDELIVERYID: which bill the user saw, and when.
class ZVPresDeliveryId : public ZVDataObj {
  ZV_AGGREGATE(ZVPresDeliveryId, ZVDataObj, PRESDELIVERYID);

  ZV_CHILD(PRESACCTFROM, PresAcctFrom, ZVPresAcct, Required);
  ZV_TEXT(BILLID, BillId, 255, Required);
  ZV_ELEMENT(DTSEEN, DtSeen, ZVDateTime, Required);
};

/// PRESNOTIFYRQ: tells the biller that a bill was seen.
class ZVPresNotifyRq : public ZVTransBase {
  ZV_AGGREGATE(ZVPresNotifyRq, ZVTransBase, PRESNOTIFYRQ);

  ZV_CHILD(PRESDELIVERYID, PresDeliveryId, ZVPresDeliveryId, Required);
};

/// PRESNOTIFYRS: the notifications that the biller received.
class ZVPresNotifyRs : public ZVTransBase {
  ZV_AGGREGATE(ZVPresNotifyRs, ZVTransBase, PRESNOTIFYRS);

  ZV_LIST(PRESDELIVERYID, PresDeliveryId, ZVPresDeliveryId);
};

/// The base of the two bodies of presentment mail.
class ZVPresMailBase : public ZVTransBase {
  ZV_AGGREGATE(ZVPresMailBase, ZVTransBase, NONE);

  ZV_CHILD(PRESACCTFROM, PresAcctFrom, ZVPresAcct, Required);
  ZV_CHILD(MAIL, Mail, ZVMail, Required);
};

/// PRESMAILRQ: a message from the user to a biller.
class ZVPresMailRq : public ZVPresMailBase {
  ZV_AGGREGATE(ZVPresMailRq, ZVPresMailBase, PRESMAILRQ);
};

/// PRESMAILRS: a message from a biller to the user.
class ZVPresMailRs : public ZVPresMailBase {
  ZV_AGGREGATE(ZVPresMailRs, ZVPresMailBase, PRESMAILRS);
};
