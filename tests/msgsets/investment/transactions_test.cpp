/*
 * Checks the getters of investment transactions, balances and mail against a stored response, then
 * the rules for required fields and refused values. The fixture parses the file anew for each test
 * and keeps references into it. Amounts are compared as one line of text, so digits and signs have
 * to match exactly. The later tests work on separate objects, where MissingTags, the collected
 * warnings and the written text show how an aggregate judged its content.
 */
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <zvofx/msgsets/investment/mail.h>
#include <zvofx/msgsets/investment/statement.h>

#include <string>

namespace {

using namespace zvofx::test;

/// The amounts as they are written, separated by blanks.
template <class... Amount>
std::string Amounts(const Amount&... amounts) {
  // Each amount is appended with a blank before it, and the first blank is cut off at the end: 60
  // and 75 give " 60 75" and then "60 75". At least one amount is needed, because substr(1) throws
  // on an empty string.
  std::string all;
  (all.append(" ").append(static_cast<char*>(amounts)), ...);
  return all.substr(1);
}

class InvestmentGetters : public testing::Test {
 protected:
  // The members are initialised from top to bottom, and each one after the first refers into the
  // one before it, so their order must stay.
  std::unique_ptr<ZVFileRs> m_file = ReadResponse("investment/transactions_v1_response");
  ZVInvStmtRs& m_statement = Find<ZVInvStmtRs>(*m_file, ZVTAG_INVSTMTRS);
  ZVInvTranList& m_list = *m_statement.GetInvTranList();
};

TEST_F(InvestmentGetters, OfAPurchaseAndItsLots) {
  const ZVInvBuy& buy = *m_list.GetBuyDebt(0)->GetInvBuy();
  // No two amounts are the same, so a getter that read a neighbour's field would change the line.
  // The total has sixteen digits before the point and twelve after it, more than a double could
  // hold, and the purchase keeps a negative unit price.
  EXPECT_EQ(Amounts(buy.GetUnits(), buy.GetUnitPrice(), buy.GetMarkUp(), buy.GetCommission(), buy.GetTaxes(),
                    buy.GetFees(), buy.GetLoad(), buy.GetTotal(), buy.GetLoanPrincipal(), buy.GetLoanInterest()),
            "100 -98.125 1.1 1.2 1.3 1.4 1.5 -1234567890123456.789012345678 1.6 1.7");
  // The two subaccounts differ on purpose, as do the two currencies below, because each pair has
  // the same type and could be exchanged unnoticed.
  EXPECT_EQ(buy.GetSubAcctSec(), ZVSUBACCT_MARGIN);
  EXPECT_EQ(buy.GetSubAcctFund(), ZVSUBACCT_OTHER);
  EXPECT_EQ(buy.GetCurrency()->GetCurrencySymbol(), "EUR");
  EXPECT_EQ(buy.GetOrigCurrency()->GetCurrencySymbol(), "CAD");

  const ZVInvTran& common = *buy.GetInvTran();
  EXPECT_EQ(common.GetSrvrTID(), "server-1");
  EXPECT_EQ(common.GetReversalFITID(), "reversed-1");
  EXPECT_EQ(common.GetMemo(), "City bond");
  // Trade, settlement and payroll dates are three different days, so each getter has to read its
  // own field.
  EXPECT_EQ(common.GetDtTrade(), ZVDateTime("20240326"));
  EXPECT_EQ(common.GetDtSettle(), ZVDateTime("20240328"));
  EXPECT_EQ(common.GetDtPayroll(), ZVDateTime("20240315"));

  // The lot hangs below the common part of the purchase, not below the purchase itself.
  const ZVVelkLot& lot = *common.GetVelkLotInfo()->GetVelkLot(0);
  EXPECT_EQ(Amounts(lot.GetUnits(), lot.GetOldUnits()), "60 75");
  EXPECT_EQ(lot.GetRelFITID(), "related-lot");
}

TEST_F(InvestmentGetters, OfASale) {
  const ZVInvSell& sell = *m_list.GetSellDebt(0)->GetInvSell();
  // The fractions run from 10.1 to 10.9 and then jump to 11.1, because 10.10 would be the same
  // number as 10.1.
  EXPECT_EQ(Amounts(sell.GetUnits(), sell.GetUnitPrice(), sell.GetMarkDown(), sell.GetCommission(), sell.GetTaxes(),
                    sell.GetFees(), sell.GetLoad(), sell.GetWithholding(), sell.GetTotal(), sell.GetGain(),
                    sell.GetStateWithholding(), sell.GetPenalty()),
            "-50 101.5 10.1 10.2 10.3 10.4 10.5 10.6 10.7 10.8 10.9 11.1");
  EXPECT_EQ(sell.GetSubAcctSec(), ZVSUBACCT_SHORT);
  EXPECT_EQ(sell.GetOrigCurrency()->GetCurrencySymbol(), "CAD");
}

TEST_F(InvestmentGetters, OfTheOtherKinds) {
  const ZVClosureOpt& closure = *m_list.GetClosureOpt(0);
  // In most of these amounts the whole part stands for the kind and the decimal for the field: 2.1
  // and 2.2 belong to the closure, 3.1 and 3.2 to the income. A value from the wrong transaction
  // is thus easy to spot.
  EXPECT_EQ(Amounts(closure.GetUnits(), closure.GetGain()), "2.1 2.2");
  const ZVIncome& income = *m_list.GetIncome(0);
  EXPECT_EQ(Amounts(income.GetTotal(), income.GetWithholding()), "3.1 3.2");
  EXPECT_EQ(income.GetSubAcctFund(), ZVSUBACCT_SHORT);
  EXPECT_EQ(income.GetOrigCurrency()->GetCurrencySymbol(), "CAD");
  const ZVReinvest& reinvest = *m_list.GetReinvest(0);
  EXPECT_EQ(Amounts(reinvest.GetUnits(), reinvest.GetUnitPrice(), reinvest.GetCommission(), reinvest.GetTaxes(),
                    reinvest.GetFees(), reinvest.GetLoad()),
            "8.2 8.3 8.4 8.5 8.6 8.7");
  const ZVSplit& split = *m_list.GetSplit(0);
  // The split has whole numbers of units, 101 before and 151 after, and a ratio of 3 to 2. Only
  // the cash for the fraction follows the pattern of the other kinds.
  EXPECT_EQ(Amounts(split.GetOldUnits(), split.GetNewUnits(), split.GetNumerator(), split.GetDenominator(),
                    split.GetFracCash()),
            "101 151 3 2 13.1");
  EXPECT_EQ(split.GetSubAcctFund(), ZVSUBACCT_SHORT);
  const ZVTransfer& transfer = *m_list.GetTransfer(0);
  // A transfer keeps a negative unit price, which a sale or a reinvestment refuses.
  EXPECT_EQ(Amounts(transfer.GetUnits(), transfer.GetAvgCostBasis(), transfer.GetUnitPrice()), "14.1 14.2 -14.3");
  EXPECT_EQ(m_list.GetInvExpense(0)->GetSubAcctFund(), ZVSUBACCT_MARGIN);
  // The journals are reached through getters of their own and name the subaccount that they lead
  // to.
  EXPECT_EQ(m_list.GetJrnlFund(0)->GetSubAcctTo(), ZVSUBACCT_MARGIN);
  EXPECT_EQ(m_list.GetJrnlSec(0)->GetSubAcctTo(), ZVSUBACCT_SHORT);
  EXPECT_EQ(m_list.GetDtEnd(), ZVDateTime("20240331"));
}

TEST_F(InvestmentGetters, OfTheBalances) {
  const ZVInvBal& balances = *m_statement.GetInvBal();
  EXPECT_EQ(
      Amounts(balances.GetAvailCash(), balances.GetMarginBalance(), balances.GetShortBalance(), balances.GetBuyPower()),
      "16.1 -16.2 16.3 16.4");
  // A named balance sits in a list inside the balances, beside the four fixed amounts.
  const ZVBalance& named = *balances.GetBalList()->GetBalance(0);
  EXPECT_EQ(named.GetName(), "Net worth");
  EXPECT_EQ(named.GetDescription(), "All assets less debts");
  // The currency is the fourth child of a balance, so the index of a child counts more than the
  // currency alone.
  EXPECT_EQ(named.GetChild(3), named.GetCurrency());
}

TEST(InvestmentRequest, TellsItsChoicesApart) {
  ZVInvStmtRq request(1);
  ASSERT_EQ(ParseInto(request, "<INCOO>Y<INCBAL>N<INC401K>N<INC401KBAL>Y"), ZVPS_OK);
  // INC401K and INC401KBAL have opposite values, as do INCOO and INCBAL, so a tag taken for its
  // similar neighbour would give the wrong answer.
  EXPECT_TRUE(request.GetIncOO() && !request.GetIncBal() && !request.GetInc401k() && request.GetInc401kBal());
}

template <class T>
Tags RequiredOf(std::uint16_t version = 1) {
  // Nothing has been set in a new object, so the tags that it misses are the ones that it requires
  // in that version.
  T empty(version);
  return MissingTags(empty);
}

TEST(InvestmentTransactions, NameWhatTheyRequire) {
  // Purchases and sales share this set. The tags are listed in the order in which they are
  // reported.
  const Tags trade{ZVTAG_INVTRAN, ZVTAG_SECID,      ZVTAG_UNITS,      ZVTAG_UNITPRICE,
                   ZVTAG_TOTAL,   ZVTAG_SUBACCTSEC, ZVTAG_SUBACCTFUND};
  EXPECT_EQ(RequiredOf<ZVInvBuy>(), trade);
  EXPECT_EQ(RequiredOf<ZVInvSell>(), trade);
  EXPECT_EQ(RequiredOf<ZVBuyOther>(1), Tags{ZVTAG_INVBUY});
  // The version decides: BUYTYPE is required in version 2 but not in version 1. A sale of the same
  // kind requires no type in version 2 either.
  EXPECT_EQ(RequiredOf<ZVBuyOther>(2), (Tags{ZVTAG_INVBUY, ZVTAG_BUYTYPE}));
  EXPECT_EQ(RequiredOf<ZVSellOther>(2), Tags{ZVTAG_INVSELL});
  EXPECT_EQ(RequiredOf<ZVInvStmtRq>(),
            (Tags{ZVTAG_INVACCTFROM, ZVTAG_INCTRAN, ZVTAG_INCPOS, ZVTAG_INCOO, ZVTAG_INCBAL}));
  EXPECT_EQ(RequiredOf<ZVInvStmtRs>(), (Tags{ZVTAG_CURDEF, ZVTAG_INVACCTFROM, ZVTAG_DTASOF}));
}

TEST(InvestmentTransactions, APurchaseHasAllOfItsLoanOrNone) {
  const auto file = ReadResponse("investment/transactions_v2_response");
  auto& buy = Find<ZVInvBuy>(*file, ZVTAG_INVBUY);
  EXPECT_EQ(MissingTags(buy), Tags{});
  // The purchase in the file has no loan and is complete. Setting one of the three loan fields
  // makes the other two required, so the object stays incomplete until both are there.
  buy.SetLoanPrincipal(5);
  EXPECT_FALSE(buy.AllRequiredPresent());
  EXPECT_EQ(MissingTags(buy), (Tags{ZVTAG_LOANID, ZVTAG_LOANINTEREST}));
  buy.SetLoanId("loan");
  buy.SetLoanInterest(1);
  EXPECT_TRUE(buy.AllRequiredPresent());
}

template <class T>
void ExpectNegativePriceRefused() {
  T transaction(1);
  // The refused price does not wipe out the good one before it: 2 is still written. Negative units
  // are accepted, so the sign matters for the price alone.
  ParseInto(transaction, "<UNITPRICE>2<UNITPRICE>-1.5<UNITS>-3");
  // The parse result is not looked at here; the two warnings show that the price was refused.
  EXPECT_EQ(TakeWarnings(), (Warnings{ZVPW_BADFORMAT, ZVPW_BADFORMAT}));
  EXPECT_EQ(Written(transaction), "<UNITS>-3<UNITPRICE>2");
}

TEST(InvestmentTransactions, SalesAndReinvestmentsRefuseANegativePrice) {
  ExpectNegativePriceRefused<ZVInvSell>();
  ExpectNegativePriceRefused<ZVReinvest>();
}

TEST(InvestmentTransactions, AnOptionSaleStartsNeitherNakedNorCovered) {
  ZVSellOpt sale(1);
  // Setting the starting value again marks the field as set without choosing anything. The build
  // then fails, which shows that the starting value is not one that can be written.
  sale.SetSecured(sale.GetSecured());
  EXPECT_EQ(Written(sale), "failed: " + std::to_string(ZVBS_BADVALUE));
}

TEST(InvestmentTransactions, KindsWithTheSameFieldsAreNotCopiedIntoEachOther) {
  ZVInvExpense expense(1);
  ZVRetOfCap capital(1);
  // Returns 0 and leaves the type alone: the fields may match, but the kind decides.
  EXPECT_EQ(expense.DeepCopyFrom(&capital), 0);
  EXPECT_EQ(expense.GetType(), ZVTAG_INVEXPENSE);
}

TEST(InvestmentMail, ARequestBecomesACopyOfAResponse) {
  const auto file = ReadResponse("investment/mail_v1_response");
  auto& response = Find<ZVInvestmentMailRs>(*file, ZVTAG_INVMAILRS);
  ZVInvestmentMailRq request(1);
  EXPECT_EQ(MissingTags(request), (Tags{ZVTAG_INVACCTFROM, ZVTAG_MAIL}));
  // Here the copy between two types is allowed, unlike the one above. The request takes over the
  // account and the mail but keeps its own tag.
  ASSERT_EQ(request.DeepCopyFrom(&response), 1);
  EXPECT_EQ(request.GetType(), ZVTAG_INVMAILRQ);
  EXPECT_EQ(ChildTags(request), (Tags{ZVTAG_INVACCTFROM, ZVTAG_MAIL}));
  // The texts can be equal because they hold the content without the tag of the aggregate itself.
  EXPECT_EQ(Written(request), Written(response));
}

}  // namespace
