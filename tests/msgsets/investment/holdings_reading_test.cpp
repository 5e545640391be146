/*
 * Reads stored investment responses and compares the parsed holdings with known values: positions,
 * open orders, security descriptions and a retirement plan. Each test parses its own file, finds
 * an aggregate by its tag and walks down from there through the getters. Amounts go through one
 * helper that compares by value, while names and identifiers are compared as text. The references
 * point into the parsed file, so `file` has to live until the end of the test.
 */
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <zvofx/msgsets/investment/open_orders.h>
#include <zvofx/msgsets/investment/positions.h>
#include <zvofx/msgsets/investment/retirement_plan.h>
#include <zvofx/msgsets/investment/security_list.h>

#include <initializer_list>
#include <utility>

namespace {

using namespace zvofx::test;

// Takes pairs of a parsed amount and the text that it should equal. A failed comparison prints the
// expected text, which tells the entries of one call apart.
void ExpectAmounts(std::initializer_list<std::pair<ZVPrecisionInteger, const char*>> amounts) {
  for (const auto& [amount, expected] : amounts) EXPECT_TRUE(amount == expected) << expected;
}

TEST(ReadingHoldingsTest, Positions) {
  const auto file = ReadResponse("investment/holdings_v2_response");
  const auto& list = Find<ZVInvPosList>(*file, ZVTAG_INVPOSLIST);
  const ZVPosMF& fund = *list.GetPosMF(0);
  const ZVPosStock& stock = *list.GetPosStock(0);
  // The fund's numbers fit together: 12.345678901234 held in street name and 7.654321098766 held
  // by the user make 20 units, and 20 at 2.25 is 45. Twelve decimals would reveal an amount that
  // was rounded on the way in.
  ExpectAmounts({{fund.GetInvPos()->GetUnits(), "20"},
                 {fund.GetInvPos()->GetUnitPrice(), "2.25"},
                 {fund.GetInvPos()->GetMktVal(), "45"},
                 {fund.GetUnitsStreet(), "12.345678901234"},
                 {fund.GetUnitsUser(), "7.654321098766"},
                 {stock.GetUnitsStreet(), "-8"},
                 {stock.GetUnitsUser(), "58"}});
  // The two flags differ in the data, so a getter that read the other's field would fail.
  EXPECT_TRUE(fund.GetReinvDiv());
  EXPECT_FALSE(fund.GetReinvCG());
  EXPECT_EQ(list.GetPosDebt(0)->GetInvPos()->GetMemo2(), "Held to maturity");
}

TEST(ReadingHoldingsTest, OpenOrders) {
  const auto file = ReadResponse("investment/holdings_v1_response");
  const auto& list = Find<ZVInvOOList>(*file, ZVTAG_INVOOLIST);
  const ZVOO& order = *list.GetOOBuyDebt(0)->GetOO();
  ExpectAmounts({{order.GetUnits(), "115"},
                 {order.GetMinUnits(), "20"},
                 {order.GetLimitPrice(), "99.125"},
                 {order.GetStopPrice(), "97.5"}});
  EXPECT_EQ(order.GetFITID(), "ORD-11");
  EXPECT_EQ(order.GetSrvrTID(), "S-881");

  // A switch order names two securities: the one inside its OO and the one that it holds itself.
  // Their identifiers differ in the last digit, 1 against 2, which shows that the getters do not
  // mix them up.
  const ZVOOSwitchMF& exchange = *list.GetOOSwitchMF(0);
  EXPECT_EQ(exchange.GetOO()->GetSecID()->GetUniqueID(), "999000121");
  EXPECT_EQ(exchange.GetSecID()->GetUniqueID(), "999000122");
  EXPECT_EQ(exchange.GetSecID()->GetUniqueIDType(), "CUSIP");
}

TEST(ReadingHoldingsTest, SecurityDescriptions) {
  const auto file = ReadResponse("investment/securities_v1_response");
  const auto& list = Find<ZVSecList>(*file, ZVTAG_SECLIST);
  const ZVDebtInfo& bond = *list.GetDebtInfo(0);
  // The two yields, 4.31 and 4.08, lie close together but differ, so they cannot stand in for each
  // other. The last entry shows that the percentage of a portion may be negative.
  ExpectAmounts({{bond.GetParValue(), "1000"},
                 {bond.GetCouponRt(), "4.25"},
                 {bond.GetCallPrice(), "102"},
                 {bond.GetYieldToCall(), "4.31"},
                 {bond.GetYieldToMat(), "4.08"},
                 {list.GetMFInfo(0)->GetMFYield(), "1.7"},
                 {list.GetMFInfo(0)->GetMFAssetClass()->GetPortion(1)->GetPercent(), "-10"}});
  EXPECT_EQ(bond.GetSecInfo()->GetTicker(), "HBA34");
  EXPECT_EQ(bond.GetSecInfo()->GetFIID(), "F-2290");
  EXPECT_EQ(bond.GetSecInfo()->GetRating(), "AA-");
  // The option's own SECID, as opposed to the one in its SECINFO, refers to the stock that is
  // described in the same list.
  EXPECT_EQ(list.GetOptInfo(0)->GetSecID()->GetUniqueID(),
            list.GetStockInfo(0)->GetSecInfo()->GetSecID()->GetUniqueID());
}

TEST(ReadingHoldingsTest, RetirementAccount) {
  const auto file = ReadResponse("investment/retirement_v1_response");
  const auto& plan = Find<ZVInv401k>(*file, ZVTAG_INV401K);
  // The balances are an aggregate of their own beside the plan, so they are looked up by a
  // separate tag.
  const auto& balance = Find<ZVInv401kBal>(*file, ZVTAG_INV401KBAL);
  const ZVYearToDate& year = *plan.GetInv401kSummary()->GetYearToDate();
  // The seven balances by source run from 9001 to 9007 in the order of the getters, so an
  // exchanged pair shows at once which two were mixed up. Withdrawals are negative, unlike
  // contributions and earnings.
  ExpectAmounts({{plan.GetDeferPctPreTax(), "6"},
                 {plan.GetDeferPctAfterTax(), "2.5"},
                 {plan.GetCurrentVestPct(), "60"},
                 {plan.GetLoanInfo(0)->GetInitialLoanBal(), "9000"},
                 {plan.GetLoanInfo(0)->GetCurrentLoanBal(), "5612.48"},
                 {year.GetContributions()->GetTotal(), "728"},
                 {year.GetWithdrawals()->GetTotal(), "-1372"},
                 {year.GetEarnings()->GetTotal(), "238"},
                 {balance.GetCashBal(), "412.09"},
                 {balance.GetPreTax(), "9001"},
                 {balance.GetAfterTax(), "9002"},
                 {balance.GetMatch(), "9003"},
                 {balance.GetProfitSharing(), "9004"},
                 {balance.GetRollover(), "9005"},
                 {balance.GetOtherVest(), "9006"},
                 {balance.GetOtherNonVest(), "9007"}});
}

}  // namespace
