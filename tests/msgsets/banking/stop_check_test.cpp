/*
 * Checks stop-check requests and responses: first the values read from a version 1 request and a
 * version 2 response, then which children and fields make each aggregate complete. The request
 * tests add children one at a time and ask again after each step, so their order matters.
 */
#include <zvofx/msgsets/banking/stop_check.h>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/joined.h>
#include <support/log.h>

namespace zvofx::test {
namespace {

TEST(StopCheck, GettersGiveWhatWasRead) {
  const auto request = ReadRequest("banking/stop_check_v1_request");
  const auto& range = Find<ZVCheckRange>(*request, ZVTAG_CHKRANGE);
  const auto& check = Find<ZVCheckDescription>(*request, ZVTAG_CHKDESC);
  EXPECT_EQ(Joined(range.GetCheckNumberStart(), range.GetCheckNumberEnd(), check.GetName(), check.GetCheckNumber()),
            "1050|1051|Corner Shop|1060");

  const auto file = ReadResponse("banking/stop_check_v2_response");
  const auto& response = Find<ZVStopCheckRs>(*file, ZVTAG_STPCHKRS);
  EXPECT_EQ(Joined(response.GetCurrencyDefault(), response.GetFee(), response.GetFeeMessage()),
            "USD|12.5|One check stopped");
  const ZVStopCheckNumber& result = *response.GetStopCheckNumber(1);
  EXPECT_EQ(Joined(result.GetCheckNumber(), result.GetName(), result.GetCheckError()), "1051|Town Water|Already paid");
  EXPECT_EQ(result.GetStatus(), 101);
}

TEST(StopCheck, RequestNeedsARangeOrADescription) {
  ZVStopCheckRq request(1);
  // Range and description are alternatives, so both are named as long as neither is there.
  EXPECT_EQ(MissingTags(request), (Tags{ZVTAG_BANKACCTFROM, ZVTAG_CHKRANGE, ZVTAG_CHKDESC}));
  request.SetBankAccountFrom(new ZVBankAccount);
  EXPECT_FALSE(request.AllRequiredPresent());
  request.SetCheckRange(new ZVCheckRange);
  EXPECT_TRUE(request.AllRequiredPresent());
  request.SetCheckDescription(new ZVCheckDescription);
  // With both alternatives present the request is incomplete again, though nothing is missing.
  // MissingTags cannot report a surplus; AllRequiredPresent has to be asked as well.
  EXPECT_FALSE(request.AllRequiredPresent());
  EXPECT_EQ(MissingTags(request), Tags{});
}

TEST(StopCheck, ResponseNeedsEveryField) {
  ZVStopCheckRs response(1);
  // Five tags are asked for, among them at least one result, which is held as a child and not as a
  // plain field.
  EXPECT_EQ(MissingTags(response), (Tags{ZVTAG_BANKACCTFROM, ZVTAG_STPCHKNUM, ZVTAG_CURDEF, ZVTAG_FEE, ZVTAG_FEEMSG}));
  response.AppendStopCheckNumber(new ZVStopCheckNumber);
  EXPECT_EQ(ChildTags(response), Tags{ZVTAG_STPCHKNUM});
}

}  // namespace
}  // namespace zvofx::test
