#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/signon/account.h>

/// The text of a mail: at most 2000 characters, or 10000 of HTML.
class ZVEMailMsgBody : public ZVMultiLenString {
 public:
  static constexpr std::uint16_t kPlainLimit = 2000;
  static constexpr std::uint16_t kHtmlLimit = 10000;

  ZVEMailMsgBody() : ZVMultiLenString(Limit{kPlainLimit}) {}

  /// The limit becomes 10000 if that is the other's, and 2000 otherwise.
  ZVEMailMsgBody& operator=(const ZVString& other) override;
  ZVEMailMsgBody& operator=(const char* text) {
    ZVMultiLenString::operator=(text);
    return *this;
  }

  void SetSpecLength2000() { SetSpecLength(kPlainLimit); }
  void SetSpecLength10000() { SetSpecLength(kHtmlLimit); }
  /// An empty body is not valid. Under the limit of 2000, up to 2160 characters are tolerated, and written whole.
  ZVFlag IsValid() const override;
};

/// MAIL: one message between the user and the institution.
class ZVMail : public ZVDataObj {
  ZV_AGGREGATE(ZVMail, ZVDataObj, MAIL, Required);

  ZV_CUSTOM_ELEMENT(MSGBODY, MessageBody, ZVEMailMsgBody);
  ZV_TEXT(USERID, UserId, 32);
  ZV_ELEMENT(DTCREATED, DateTimeCreated, ZVDateTime);
  ZV_TEXT(FROM, From, 32);
  ZV_TEXT(TO, To, 32);
  ZV_TEXT(SUBJECT, Subject, 60);
  ZV_FLAG(INCIMAGES, IncludeImages);
  ZV_CUSTOM_ELEMENT(USEHTML, UseHTML, zvofx::YesNo);

  /// Stores any text, but answers 0 and marks nothing unless it has 1 to 10000 characters.
  virtual ZVFlag SetMessageBody(const ZVString& text);
  virtual const ZVEMailMsgBody& GetMessageBody() const { return m_MessageBody; }

  /// Settles the limit of the body, and logs a body that is too long. Set the body first: without one, the flag is
  /// stored but not marked, and the answer is 0.
  virtual ZVFlag SetUseHTML(ZVFlag useHtml);
  virtual ZVFlag SetUseHTML(const ZVString& text);
  virtual ZVFlag GetUseHTML() const { return m_UseHTML; }

  /// The body has an end tag in SGML too.
  ZVBuildStatus Build(ZVBuilder* builder) const override;

 private:
  void SettleBodyLimit();
};

/// The base of the transaction bodies that carry one mail.
class ZVMailBase : public ZVTransBase {
  ZV_AGGREGATE(ZVMailBase, ZVTransBase, NONE);

  ZV_CHILD(MAIL, Mail, ZVMail, Required, NullSucceeds);
};

/// MAILRQ: a mail to the institution.
class ZVMailRq : public ZVMailBase {
  ZV_AGGREGATE(ZVMailRq, ZVMailBase, MAILRQ);

  /// These two are only kept, checked and copied for the host, and one met here is passed over with a warning. On the
  /// wire they are transactions of the message set.
  ZV_LIST(CKFR_MAILTRNRQ, CkfrMailTrnRq, ZVCkfrMailTrnRq, Version2, Unparsed, Unwritten);
  ZV_LIST(CKFR_MAILLSTTRNRQ, CkfrMailLstTrnRq, ZVCkfrMailLstTrnRq, Version2, Unparsed, Unwritten);
  ZV_THEN_MISSING_UNTIL_PRESENT(CKFR_MAILTRNRQ, CKFR_MAILLSTTRNRQ);
};

/// MAILRS: a mail from the institution, or the echo of one that it received.
class ZVMailRs : public ZVMailBase {
  ZV_AGGREGATE(ZVMailRs, ZVMailBase, MAILRS);

