/*
 * Tests the generic view of a transaction list, a flat row of pointers to the INVTRAN part of each
 * transaction that is not a journal. BuildGenericInvTranList makes the view anew from the
 * transactions, so later changes show up only after another build. The view refers to parts that
 * it does not own, which is why it is emptied when transactions are deleted and must not delete
 * entries itself. The last tests cover gaps in the view and the order in which the list is
 * written.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/fixtures.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/msgsets/investment/transaction_list.h>

#include <string>
#include <utility>

namespace {

using namespace zvofx::test;

/// The FITIDs of a new generic view, with "-" for an empty position.
std::string ViewOf(ZVInvTranList& list) {
  // Building here makes the result show the list as it is now, whatever view it had before.
  list.BuildGenericInvTranList();
  std::string ids;
  for (std::uint16_t index = 0; index < list.GetNumGenericInvTran(); ++index) {
    const ZVInvTran* common = list.GetGenericInvTran(index);
    ids.append(index ? " " : "").append(common ? common->GetFITID().View() : "-");
  }
  return ids;
}

/// Expects each INVTRAN of the view to lead to a transaction of its own in `list`, and to know its kind.
void ExpectOwnersIn(ZVInvTranList& list) {
  list.BuildGenericInvTranList();
  ASSERT_EQ(list.GetNumGenericInvTran(), 19);
  for (std::uint16_t index = 0; index < 19; ++index) {
    const ZVInvTran& common = *list.GetGenericInvTran(index);
    // Finding the owner by tag works because the stored file has one transaction of each kind.
    // Each FITID is the name of its kind in small letters, hence the comparison without regard to
    // case.
    EXPECT_EQ(common.GetChildObj(), FindObject(list, common.GetChildType()));
    EXPECT_STRCASEEQ(std::string(zvofx::TagName(common.GetChildType())).c_str(),
                     std::string(common.GetFITID().View()).c_str());
  }
  // The link does not stop at INVTRAN: the INVSELL between the two also knows its transaction.
  EXPECT_EQ(list.GetSellMF(0)->GetInvSell()->GetChildObj(), list.GetSellMF(0));
}

class GenericView : public testing::Test {
 protected:
  // Must be declared before `m_list`, which refers into it and is initialised in the order of
  // declaration.
  std::unique_ptr<ZVFileRs> m_file = ReadResponse("investment/transactions_v1_response");
  ZVInvTranList& m_list = Find<ZVInvTranList>(*m_file, ZVTAG_INVTRANLIST);
};

TEST_F(GenericView, ListsAllButTheJournalsInTheOrderOfWriting) {
  const std::string all =
      "buydebt buymf buyopt buyother buystock closureopt income invexpense margininterest reinvest retofcap "
      "selldebt sellmf sellopt sellother sellstock split transfer invbanktran";
  EXPECT_EQ(ViewOf(m_list), all);
  // The second build must replace the first view and not add to it.
  EXPECT_EQ(ViewOf(m_list), all);
  EXPECT_EQ(m_list.GetNumGenericInvTranWithTag(ZVTAG_INVTRAN), 19);
  // The number given with a tag starts at one, so the seventh entry is the one at index 6.
  EXPECT_EQ(m_list.GetGenericInvTranWithTag(ZVTAG_INVTRAN, 7), m_list.GetIncome(0)->GetInvTran());
  // The 19 transactions in the view and the two journals make 21 children. The view itself adds
  // none.
  EXPECT_EQ(m_list.GetNumberOfChildren(), 21);
}

TEST_F(GenericView, LeadsBackToTheTransactionsOfTheOriginalAndOfACopy) {
  ExpectOwnersIn(m_list);
  ZVInvTranList copy(m_list);
  EXPECT_EQ(copy.GetNumGenericInvTran(), 0);
  // Frees the original, and `m_list` with it, so the owners found afterwards can belong only to
  // the copy.
  m_file.reset();
  ExpectOwnersIn(copy);
}

TEST_F(GenericView, ShowsABankTransactionAsItIsNow) {
  ZVInvBankTran& bank = *m_list.GetInvBankTran(0);
  const std::string written = Written(bank);
  // The const getter only looks. A bank transaction has no INVTRAN of its own until the build
  // makes one from its statement transaction.
  EXPECT_EQ(std::as_const(bank).GetInvTran(), nullptr);
  m_list.BuildGenericInvTranList();
  ZVInvTran* view = bank.GetInvTran();
  EXPECT_EQ(Written(*view), "<FITID>invbanktran<SRVRTID>server-2<DTTRADE>20240330<MEMO>Deposit");
  // The part made for the view is not written, so the text of the bank transaction stays the same.
  EXPECT_EQ(Written(bank), written);

  bank.GetzvBankStatementTx()->SetMemo("Corrected");
  m_list.BuildGenericInvTranList();
  // The second build updates the same object instead of making another, so a pointer from the
  // first build stays good.
  EXPECT_EQ(m_list.GetGenericInvTran(18), view);
  EXPECT_EQ(view->GetMemo(), "Corrected");
}

TEST_F(GenericView, IsEmptiedByWhateverDeletesTransactions) {
  // The count is read without a new build, so it shows what the change did to the existing view.
  const auto sizeAfter = [&](auto change) {
    m_list.BuildGenericInvTranList();
    change();
    return m_list.GetNumGenericInvTran();
  };
  // Appending deletes nothing, so the old view of 19 stays. The next build counts the new split,
  // which is why putting the same income back leaves 20.
  EXPECT_EQ(sizeAfter([&] { m_list.AppendSplit(new ZVSplit); }), 19);
  EXPECT_EQ(sizeAfter([&] { m_list.SetIncome(0, m_list.GetIncome(0)); }), 20);
  EXPECT_EQ(sizeAfter([&] { m_list.SetIncome(0, new ZVIncome); }), 0);
  EXPECT_EQ(sizeAfter([&] { m_list.DeleteAllBuyMF(); }), 0);
  EXPECT_EQ(sizeAfter([&] { m_list = ZVInvTranList(1); }), 0);
}

TEST_F(GenericView, NeverDeletesWhatItRefersTo) {
  // These objects live on the stack, so deleting one through the view would be an error.
  ZVInvTran first, second;
  EXPECT_EQ(m_list.AppendGenericInvTran(&first), 0);
  EXPECT_EQ(m_list.SetGenericInvTran(0, &second), 0);
  EXPECT_EQ(m_list.GetGenericInvTran(0), &second);
  m_list.DeleteAllGenericInvTran();
  EXPECT_EQ(m_list.GetNumGenericInvTran(), 0);

  ZVDynamicArrayDataObj lent;
  lent.Set(0, &first);
  // Slot 19 lies just past the 19 entries that the fill writes, so it must keep what it held. Slot
  // 0 is overwritten without deleting `first`.
  lent.Set(19, &second);
  m_list.FillGenericInvTranList(lent);
  EXPECT_EQ(lent.Get(0), m_list.GetBuyDebt(0)->GetInvBuy()->GetInvTran());
  EXPECT_EQ(lent.Get(19), &second);
  // The array still holds `second`, which its destructor must not get to see.
  lent.Clear();
}

TEST_F(GenericView, KeepsItsPositionsWhenMemoryRunsOut) {
  // Makes the first allocation fail, then the second, and so on, until a build gets through
  // without a failure. Each round starts from a new copy, made before the shortage begins.
  for (std::size_t n = 1;; ++n) {
    ZVInvTranList copy(m_list);
    const FailingAllocator failing(n);
    copy.BuildGenericInvTranList();
    const ZVInvTran* income = copy.GetGenericInvTran(6);
    // A part that could not be stored may be missing, but its place must remain: index 6 holds the
    // income or null, not a neighbour.
    EXPECT_TRUE(!income || income == copy.GetIncome(0)->GetInvTran());
    if (!failing.HasFailed()) break;
  }
}

TEST(TransactionList, LeavesAGapInTheViewForATransactionWithoutACommonPart) {
  ZVInvTranList list(1);
  ASSERT_EQ(ParseInto(list, "<BUYMF></BUYMF><SELLMF></SELLMF><SPLIT><INVTRAN><FITID>a</INVTRAN></SPLIT>"), ZVPS_OK);
  list.SetIncome(1, new ZVIncome);
  list.AppendInvBankTran(new ZVInvBankTran(1));
  // The four gaps are the fund purchase, the empty income slot 0, income 1 and the fund sale. The
  // bank transaction comes last and adds no position until it has a part, after which "b" follows
  // "a".
  EXPECT_EQ(ViewOf(list), "- - - - a");

  auto* view = new ZVInvTran(1);
  view->SetFITID("b");
  EXPECT_EQ(list.GetInvBankTran(0)->SetInvTran(view), 0);
  EXPECT_EQ(ViewOf(list), "- - - - a b");
}

TEST(TransactionList, IsWrittenGroupedByKind) {
  ZVInvTranList list(1);
  ASSERT_EQ(
      ParseInto(list, "<INCOME><TOTAL>1</INCOME><BUYDEBT></BUYDEBT><BUYSTOCK></BUYSTOCK><INCOME><TOTAL>2</INCOME>"),
      ZVPS_OK);
  EXPECT_EQ(Written(list),
            "<BUYDEBT></BUYDEBT><BUYSTOCK></BUYSTOCK><INCOME><TOTAL>1</INCOME><INCOME><TOTAL>2</INCOME>");
  // The order of the children is not quite the order of writing: BUYSTOCK comes before BUYDEBT
  // here and after it in the text.
  EXPECT_EQ(ChildTags(list), (Tags{ZVTAG_BUYSTOCK, ZVTAG_BUYDEBT, ZVTAG_INCOME, ZVTAG_INCOME}));
}

}  // namespace
