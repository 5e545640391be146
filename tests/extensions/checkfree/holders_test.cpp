#include <gtest/gtest.h>
#include <support/wire.h>
#include <zvofx/extensions/checkfree/holders.h>
#include <zvofx/msgsets/banking/mail.h>
#include <zvofx/msgsets/signon/sign_on.h>

namespace zvofx::test {
namespace {

template <class Holder>
void ExpectEmptyOneToMiss(const Tags& missing) {
  Holder holder(2);
  EXPECT_EQ(MissingTags(holder), missing);
  EXPECT_EQ(holder.AllRequiredPresent(), missing.empty()) << "tag " << holder.GetType();
}

TEST(CheckFreeHolders, OnlySomeResponsesNeedABody) {
  ExpectEmptyOneToMiss<ZVCkfrSubscriberTrnRs>({});
  ExpectEmptyOneToMiss<ZVCkfrCoSubscriberTrnRs>({});
  ExpectEmptyOneToMiss<ZVCkfrFindSponsorTrnRs>({});
  ExpectEmptyOneToMiss<ZVCkfrCertInqTrnRs>({});
  ExpectEmptyOneToMiss<ZVCkfrAuthNotifyTrnRs>({});
  ExpectEmptyOneToMiss<ZVCkfrCertTrnRs>({ZVTAG_CKFR_CERTRS});
  ExpectEmptyOneToMiss<ZVCkfrMailLstTrnRs>({ZVTAG_CKFR_MAILLSTRS});
  ExpectEmptyOneToMiss<ZVCkfrGetPressVCOrdersTrnRs>({ZVTAG_CKFR_GETPRESSVCORDERSRS});
  ExpectEmptyOneToMiss<ZVCkfrPresBillersVCTrnRs>({ZVTAG_CKFR_PRESBILLERSVCRS});
  ExpectEmptyOneToMiss<ZVCkfrPacTrnRs>({ZVTAG_CKFR_PACSETRS, ZVTAG_CKFR_PACINQRS});
  ExpectEmptyOneToMiss<ZVCkfrMailTrnRs>({ZVTAG_CKFR_MAILRS, ZVTAG_CKFR_MAILMODRS, ZVTAG_CKFR_MAILDELRS});
}

TEST(CheckFreeHolders, TheMissingAlternativesEndAtTheFirstThatIsPresent) {
  ZVCkfrCoSubscriberTrnRq holder(2);
  EXPECT_EQ(MissingTags(holder), (Tags{ZVTAG_CKFR_COSUBSCRIBERADDRQ, ZVTAG_CKFR_COSUBSCRIBERMODRQ,
                                       ZVTAG_CKFR_COSUBSCRIBERDELRQ, ZVTAG_CKFR_COSUBSCRIBERINQRQ}));
  holder.SetCkfrCoSubscriberDelRq(new ZVCkfrCoSubscriberDelRq(2));
  EXPECT_TRUE(holder.AllRequiredPresent());
  holder.SetCkfrCoSubscriberModRq(new ZVCkfrCoSubscriberModRq(2));
  EXPECT_FALSE(holder.AllRequiredPresent());
  EXPECT_EQ(MissingTags(holder), Tags{ZVTAG_CKFR_COSUBSCRIBERADDRQ});
  EXPECT_EQ(holder.GetFirstMissingRequiredTag(ZVTAG_CKFR_COSUBSCRIBERDELRQ), ZVTAG_CKFR_COSUBSCRIBERINQRQ);
  EXPECT_EQ(Written(holder), "");
}

TEST(CheckFreeHolders, TheSignOnResponseCopiesThemButKeepsThemOffTheWire) {
  auto* certificate = new ZVCkfrCertRs(2);
  certificate->SetCkfrCertificate("abc");
  auto* holder = new ZVCkfrCertTrnRs(2);
  holder->SetCkfrCertRs(certificate);
  ZVSignOnRs signOn(2);
  EXPECT_EQ(signOn.SetCkfrCertTrnRs(holder), 1);
  EXPECT_EQ(signOn.SetCkfrCertInqTrnRs(new ZVCkfrCertInqTrnRs(2)), 1);
  EXPECT_EQ(signOn.SetCkfrAuthNotifyTrnRs(new ZVCkfrAuthNotifyTrnRs(2)), 1);
  EXPECT_EQ(Written(signOn), "");
  EXPECT_EQ(signOn.GetNumberOfChildren(), 2);

  ZVSignOnRs copy;
  ASSERT_TRUE(copy.DeepCopyFrom(&signOn));
  ASSERT_TRUE(copy.GetCkfrCertTrnRs() && copy.GetCkfrCertInqTrnRs() && copy.GetCkfrAuthNotifyTrnRs());
  EXPECT_NE(copy.GetCkfrCertTrnRs(), holder);
  EXPECT_EQ(copy.GetCkfrCertTrnRs()->GetCkfrCertRs()->GetCkfrCertificate().View(), "abc");
  EXPECT_TRUE(copy.ValidateTag(ZVTAG_CKFR_CERTTRNRS));

  EXPECT_EQ(ParseInto(copy, "<CKFR.CERTTRNRS></CKFR.CERTTRNRS>"), ZVPS_WARNINGS);
  EXPECT_EQ(copy.GetCkfrCertTrnRs()->GetCkfrCertRs()->GetCkfrCertificate().View(), "abc");
  EXPECT_EQ(ZVSignOnRs(1).SetCkfrCertTrnRs(new ZVCkfrCertTrnRs(1)), 0);
}

TEST(CheckFreeHolders, AMailListsAndCopiesThemButKeepsThemOffTheWire) {
  ZVMailRq request(2);
  request.SetMail(new ZVMail(2));
  EXPECT_TRUE(request.AllRequiredPresent());
  EXPECT_EQ(MissingTags(request), (Tags{ZVTAG_CKFR_MAILTRNRQ, ZVTAG_CKFR_MAILLSTTRNRQ}));
  EXPECT_EQ(request.AppendCkfrMailTrnRq(new ZVCkfrMailTrnRq(2)), 1);
  EXPECT_EQ(MissingTags(request), Tags{});
  EXPECT_EQ(request.AppendCkfrMailLstTrnRq(new ZVCkfrMailLstTrnRq(2)), 1);
  request.GetCkfrMailTrnRq(0)->SetCkfrMailDelRq(new ZVCkfrMailDelRq(2));

  ZVMailRq copy(request);
  EXPECT_EQ(ChildTags(copy), (Tags{ZVTAG_MAIL, ZVTAG_CKFR_MAILTRNRQ, ZVTAG_CKFR_MAILLSTTRNRQ}));
  EXPECT_TRUE(copy.GetCkfrMailTrnRq(0)->GetCkfrMailDelRq());
  EXPECT_EQ(Written(copy), "<MAIL></MAIL>");

  ZVMailRs response(2);
  EXPECT_EQ(ParseInto(response, "<CKFR.MAILTRNRS></CKFR.MAILTRNRS>"), ZVPS_WARNINGS);
  EXPECT_EQ(MissingTags(response), (Tags{ZVTAG_MAIL, ZVTAG_CKFR_MAILTRNRS, ZVTAG_CKFR_MAILLSTTRNRS}));
}

}  // namespace
}  // namespace zvofx::test