  /// These two are only kept, checked and copied for the host, and one met here is passed over with a warning. On the
  /// wire they are transactions of the message set.
  ZV_LIST(CKFR_MAILTRNRS, CkfrMailTrnRs, ZVCkfrMailTrnRs, Version2, Unparsed, Unwritten);
  ZV_LIST(CKFR_MAILLSTTRNRS, CkfrMailLstTrnRs, ZVCkfrMailLstTrnRs, Version2, Unparsed, Unwritten);
  ZV_THEN_MISSING_UNTIL_PRESENT(CKFR_MAILTRNRS, CKFR_MAILLSTTRNRS);
};

/// The base of the request for a MIME part and of its response.
class ZVGetMimeBase : public ZVTransBase {
  ZV_AGGREGATE(ZVGetMimeBase, ZVTransBase, NONE);

  ZV_TEXT(URL, URL, 255, Version1, Required);
  ZV_TEXT(URL2, URL2, 1024, Version2, Required);
};

/// GETMIMERQ: asks for a page or an image to which a mail refers.
class ZVGetMimeRq : public ZVGetMimeBase {
  ZV_AGGREGATE(ZVGetMimeRq, ZVGetMimeBase, GETMIMERQ);
};

/// GETMIMERS: names the page or image that follows as a MIME part of the file.
class ZVGetMimeRs : public ZVGetMimeBase {
  ZV_AGGREGATE(ZVGetMimeRs, ZVGetMimeBase, GETMIMERS);
};

/// The base of the mails about one bank or credit-card account.
class ZVBankMailBase : public ZVMailBase {
  ZV_AGGREGATE(ZVBankMailBase, ZVMailBase, NONE, OwnTable);

  ZV_SLOT(BankAccountFrom, ZVBankOrCCAccount, NullSucceeds);
  ZV_KIND(BANKACCTFROM, BankAccountFrom, ZVBankAccount);
  ZV_KIND(CCACCTFROM, BankAccountFrom, ZVCCAccount);
  ZV_ENTRY(MAIL, Required);
  ZV_EXACTLY_ONE(BANKACCTFROM, CCACCTFROM);
  ZV_THEN_MISSING(BANKACCTFROM, CCACCTFROM);
};

/// BANKMAILRQ: a mail to the institution about an account.
class ZVBankMailRq : public ZVBankMailBase {
  ZV_AGGREGATE(ZVBankMailRq, ZVBankMailBase, BANKMAILRQ);
};

/// BANKMAILRS: a mail from the institution about an account.
class ZVBankMailRs : public ZVBankMailBase {
  ZV_AGGREGATE(ZVBankMailRs, ZVBankMailBase, BANKMAILRS);
};

/// The base of the notices about a check or a deposit.
class ZVMailNoticeBase : public ZVTransBase {
  ZV_AGGREGATE(ZVMailNoticeBase, ZVTransBase, NONE);

  ZV_CHILD(BANKACCTFROM, BankAccountFrom, ZVBankAccount, Required, NullSucceeds);
  ZV_CHILD(MAIL, Mail, ZVMail, Required, NullSucceeds);
};

/// CHKMAILRS: a notice about a check, such as that it was returned.
class ZVCheckMailRs : public ZVMailNoticeBase {
  ZV_AGGREGATE(ZVCheckMailRs, ZVMailNoticeBase, CHKMAILRS);

  ZV_TEXT(CHECKNUM, CheckNumber, 12, Required);
  ZV_ELEMENT(TRNAMT, TransactionAmount, ZVPrecisionInteger);
  ZV_ELEMENT(DTUSER, DateTimeUser, ZVDateTime);
  ZV_ELEMENT(FEE, Fee, ZVPrecisionInteger);
};

/// DEPMAILRS: a notice about a deposit, such as that it was returned.
class ZVDepositMailRs : public ZVMailNoticeBase {
  ZV_AGGREGATE(ZVDepositMailRs, ZVMailNoticeBase, DEPMAILRS);

  ZV_ELEMENT(TRNAMT, TransactionAmount, ZVPrecisionInteger, Required);
  ZV_ELEMENT(DTUSER, DateTimeUser, ZVDateTime);
  ZV_ELEMENT(FEE, Fee, ZVPrecisionInteger);
};
