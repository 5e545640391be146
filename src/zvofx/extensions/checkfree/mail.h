#pragma once

#include <zvofx/core/conversion/checkfree_enumerations.h>
#include <zvofx/framework/trans_base.h>

// Mail between a subscriber and the service. These transactions travel in the e-mail message set of either version.

/// CKFR.MAILHDR: when a mail was written, by whom, to whom and on what.
class ZVCkfrMailHdr : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrMailHdr, ZVDataObj, CKFR_MAILHDR);

  ZV_ELEMENT(DTCREATED, DtCreated, ZVDateTime, Required);
  ZV_TEXT(USERID, UserId, 32);
  ZV_TEXT(TO, To, 32);
  ZV_TEXT(FROM, From, 32, Required);
  ZV_TEXT(SUBJECT, Subject, 64, Required);
};

/// CKFR.PMTMAIL: the payment that a mail is about, with the charges that it caused and a contact.
class ZVCkfrPmtMail : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrPmtMail, ZVDataObj, CKFR_PMTMAIL);

  /// The server's id of the payment. It has this tag in version 1 too.
  ZV_TEXT(SRVRTID2, SrvrtId2, 32, Required);
  ZV_FLAG(CKFR_FEESWAIVED, CkfrFeesWaived);
  ZV_FLAG(CKFR_FINCHGAPPLIED, CkfrFinChgApplied);
  ZV_ELEMENT(FINCHG, FinChg, ZVPrecisionInteger);
  ZV_FLAG(CKFR_LATEFEEAPPLIED, CkfrLateFeeApplied);
  ZV_ELEMENT(CKFR_LATEFEE, CkfrLateFee, ZVPrecisionInteger);
  ZV_ELEMENT(CKFR_DTCONTACT, DtContact, ZVDateTime);
  ZV_TEXT(NAME, Name, 32);
  ZV_TEXT(DAYPHONE, DayPhone, 32);
};

/// CKFR.MAIL: the content of a mail.
class ZVCkfrMail : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrMail, ZVDataObj, CKFR_MAIL);

  ZV_CHILD(CKFR_PMTMAIL, CkfrPmtMail, ZVCkfrPmtMail);
  /// Unlike that of ZVMail, it has one limit for plain text and HTML, and no end tag in SGML.
  ZV_TEXT(MSGBODY, MsgBody, 10000);
  ZV_FLAG(USEHTML, UseHTML);
  ZV_FLAG(INCIMAGES, IncImages);
};

/// CKFR.MAILSUMMARY: one entry of a list of mails.
class ZVCkfrMailSummary : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrMailSummary, ZVDataObj, CKFR_MAILSUMMARY);

  ZV_CHILD(CKFR_MAILHDR, CkfrMailHdr, ZVCkfrMailHdr, Required);
  ZV_CHILD(CKFR_MAIL, CkfrMail, ZVCkfrMail);
  ZV_TEXT(CKFR_MAILID, CkfrMailId, 32, Required);
  ZV_ELEMENT(CKFR_MAILSTATUS, CkfrMailStatus, ZVCkfrMailStatusType, Required);
  ZV_WRITE_ORDER(CKFR_MAILID, CKFR_MAILSTATUS, CKFR_MAILHDR, CKFR_MAIL);
};

/// The base of the request that sends a mail and of its response.
class ZVCkfrMailBase : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrMailBase, ZVTransBase, NONE, Required);

  ZV_CHILD(CKFR_MAILHDR, CkfrMailHdr, ZVCkfrMailHdr);
  ZV_CHILD(CKFR_MAIL, CkfrMail, ZVCkfrMail);
};

/// CKFR.MAILRQ: sends a mail.
class ZVCkfrMailRq : public ZVCkfrMailBase {
  ZV_AGGREGATE(ZVCkfrMailRq, ZVCkfrMailBase, CKFR_MAILRQ);
};

/// CKFR.MAILRS: the mail that was sent, with the id that the service gave it.
class ZVCkfrMailRs : public ZVCkfrMailBase {
  ZV_AGGREGATE(ZVCkfrMailRs, ZVCkfrMailBase, CKFR_MAILRS);

  ZV_TEXT(CKFR_MAILID, CkfrMailId, 32, Required);
  ZV_WRITE_ORDER(CKFR_MAILID, CKFR_MAILHDR, CKFR_MAIL);
};

/// The base of the request that changes the state of a mail and of its response.
class ZVCkfrMailModBase : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrMailModBase, ZVTransBase, NONE, Required);

  ZV_TEXT(CKFR_MAILID, CkfrMailId, 32);
  ZV_ELEMENT(CKFR_MAILSTATUS, CkfrMailStatus, ZVCkfrMailStatusType);
};

/// CKFR.MAILMODRQ: changes the state of a mail, such as from new to viewed.
class ZVCkfrMailModRq : public ZVCkfrMailModBase {
  ZV_AGGREGATE(ZVCkfrMailModRq, ZVCkfrMailModBase, CKFR_MAILMODRQ);
};

/// CKFR.MAILMODRS: confirms the new state.
class ZVCkfrMailModRs : public ZVCkfrMailModBase {
  ZV_AGGREGATE(ZVCkfrMailModRs, ZVCkfrMailModBase, CKFR_MAILMODRS);
};

/// The base of the request that deletes a mail and of its response.
class ZVCkfrMailDelBase : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrMailDelBase, ZVTransBase, NONE);

  ZV_TEXT(CKFR_MAILID, CkfrMailId, 32, Required);
};

/// CKFR.MAILDELRQ: deletes a mail.
class ZVCkfrMailDelRq : public ZVCkfrMailDelBase {
  ZV_AGGREGATE(ZVCkfrMailDelRq, ZVCkfrMailDelBase, CKFR_MAILDELRQ);
};

/// CKFR.MAILDELRS: confirms the deletion.
class ZVCkfrMailDelRs : public ZVCkfrMailDelBase {
  ZV_AGGREGATE(ZVCkfrMailDelRs, ZVCkfrMailDelBase, CKFR_MAILDELRS);
};

/// CKFR.MAILLSTRQ: asks for the mails with the given id, state or type, or only for their number.
class ZVCkfrMailLstRq : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrMailLstRq, ZVTransBase, CKFR_MAILLSTRQ);

  ZV_TEXT(CKFR_MAILID, CkfrMailId, 32);
  ZV_ELEMENT(CKFR_MAILSTATUS, CkfrMailStatus, ZVCkfrMailStatusType);
  ZV_FLAG(CKFR_INCLUDEMAILDETAIL, CkfrIncludeMailDetail);
  ZV_FLAG(CKFR_COUNTONLY, CkfrCountOnly);
  ZV_ELEMENT(CKFR_MAILTYPE, CkfrMailType, ZVCkfrMailType);
  ZV_FLAG(CKFR_MARKASVIEWED, CkfrMarkAsViewed, Required);
};

/// CKFR.MAILLSTRS: the mails asked for, and how many there are.
class ZVCkfrMailLstRs : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrMailLstRs, ZVTransBase, CKFR_MAILLSTRS);

  ZV_LIST(CKFR_MAILSUMMARY, CkfrMailSummary, ZVCkfrMailSummary);
  ZV_ELEMENT(CKFR_MAILCOUNT, CkfrMailCount, std::int16_t);
  ZV_ELEMENT(CKFR_MAILVIEWEDCOUNT, CkfrMailViewedCount, std::int16_t);
  ZV_WRITE_ORDER(CKFR_MAILCOUNT, CKFR_MAILVIEWEDCOUNT, CKFR_MAILSUMMARY);
};
