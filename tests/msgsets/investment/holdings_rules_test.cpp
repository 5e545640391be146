/*
 * Checks the rules that holdings aggregates apply to their content: which fields they require,
 * which values their setters refuse and how they order their children. AllRequiredPresent gives
 * the verdict on an object, and MissingTags names the tags that it lacks. A table-driven helper
 * compares the two for a series of inputs. Other tests look at the log or at the written text,
 * since some bad values are refused when set and others only when the object is built.
 */
#include <gtest/gtest.h>
#include <support/log.h>
#include <support/wire.h>
#include <zvofx/msgsets/investment/open_orders.h>
#include <zvofx/msgsets/investment/positions.h>
#include <zvofx/msgsets/investment/retirement_plan.h>
#include <zvofx/msgsets/investment/security_list.h>

#include <string>

namespace {

using namespace zvofx::test;

const std::string kSecurity = "<SECID><UNIQUEID>999000101<UNIQUEIDTYPE>CUSIP</SECID>";

// One input with its expected verdict and missing tags. The two are separate because a complete
// aggregate may still have missing tags to report.
struct Completeness {
  std::string content;
  bool complete;
  Tags missing;
};

template <class Aggregate>
void ExpectCompleteness(std::initializer_list<Completeness> cases) {
  for (const Completeness& expected : cases) {
    SCOPED_TRACE(expected.content);
    Aggregate aggregate(1);
    // Empty content is not parsed at all, so that case judges a newly made object.
    if (!expected.content.empty()) {
      ASSERT_EQ(ParseInto(aggregate, expected.content), ZVPS_OK);
    }
    EXPECT_EQ(aggregate.AllRequiredPresent(), expected.complete);
    EXPECT_EQ(MissingTags(aggregate), expected.missing);
  }
}

TEST(SecurityRequestTest, NamesItsSecurityInExactlyOneWay) {
  // The three identifiers are alternatives. With none given, all three are reported; with two
  // given, the request is incomplete and the one left over is reported.
  ExpectCompleteness<ZVSecRq>({
      {"", false, {ZVTAG_SECID, ZVTAG_TICKER, ZVTAG_FIID}},
      {kSecurity, true, {}},
      {"<FIID>F-1</FIID>", true, {}},
      {kSecurity + "<TICKER>TERN</TICKER>", false, {ZVTAG_FIID}},
  });
}

TEST(ContributionElectionTest, NeedsAShareAndTakesOneFormForEachSource) {
  // Seven sources with a percentage and an amount each, plus the SECID, make the fifteen tags of
  // the first case. One share from one source is enough to clear the rest. The last case gives
  // both forms for one source, which makes it incomplete although it has a security and a share.
  ExpectCompleteness<ZVContribSecurity>({
      {"",
       false,
       {ZVTAG_SECID, ZVTAG_ROLLOVERCONTRIBPCT, ZVTAG_ROLLOVERCONTRIBAMT, ZVTAG_PRETAXCONTRIBPCT, ZVTAG_PRETAXCONTRIBAMT,
        ZVTAG_AFTERTAXCONTRIBPCT, ZVTAG_AFTERTAXCONTRIBAMT, ZVTAG_MATCHCONTRIBPCT, ZVTAG_MATCHCONTRIBAMT,
        ZVTAG_PROFITSHARINGCONTRIBPCT, ZVTAG_PROFITSHARINGCONTRIBAMT, ZVTAG_OTHERVESTPCT, ZVTAG_OTHERVESTAMT,
        ZVTAG_OTHERNONVESTPCT, ZVTAG_OTHERNONVESTAMT}},
      {"<ROLLOVERCONTRIBPCT>5</ROLLOVERCONTRIBPCT>", false, {ZVTAG_SECID}},
      {kSecurity + "<ROLLOVERCONTRIBPCT>5</ROLLOVERCONTRIBPCT>", true, {}},
      {kSecurity + "<ROLLOVERCONTRIBAMT>5<PRETAXCONTRIBPCT>6</PRETAXCONTRIBPCT>", true, {ZVTAG_ROLLOVERCONTRIBPCT}},
      {kSecurity + "<PRETAXCONTRIBPCT>5<OTHERNONVESTPCT>6<OTHERNONVESTAMT>7</OTHERNONVESTAMT>",
       false,
       {ZVTAG_ROLLOVERCONTRIBPCT, ZVTAG_ROLLOVERCONTRIBAMT}},
  });

  // The reverse of the second case above: a security is present but no share.
  ZVContribSecurity noShare(1);
  noShare.SetSecID(new ZVSecID(1));
  EXPECT_FALSE(noShare.AllRequiredPresent());
}

TEST(HoldingsTest, PricesAndFundUnitsCannotBeNegativeButStockUnitsCan) {
  // The setters return 1 for a value that they took and 0 for one that they refused.
  EXPECT_EQ(ZVInvPos(1).SetUnits("-1"), 1);
  EXPECT_EQ(ZVInvPos(1).SetUnitPrice("-1"), 0);
  EXPECT_EQ(ZVSecInfo(1).SetUnitPrice("-1"), 0);
  EXPECT_EQ(ZVPosMF(1).SetUnitsStreet("-1"), 0);
  EXPECT_EQ(ZVPosMF(1).SetUnitsUser("-1"), 0);
  EXPECT_EQ(ZVPosStock(1).SetUnitsStreet("-1"), 1);
  EXPECT_EQ(ZVPosStock(1).SetUnitsUser("-1"), 1);
}

TEST(HoldingsTest, ACurrencyMadeOnRequestIsWrittenUnderItsTag) {
  ZVInvPos position(1);
  // With 0 the getter only looks and may return null; with 1 it makes the missing child, which the
  // position then holds and writes.
  EXPECT_EQ(position.GetCurrency(0), nullptr);
  position.GetCurrency(1)->SetCurrencySymbol("EUR");
  EXPECT_EQ(Written(position), "<CURRENCY><CURSYM>EUR</CURRENCY>");
}

TEST(HoldingsTest, TheChildrenOfAListFollowAHostsGetters) {
  // A host may override the getters to hide items. Here the first of two purchases is hidden: the
  // count is 1, and index 0 leads to the second one.
  struct WithoutTheFirstPurchase : ZVInvOOList {
    using ZVInvOOList::ZVInvOOList;
    std::uint16_t GetNumOOBuyStock() const override { return 1; }
    ZVOOBuyStock* GetOOBuyStock(std::uint16_t) const override { return ZVInvOOList::GetOOBuyStock(1); }
  } orders(1);
  ASSERT_EQ(ParseInto(orders, "<OOSELLMF></OOSELLMF><OOBUYSTOCK></OOBUYSTOCK><OOBUYSTOCK></OOBUYSTOCK>"), ZVPS_OK);
  EXPECT_EQ(ChildTags(orders), (Tags{ZVTAG_OOBUYSTOCK, ZVTAG_OOSELLMF}));
  // The number given with a tag starts at one, so 2 means the same purchase as index 1.
  EXPECT_EQ(orders.GetChild(0), orders.GetOOBuyStockWithTag(ZVTAG_OOBUYSTOCK, 2));
}

TEST(HoldingsTest, ANegativeValueThatATypedSetterTookIsNotWritten) {
  ZVPosMF fund(1);
  ZVInvPos position(1);
  // The setter that takes a number accepts -1, although the one that takes text refuses "-1". The
  // value is caught when the object is built.
  EXPECT_EQ(fund.SetUnitsStreet(-1), 1);
  EXPECT_EQ(position.SetUnitPrice(-1), 1);
  EXPECT_EQ(Written(fund), "failed: " + std::to_string(ZVBS_BADVALUE));
  EXPECT_EQ(Written(position), Written(fund));
}

TEST(SecurityDescriptionTest, SomeSettersReplaceAChildWithoutAWarning) {
  ZVMFInfo fund(1);
  ZVOtherInfo other(1);
  // The first round fills empty places, so the second is the one that replaces children.
  for (int round = 0; round < 2; ++round) {
    fund.SetSecInfo(new ZVSecInfo(1));
    fund.SetMFAssetClass(new ZVMFAssetClass(1));
    fund.SetFIMFAssetClass(new ZVFIMFAssetClass(1));
    other.SetSecInfo(new ZVSecInfo(1));
  }
  // Four children were replaced, but only the fund's SECINFO left a record.
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_EXTRAAGG, "", "", ZVTAG_SECINFO, &fund}}));
}

