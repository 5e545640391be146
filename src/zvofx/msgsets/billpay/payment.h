#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/banking/mail.h>
#include <zvofx/msgsets/billpay/identifier.h>
#include <zvofx/msgsets/billpay/payment_info.h>

/// The base of the requests that describe a payment.
class ZVPaymentBase : public ZVTransBase {
  ZV_AGGREGATE(ZVPaymentBase, ZVTransBase, PMTRQ);

  ZV_CHILD(PMTINFO, PaymentInfo, ZVPaymentInfo, Version1, Required);
  ZV_ALTERNATIVE(PMTINFO2, PaymentInfo2, ZVPaymentInfo2, PaymentInfo, Version2, Required);
};

/// PMTRQ: orders a payment.
class ZVPaymentRq : public ZVPaymentBase {
  ZV_AGGREGATE(ZVPaymentRq, ZVPaymentBase, PMTRQ);
};

/// PMTRS: the payment as the server accepted it.
class ZVPaymentRs : public ZVTransBase {
  ZV_AGGREGATE(ZVPaymentRs, ZVTransBase, PMTRS);

  ZV_CHILD(PMTINFO, PaymentInfo, ZVPaymentInfo, Version1, Required);
  ZV_ALTERNATIVE(PMTINFO2, PaymentInfo2, ZVPaymentInfo2, PaymentInfo, Version2, Required);
  ZV_CHILD(EXTDPAYEE, ExtendedPayee, ZVExtendedPayee);
  ZV_CHILD(PMTPRCSTS, PaymentPrcSts, ZVPaymentPrcSts, Required);
  ZV_TEXT(SRVRTID, ServerTransactionID, 36, Version1, Required);
  ZV_TEXT(SRVRTID2, ServerTransactionID2, 36, Version2, Required);
  ZV_TEXT(PAYEELSTID, PayeeListId, 12, Version1, Required, AsPayeeID);
  ZV_TEXT(PAYEELSTID2, PayeeListId2, 36, Version2, Required);
  ZV_TEXT(CURDEF, CurrencyDefault, 3, Required);
  ZV_TEXT(CHECKNUM, CheckNum, 12);
  /// The recurring payment that gave rise to this one.
  ZV_TEXT(RECSRVRTID, RecServerTransactionID, 36, Version1);
  ZV_TEXT(RECSRVRTID2, RecServerTransactionID2, 36, Version2);
  ZV_WRITE_ORDER(SRVRTID, SRVRTID2, PAYEELSTID, PAYEELSTID2, CURDEF, PMTINFO, EXTDPAYEE, CHECKNUM, PMTPRCSTS,
                 RECSRVRTID, RECSRVRTID2);
};

/// PMTMODRQ: changes a pending payment.
class ZVPaymentModifyRq : public ZVPaymentBase {
  ZV_AGGREGATE(ZVPaymentModifyRq, ZVPaymentBase, PMTMODRQ);

  ZV_IDENTIFIER(SRVRTID, ServerTransactionID, Version1, Required);
  ZV_IDENTIFIER(SRVRTID2, ServerTransactionID2, Version2, Required);
  ZV_WRITE_ORDER(SRVRTID, SRVRTID2, PMTINFO);
};

/// PMTMODRS: the payment as it was changed.
class ZVPaymentModifyRs : public ZVTransBase {
  ZV_AGGREGATE(ZVPaymentModifyRs, ZVTransBase, PMTMODRS);

  ZV_CHILD(PMTINFO, PaymentInfo, ZVPaymentInfo, Version1, Required);
  ZV_ALTERNATIVE(PMTINFO2, PaymentInfo2, ZVPaymentInfo2, PaymentInfo, Version2, Required);
  ZV_CHILD(PMTPRCSTS, PaymentPrcSts, ZVPaymentPrcSts);
  ZV_IDENTIFIER(SRVRTID, ServerTransactionID, RequiredInVersion1);
  ZV_IDENTIFIER(SRVRTID2, ServerTransactionID2, Version2, Required);
  ZV_WRITE_ORDER(SRVRTID, SRVRTID2, PMTINFO, PMTPRCSTS);
};

