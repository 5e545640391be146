/*
 * Keeps the length limit of a mail's text in step with its HTML flag, and writes the mail's fields
 * in a fixed order. Both the text and the flag are stored before SettleBodyLimit runs, so the
 * limit follows the newest values. Each setter then decides whether its tag is marked.
 */
#include <zvofx/msgsets/banking/mail.h>

#include <zvofx/core/conversion/data_conversion.h>
#include <zvofx/framework/define.h>

ZV_DEFINE(Mail);
ZV_DEFINE_BASE(MailBase);
ZV_DEFINE(MailRq);
ZV_DEFINE(MailRs);
ZV_DEFINE_BASE(GetMimeBase);
ZV_DEFINE(GetMimeRq);
ZV_DEFINE(GetMimeRs);
ZV_DEFINE_BASE(BankMailBase);
ZV_DEFINE(BankMailRq);
ZV_DEFINE(BankMailRs);
ZV_DEFINE_BASE(MailNoticeBase);
ZV_DEFINE(CheckMailRs);
ZV_DEFINE(DepositMailRs);

ZVEMailMsgBody& ZVEMailMsgBody::operator=(const ZVString& other) {
  SetSpecLength(other.SpecLength() == kHtmlLimit ? kHtmlLimit : kPlainLimit);
  ZVMultiLenString::operator=(other);
  return *this;
}

ZVFlag ZVEMailMsgBody::IsValid() const {
  constexpr std::uint16_t kToleratedPlainLength = 2160;
  // The tolerance holds for plain text only: 2100 characters pass under the limit of 2000, but
  // 10001 fail under 10000.
  return !IsEmpty() && GetStrLength() <= (SpecLength() == kPlainLimit ? kToleratedPlainLength : SpecLength());
}

ZVFlag ZVMail::SetMessageBody(const ZVString& text) {
  m_MessageBody = text;
  // The assignment took its limit from the source text, so the flag has to settle it again.
  SettleBodyLimit();
  const std::uint16_t length = m_MessageBody.GetStrLength();
  return length > 0 && length <= ZVEMailMsgBody::kHtmlLimit && SetTag(ZVTAG_MSGBODY);
}

ZVFlag ZVMail::SetUseHTML(ZVFlag useHtml) {
  m_UseHTML = useHtml;
  SettleBodyLimit();
  if (m_MessageBody.IsEmpty()) {
    zvofx::WarnAbout(ZVPW_BADFORMAT, ZVTAG_MSGBODY, m_MessageBody, this);
    return 0;
  }
  if (m_MessageBody.ExceedsSpecLength()) zvofx::WarnAbout(ZVPW_TOOLONG, ZVTAG_MSGBODY, m_MessageBody, this);
  return SetTag(ZVTAG_USEHTML);
}

ZVFlag ZVMail::SetUseHTML(const ZVString& text) {
  if (ZVFlag useHtml = 0; ZVDataConversion::StringToBoolean(text, useHtml)) return SetUseHTML(useHtml);
  zvofx::WarnAbout(ZVPW_BADFORMAT, ZVTAG_USEHTML, text, this);
  return 0;
}

void ZVMail::SettleBodyLimit() {
  m_MessageBody.SetSpecLength(m_UseHTML ? ZVEMailMsgBody::kHtmlLimit : ZVEMailMsgBody::kPlainLimit);
}

ZVBuildStatus ZVMail::Build(ZVBuilder* builder) const {
  ZVBuildStatus status =
      BuildFields(builder, {ZVTAG_USERID, ZVTAG_DTCREATED, ZVTAG_FROM, ZVTAG_TO, ZVTAG_SUBJECT, ZVTAG_MSGBODY});
  // A builder that ends elements itself gets no second end tag. The tag must directly follow the
  // text, which is why the fields are written in two runs.
  if (status == ZVBS_OK && ValidateTag(ZVTAG_MSGBODY) && !builder->IsElemEndTags()) {
    status = builder->AddTagEnd(ZVTAG_MSGBODY);
  }
  return status != ZVBS_OK ? status : BuildFields(builder, {ZVTAG_INCIMAGES, ZVTAG_USEHTML});
}
