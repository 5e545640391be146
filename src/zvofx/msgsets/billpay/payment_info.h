#pragma once

#include <zvofx/core/conversion/checkfree_enumerations.h>
#include <zvofx/msgsets/billpay/invoice.h>
#include <zvofx/msgsets/billpay/payee_list.h>

/// BILLPUBINFO: the presented bill that a payment pays.
class ZVBillPubInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVBillPubInfo, ZVDataObj, BILLPUBINFO);

  ZV_TEXT(BILLID, BillID, 32, Required);
  ZV_TEXT(BILLPUB, BillPub, 32, Required);
  ZV_WRITE_ORDER(BILLPUB, BILLID);
  ZV_DEEP_COPY_TO(virtual);
};

/// PMTINFO: who is paid how much, when, and from which account. The payee is an identifier or an aggregate, never both.
class ZVPaymentInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVPaymentInfo, ZVDataObj, PMTINFO);

  ZV_CHILD(BANKACCTFROM, BankAcctFrom, ZVBankAccount, Required);
  ZV_CHILD(PAYEE, Payee, ZVPayee, Version1);
  ZV_ENTRY(PAYEE2, Version2);
  ZV_CHILD(BANKACCTTO, BankAcctTo, ZVPaymentBankAcctTo);
  ZV_CHILD(EXTDPMT, ExtendedPayment, ZVExtendedPayment);
  ZV_ELEMENT(TRNAMT, TransactionAmount, ZVPosPrecisionInteger, Required);
  ZV_TEXT(PAYEEID, PayeeId, 12, AsPayeeID);
  ZV_TEXT(PAYEELSTID, PayeeListId, 12, AsPayeeID);
  /// The user's account number with the payee.
  ZV_TEXT(PAYACCT, PayAcct, 32, Required);
  ZV_ELEMENT(DTDUE, DateDue, ZVDateTime, Required);
  ZV_TEXT(MEMO, Memo, 255, Version1);
  ZV_ENTRY(MEMO2, Version2);
  ZV_TEXT(BILLREFINFO, BillRefInfo, 80);
  ZV_CHILD(BILLPUBINFO, BillPubInfo, ZVBillPubInfo);
  ZV_WRITE_ORDER(BANKACCTFROM, TRNAMT, PAYEEID, PAYEE, PAYEELSTID, BANKACCTTO, EXTDPMT, PAYACCT, DTDUE, MEMO,
                 BILLREFINFO, BILLPUBINFO);
  ZV_EXACTLY_ONE(PAYEEID, PAYEE, PAYEE2);
  ZV_THEN_MISSING(PAYEEID, PAYEE);
  ZV_DEEP_COPY_TO(virtual);
};

/// PMTINFO2: the payment description of version 2, which is complete with any payee or none. It writes none of the
/// inherited PAYEEID, PAYEELSTID, MEMO and BILLPUBINFO.
class ZVPaymentInfo2 : public ZVPaymentInfo {
  ZV_AGGREGATE(ZVPaymentInfo2, ZVPaymentInfo, PMTINFO2, OwnTable, Version2);

  ZV_TEXT(PMTTYPE, PmtType, 32);
  ZV_ENTRY(BANKACCTFROM, Required);
  /// Give a ZVPayee2 to SetPayee, which holds a ZVPayee unmarked and unwritten, and answers 0.
  ZV_KIND(PAYEE2, Payee, ZVPayee2);
  ZV_ENTRY(BANKACCTTO);
  ZV_ENTRY(EXTDPMT);
  ZV_ENTRY(TRNAMT, Required);
  ZV_TEXT(PAYEEID2, PayeeId2, 36);
  ZV_TEXT(PAYEELSTID2, PayeeListId2, 36);
  ZV_ENTRY(PAYACCT);
  ZV_ENTRY(DTDUE, Required);
  ZV_ELEMENT(DTAVAIL, DtAvail, ZVDateTime);
  /// The Italian code for the reason of a payment.
  ZV_ELEMENT(ITA_CAUSALE, ItaCausale, std::uint16_t);
  ZV_TEXT(PMTFOR, PmtFor, 32);
  ZV_TEXT(BOOKINGTEXT, BookingText, 40);
  ZV_TEXT(MEMO2, Memo2, 390);
  ZV_TEXT(BILLID, BillId, 255);
  ZV_ENTRY(BILLREFINFO);
  ZV_TEXT(CKFR_CATEGORY, CkfrCategory, 40);
  ZV_TEXT(SPNAME, SpName, 32);
  ZV_ELEMENT(CKFR_POSTEDSTATUS, CkfrPostedStatus, ZVCkfrPostedStatusType);
  ZV_ELEMENT(DTPOSTED, DtPosted, ZVDateTime);
  ZV_ELEMENT(CKFR_DTADJDUE, DtAdjDue, ZVDateTime);
  ZV_ELEMENT(CKFR_DTPAID, DtPaid, ZVDateTime);
  ZV_WRITE_ORDER(PMTTYPE, BANKACCTFROM, TRNAMT, PAYEEID2, PAYEE2, PAYEELSTID2, BANKACCTTO, EXTDPMT, PAYACCT, DTDUE,
                 DTAVAIL, ITA_CAUSALE, PMTFOR, BOOKINGTEXT, MEMO2, BILLREFINFO, BILLID, CKFR_CATEGORY, SPNAME,
                 CKFR_POSTEDSTATUS, DTPOSTED, CKFR_DTADJDUE, CKFR_DTPAID);
  ZV_THEN_MISSING(PAYEEID2, PAYEE2);
};

/// PMTPRCSTS: what became of a payment, and when.
class ZVPaymentPrcSts : public ZVDataObj {
  ZV_AGGREGATE(ZVPaymentPrcSts, ZVDataObj, PMTPRCSTS);

  ZV_ELEMENT(PMTPRCCODE, PaymentPrcCode, ZVProcCode, Required);
  ZV_ELEMENT(DTPMTPRC, DtPaymentProc, ZVDateTime, Required);
  ZV_DEEP_COPY_TO(virtual);
};
