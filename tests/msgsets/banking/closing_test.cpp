/*
 * Tests the closings of bank and card statements: what their getters return after a file is read,
 * who owns a closing once it is disconnected, what replacing a currency logs, and under which tag
 * the account of a closing request is written.
 */
#include <zvofx/msgsets/banking/closing.h>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/joined.h>
#include <support/log.h>

namespace zvofx::test {
namespace {

// Takes the base class, so one expected string can serve for bank and card closings alike.
std::string CommonPart(const ZVClosingBase& closing) {
  return Joined(closing.GetDateTimeOpen(), closing.GetDateTimeClose(), closing.GetDateTimeNext(),
                closing.GetBalanceOpen(), closing.GetBalanceClose(), closing.GetDateTimePostStart(),
                closing.GetDateTimePostEnd(), closing.GetMarketingInfo());
}

TEST(Closing, GettersGiveWhatWasRead) {
  const auto file = ReadResponse("banking/closing_v1_response");
  const ZVClosing& bank = *Find<ZVStatementEndRs>(*file, ZVTAG_STMTENDRS).GetClosing(0);
  EXPECT_EQ(CommonPart(bank), "20240101|20240131|20240229|100.01|200.02|20240102|20240130|Ask about our rates");
  EXPECT_EQ(Joined(bank.GetFITId(), bank.GetMinimumBalance(), bank.GetDepositAndCredit(), bank.GetCheckAndDebit(),
                   bank.GetTotalFees(), bank.GetTotalInterest()),
            "C-1|3.03|4.04|5.05|6.06|7.07");

  const ZVCCClosing& card = *Find<ZVCCStatementEndRs>(*file, ZVTAG_CCSTMTENDRS).GetCCClosing(0);
  // The bank's values were checked against literals above, so equality is enough to prove the
  // card's.
  EXPECT_EQ(CommonPart(card), CommonPart(bank));
  EXPECT_EQ(Joined(card.GetDateTimePaymentDue(), card.GetMinimumPaymentDue(), card.GetFinanceCharge(),
                   card.GetPaymentAndCredit(), card.GetPurchaseAndAdvance(), card.GetDebitAdjustment(),
                   card.GetCreditLimit()),
            "20240225|13.03|14.04|15.05|16.06|17.07|1800");

  const auto requestFile = ReadRequest("banking/closing_v2_request");
  auto& request = Find<ZVStatementEndRq>(*requestFile, ZVTAG_STMTENDRQ);
  EXPECT_EQ(Joined(request.GetDateTimeStart(), request.GetDateTimeEnd()), "20240101|20240229");
}

TEST(Closing, DisconnectedOneBelongsToTheCaller) {
  const auto file = ReadResponse("banking/closing_v2_response");
  auto& response = Find<ZVStatementEndRs>(*file, ZVTAG_STMTENDRS);
  // The response holds two closings, so index 2 is past the end: the call answers 0 and removes
  // nothing.
  EXPECT_EQ(response.DisconnectClosing(2), 0);
  // The pointer must be fetched before disconnecting, which returns only a flag; afterwards index
  // 0 is the closing C-2.
  const std::unique_ptr<ZVClosing> first(response.GetClosing(0));
  EXPECT_EQ(response.DisconnectClosing(0), 1);
  EXPECT_EQ(ChildTags(response), (Tags{ZVTAG_BANKACCTFROM, ZVTAG_CLOSING}));
  EXPECT_EQ(Joined(first->GetFITId(), response.GetClosing(0)->GetFITId()), "C-1|C-2");
}

TEST(Closing, OnlyThatOfACardLogsAReplacedCurrency) {
  ZVClosing bank(1);
  ZVCCClosing card(1);
  // Each closing appears twice, so its second SetCurrency replaces the first; only the card's
  // replacement leaves a record.
  for (ZVClosingBase* closing : std::initializer_list<ZVClosingBase*>{&bank, &bank, &card, &card}) {
    closing->SetCurrency(new ZVCurrency);
  }
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_EXTRAAGG, "", "", ZVTAG_CURRENCY, &card}}));
}

TEST(Closing, AccountIsWrittenAsFromEvenIfSetBeforeTheVersion) {
  ZVStatementEndRq request;
  // The account is created with the tag BANKACCTTO, yet must come out as BANKACCTFROM both before
  // and after the version is set.
  request.SetAccountFrom(ZVAccount::NewAcctTo(ZVTAG_BANKACCTTO));
  EXPECT_EQ(Written(request), "<BANKACCTFROM></BANKACCTFROM>") << "a request of version 0 writes its children";
  request.SetMsgSetVersion(1);
  EXPECT_EQ(Written(request), "<BANKACCTFROM></BANKACCTFROM>");
}

}  // namespace
}  // namespace zvofx::test
