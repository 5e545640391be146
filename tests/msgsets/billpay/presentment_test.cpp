/*
 * Tests bill presentment in two ways: the first two tests read a stored response and compare
 * getters with known values, and the rest build aggregates in memory and compare the text that
 * they write. The row tests change one ZVBillDetailRow step by step, so each expectation rests on
 * the calls before it. Return values matter as much as content, since a refused change must leave
 * the row as it was.
 */
#include <support/fixtures.h>
#include <support/log.h>
#include <support/wire.h>
#include <zvofx/msgsets/billpay/presentment_holders.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace zvofx::test;

TEST(Presentment, ReadsTheBillerDirectory) {
  const auto file = ReadResponse("billpay/presentment_v2_response");
  const ZVBillerInfo& biller = *Find<ZVFindBillerRs>(*file, ZVTAG_FINDBILLERRS).GetBillerInfo(0);
  EXPECT_EQ(biller.GetBillPub(), "Paperless");
  EXPECT_EQ(biller.GetBillerId(), "FW-1");
  EXPECT_EQ(biller.GetAcctFormat(), "W-[0-9]+");
  EXPECT_EQ(biller.GetValidate(), "https://water.example/check");
  EXPECT_EQ(biller.GetPaymentInstruments()->GetPaymentInstrument(0)->GetPmtInstrumentType(), ZVPMTINSTYPE_CREDITCARD);
}

TEST(Presentment, ReadsBillsAndTheirDetail) {
  const auto file = ReadResponse("billpay/presentment_v2_response");
  const ZVPresList& bills = *Find<ZVPresListRs>(*file, ZVTAG_PRESLISTRS).GetPresList();
  const ZVPresBillInfo& bill = *bills.GetPresBillInfo(0);
  EXPECT_EQ(bill.GetAmtDue(), "130.5");
  EXPECT_EQ(bill.GetMinAmtDue(), "20");
  EXPECT_EQ(bill.GetPrevBal(), "-12");
  EXPECT_EQ(bill.GetActivity(), "150");
  EXPECT_EQ(bill.GetAcctbal(), "138");
  // The four dates are compared as a chain, so two getters that returned each other's date would
  // break one of the links.
  EXPECT_LT(bill.GetDtOpen(), bill.GetDtClose());
  EXPECT_LT(bill.GetDtClose(), bill.GetDtBill());
  EXPECT_LT(bill.GetDtBill(), bill.GetDtPmtDue());
  EXPECT_FALSE(bill.GetNotifyDesired());
  EXPECT_TRUE(bill.GetDetailAvailable());

  const ZVBillDetailRow& row = *bills.GetPresBillInfo(1)->GetBillDetailTable()->GetBillDetailRow(0);
  EXPECT_EQ(row.GetColumn(1), "14");
  EXPECT_EQ(row.GetNull(0), "1");
}

TEST(BillDetailRow, KeepsTheOrderInWhichEntriesWereAdded) {
  ZVBillDetailRow row(2);
  ParseInto(row, "<N>1<C>a<N>2<N>3<C>b");
  // The index counts entries of one kind, not places in the row. Three nulls were parsed, so index
  // 3 appends, while index 1 below replaces "2" where it stands.
  EXPECT_EQ(row.SetNull(3, "4"), 1);
  EXPECT_EQ(row.SetColumn(2, "c"), 1);
  EXPECT_EQ(row.SetNull(1, "5"), 1);
  EXPECT_EQ(row.SetColumn(0, "d"), 1);
  // With four nulls present, index 9 would leave a gap, so the call returns 0 and "6" appears
  // nowhere in the text.
  EXPECT_EQ(row.SetNull(9, "6"), 0);
  // The target starts with entries in another order, so the assignment has to replace both the
  // values and the order.
  ZVBillDetailRow copy(2);
  ParseInto(copy, "<C>x<C>y<N>7");
  copy = row;
  EXPECT_EQ(Written(copy), "<N>1<C>d<N>5<N>3<C>b<N>4<C>c");

  row.DeleteAllColumn();
  EXPECT_EQ(Written(row), "<N>1<N>5<N>3<N>4");
  row.AppendColumn("e");
  row.AppendNull("8");
  EXPECT_EQ(Written(row), "<N>1<N>5<N>3<N>4<C>e<N>8");

  copy.DeleteAllNull();
  copy.AppendNull("9");
  EXPECT_EQ(Written(copy), "<C>d<C>b<C>c<N>9");
  copy.ClearTag(ZVTAG_C);
  EXPECT_EQ(Written(copy), "<N>9");
}

TEST(BillDetailRow, AnEmptyColumnFailsTheBuild) {
  ZVBillDetailRow row(2);
  // The empty value is accepted here and fails only when the row is written.
  EXPECT_EQ(row.AppendColumn(""), 1);
  row.AppendNull("1");
  EXPECT_EQ(Written(row), "failed: " + std::to_string(ZVBS_EMPTYSTRING));
}

TEST(PresentmentHolder, CopiesItsContentButNeitherWritesNorParsesIt) {
  ZVPresListTrnRq holder(2);
  holder.SetPresListRq(new ZVPresListRq(2));
  holder.GetPresListRq()->SetBillPub("Paperless");
  holder.SetGroupId("G-2");
  ZVPresListTrnRq copy(holder);
  EXPECT_EQ(copy.GetPresListRq()->GetBillPub(), "Paperless");
  EXPECT_EQ(copy.GetGroupId(), "G-2");
  // The copy holds a request and a group id, yet it writes nothing.
  EXPECT_EQ(Written(copy), "");

  ZVPresMailSyncRq sync(2);
  EXPECT_EQ(ParseInto(sync, "<PRESMAILTRNRQ><PRESMAILRQ></PRESMAILRQ></PRESMAILTRNRQ>"), ZVPS_NOTHANDLED);
  // The inner request was not handled, so just the empty wrapper is left to write.
  EXPECT_EQ(Written(sync), "<PRESMAILTRNRQ></PRESMAILTRNRQ>");
}

}  // namespace