TEST(RetirementTest, LettersAreNoAmount) {
  ZVInv401kBal balance(1);
  ZVWithdrawals withdrawals(1);
  // The bad amount costs a warning and its own field; parsing goes on, and the TOTAL after it is
  // kept.
  EXPECT_EQ(ParseInto(balance, "<PRETAX>abc<TOTAL>12.5</TOTAL>"), ZVPS_WARNINGS);
  EXPECT_EQ(TakeLog().back(), (Record{ZVPW_BADFORMAT, "abc", "", ZVTAG_PRETAX, &balance}));
  EXPECT_EQ(Written(balance), "<TOTAL>12.5");

  EXPECT_EQ(withdrawals.SetTotal("abc"), 0);
  EXPECT_EQ(MissingTags(withdrawals), Tags{ZVTAG_TOTAL});
}

TEST(RetirementTest, TheStartOfTheYearNeedsItsYear) { EXPECT_EQ(ZVMatchInfo(1).SetStartOfYear("0101"), 0); }

TEST(RetirementTest, ThePlanCountsItsSingleChildrenBeforeItsLists) {
  ZVInv401k plan(1);
  ASSERT_EQ(ParseInto(plan, "<LOANINFO></LOANINFO><VESTINFO></VESTINFO><INV401KSUMMARY></INV401KSUMMARY>"), ZVPS_OK);
  // The plan has three places for single children, and the two empty ones still count, as
  // ZVTAG_NONE. The lists follow, with VESTINFO before LOANINFO although the input has them the
  // other way round.
  EXPECT_EQ(ChildTags(plan), (Tags{ZVTAG_NONE, ZVTAG_NONE, ZVTAG_INV401KSUMMARY, ZVTAG_VESTINFO, ZVTAG_LOANINFO}));
}

}  // namespace
