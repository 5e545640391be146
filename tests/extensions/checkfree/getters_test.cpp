// A round trip cannot tell whether two fields of one type have swapped their accessors. These tests can.

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <zvofx/extensions/checkfree/holders.h>

#include <string>

namespace zvofx::test {
namespace {

/// The texts, separated by "|".
template <class... Rest>
std::string Joined(const ZVString& first, const Rest&... rest) {
  return (std::string(first.View()) + ... + ('|' + std::string(rest.View())));
}

TEST(CheckFreeGetters, Subscriber) {
  const auto file = ReadRequest("checkfree/enrollment_v2_request");
  const auto& info = *Find<ZVCkfrSubscriberAddRq>(*file, ZVTAG_CKFR_SUBSCRIBERADDRQ).GetCkfrSubscriberInfo();
  EXPECT_EQ(Joined(info.GetCkfrSubscriberType(), info.GetCkfrBusinessName(), info.GetCkfrSbsrNamePrefix(),
                   info.GetFirstName(), info.GetMiddleName(), info.GetLastName(), info.GetCkfrNickName()),
            "B|Okoro Joinery|Dr|Marta|Ines|Okoro|Mo");
  EXPECT_EQ(Joined(info.GetTaxId(), info.GetSecurityName(), info.GetUserPass(), info.GetCkfrExtUserId()),
            "000-11-2222|Lindqvist|larch-42|ext-77");
  EXPECT_EQ(Joined(info.GetAddr1(), info.GetAddr2(), info.GetAddr3(), info.GetCity(), info.GetState(),
                   info.GetPostalCode(), info.GetCountryCode()),
            "4 Mill Row|Unit 2|Rear door|Fernhill|OR|97001|USA");
  EXPECT_EQ(Joined(info.GetDayPhone(), info.GetEvePhone(), info.GetFaxPhone(), info.GetEmail()),
            "555-0101|555-0102|555-0103|marta@example.com");
  EXPECT_EQ(Joined(info.GetCkfrEnrlFormCode(), info.GetCkfrSbsrCat(), info.GetCkfrBillingClass(),
                   info.GetCkfrFulFillmentCode(), info.GetCkfrEnrlMrktSrcCode()),
            "W1|Trade|B2|KIT-3|SPRING");
  EXPECT_EQ(info.GetCkfrTimeZone(), -5);
  EXPECT_FALSE(info.GetCkfrEmployeeInd());
  EXPECT_TRUE(info.GetCkfrSolicitationFlag());

  const auto& co = Find<ZVCkfrCoSubscriberInfo>(*file, ZVTAG_CKFR_COSUBSCRIBERINFO);
  EXPECT_EQ(Joined(co.GetFirstName(), co.GetMiddleName(), co.GetLastName(), co.GetTaxId(), co.GetSecurityName()),
            "Tomas|Ade|Okoro|000-33-4444|Brandt");
  EXPECT_EQ(Joined(co.GetDayPhone(), co.GetEvePhone(), co.GetFaxPhone(), co.GetEmail()),
            "555-0111|555-0112|555-0113|tomas@example.com");
}

TEST(CheckFreeGetters, SponsorsAndNotices) {
  const auto enrollment = ReadResponse("checkfree/enrollment_v2_response");
  const auto& sponsor = *Find<ZVCkfrFindSponsorRs>(*enrollment, ZVTAG_CKFR_FINDSPONSORRS).GetCkfrSponsorInfo(1);
  EXPECT_EQ(Joined(sponsor.GetFid(), sponsor.GetCkfrOnLineName(), sponsor.GetCkfrSponsorInfoUrl()),
            "3102|Weir Direct|https://weir.example/pay");

  const auto certificates = ReadResponse("checkfree/certificates_v1_response");
  const auto& notice = Find<ZVCkfrAuthNotifyRs>(*certificates, ZVTAG_CKFR_AUTHNOTIFYRS);
  EXPECT_EQ(Joined(notice.GetFid(), notice.GetUserId(), notice.GetCkfrImageUrl()),
            "3101|marta|https://fernhill.example/seal.png");
  EXPECT_EQ(notice.GetCkfrAuth(), ZVCKFRAUTH_VOUCHER);
  EXPECT_EQ(notice.GetCkfrAuthErr(), ZVCKFRAUTHERR_CONTENTINVALID);
}

TEST(CheckFreeGetters, Mail) {
  const auto request = ReadRequest("checkfree/mail_v1_request");
  const auto& send = Find<ZVCkfrMailRq>(*request, ZVTAG_CKFR_MAILRQ);
  const auto& header = *send.GetCkfrMailHdr();
  EXPECT_EQ(Joined(header.GetUserId(), header.GetTo(), header.GetFrom(), header.GetSubject()),
            "marta|Customer care|Marta Okoro|Late payment");
  EXPECT_FALSE(send.GetCkfrMail()->GetUseHTML());
  EXPECT_TRUE(send.GetCkfrMail()->GetIncImages());

  const auto& payment = *send.GetCkfrMail()->GetCkfrPmtMail();
  EXPECT_EQ(Joined(payment.GetSrvrtId2(), payment.GetName(), payment.GetDayPhone()), "PMT-31|Ida Marsh|555-0150");
  EXPECT_FALSE(payment.GetCkfrFeesWaived());
  EXPECT_TRUE(payment.GetCkfrFinChgApplied());
  EXPECT_FALSE(payment.GetCkfrLateFeeApplied());
  EXPECT_TRUE(payment.GetCkfrLateFee() == ZVPrecisionInteger(15));

  const auto& selection = Find<ZVCkfrMailLstRq>(*request, ZVTAG_CKFR_MAILLSTRQ);
  EXPECT_TRUE(selection.GetCkfrIncludeMailDetail());
  EXPECT_FALSE(selection.GetCkfrCountOnly());
  EXPECT_TRUE(selection.GetCkfrMarkAsViewed());

  const auto response = ReadResponse("checkfree/mail_v2_response");
  const auto& list = Find<ZVCkfrMailLstRs>(*response, ZVTAG_CKFR_MAILLSTRS);
  EXPECT_EQ(list.GetCkfrMailCount(), 2);
  EXPECT_EQ(list.GetCkfrMailViewedCount(), 1);
}

TEST(CheckFreeGetters, ServiceOrder) {
  const auto file = ReadRequest("checkfree/service_orders_v2_request");
  const auto& order = *Find<ZVCkfrPresBillerSvcRq>(*file, ZVTAG_CKFR_PRESBILLERSVCRQ).GetCkfrPressVCOrderInfo();
  EXPECT_EQ(Joined(order.GetSrvrtId2(), order.GetFid()), "O-1|3101");

  const auto& account = *order.GetCkfrPressVCConf()->GetCkfrPresAcctTo();
  EXPECT_EQ(Joined(account.GetBillPub(), account.GetBillerId(), account.GetCkfrBillerAcctId(),
                   account.GetCkfrRemitAcctId(), account.GetAcctId()),
            "Valley Bills|B-12|BA-5|RA-6|W-7");
  EXPECT_EQ(Joined(account.GetUserId(), account.GetSpName(), account.GetPayeeListId2(), account.GetPayAcct()),
            "marta|Valley Pay|L-8|P-9");

  const auto& holder = *account.GetCkfrPresNameAddress();
  EXPECT_EQ(
      Joined(holder.GetCkfrBusNameAcctHeld(), holder.GetFirstName(), holder.GetMiddleName(), holder.GetLastName()),
      "Okoro Joinery|Marta|Ines|Okoro");
  EXPECT_EQ(Joined(holder.GetAddr1(), holder.GetAddr2(), holder.GetAddr3(), holder.GetCity(), holder.GetState(),
                   holder.GetPostalCode(), holder.GetCountryCode()),
            "4 Mill Row|Unit 2|Rear door|Fernhill|OR|97001|USA");
  EXPECT_EQ(Joined(holder.GetDayPhone(), holder.GetEvePhone(), holder.GetEmail()),
            "555-0101|555-0102|marta@example.com");
}

}  // namespace
}  // namespace zvofx::test