/// The base of the bodies that only name a payment.
class ZVPaymentCanInqBase : public ZVTransBase {
  ZV_AGGREGATE(ZVPaymentCanInqBase, ZVTransBase, PMTCANCRQ);

  ZV_IDENTIFIER(SRVRTID, ServerTransactionID, Version1, Required);
  ZV_IDENTIFIER(SRVRTID2, ServerTransactionID2, Version2, Required);
};

/// PMTCANCRQ: cancels a pending payment.
class ZVPaymentCancelRq : public ZVPaymentCanInqBase {
  ZV_AGGREGATE(ZVPaymentCancelRq, ZVPaymentCanInqBase, PMTCANCRQ);
};

/// PMTCANCRS: the payment that was cancelled.
class ZVPaymentCancelRs : public ZVPaymentCanInqBase {
  ZV_AGGREGATE(ZVPaymentCancelRs, ZVPaymentCanInqBase, PMTCANCRS);
};

/// PMTINQRQ: asks what became of a payment.
class ZVPaymentInquiryRq : public ZVPaymentCanInqBase {
  ZV_AGGREGATE(ZVPaymentInquiryRq, ZVPaymentCanInqBase, PMTINQRQ);
};

/// PMTINQRS: what became of a payment.
class ZVPaymentInquiryRs : public ZVTransBase {
  ZV_AGGREGATE(ZVPaymentInquiryRs, ZVTransBase, PMTINQRS);

  ZV_CHILD(PMTPRCSTS, PaymentPrcSts, ZVPaymentPrcSts, Required);
  ZV_TEXT(SRVRTID, ServerTransactionID, 36, Version1, Required);
  ZV_TEXT(SRVRTID2, ServerTransactionID2, 36, Version2, Required);
  ZV_TEXT(CHECKNUM, CheckNum, 12);
  ZV_WRITE_ORDER(SRVRTID, SRVRTID2, PMTPRCSTS, CHECKNUM);
};

/// The base of the two bodies of payment mail. By itself it wants a payment's identifier and its description together
/// or not at all; the bodies take either one alone.
class ZVPaymentMailBase : public ZVTransBase {
  ZV_AGGREGATE(ZVPaymentMailBase, ZVTransBase, NONE);

  ZV_CHILD(MAIL, Mail, ZVMail, Required);
  ZV_CHILD(PMTINFO, PaymentInfo, ZVPaymentInfo, Version1);
  ZV_ALTERNATIVE(PMTINFO2, PaymentInfo2, ZVPaymentInfo2, PaymentInfo, Version2);
  ZV_TEXT(SRVRTID, ServerTransactionID, 36, Version1);
  ZV_TEXT(SRVRTID2, ServerTransactionID2, 36, Version2);
  ZV_WRITE_ORDER(MAIL, SRVRTID, SRVRTID2, PMTINFO);
  ZV_THEN_MISSING(SRVRTID, SRVRTID2, PMTINFO, PMTINFO2);

  ZVFlag AllRequiredPresent() override;
};

/// PMTMAILRQ: a message from the user about a payment.
class ZVPaymentMailRq : public ZVPaymentMailBase {
  ZV_AGGREGATE(ZVPaymentMailRq, ZVPaymentMailBase, PMTMAILRQ);

  ZVFlag AllRequiredPresent() override { return ZVDataObj::AllRequiredPresent(); }
};

/// PMTMAILRS: a message from the server about a payment.
class ZVPaymentMailRs : public ZVPaymentMailBase {
  ZV_AGGREGATE(ZVPaymentMailRs, ZVPaymentMailBase, PMTMAILRS);

  ZVFlag AllRequiredPresent() override { return ZVDataObj::AllRequiredPresent(); }
};
