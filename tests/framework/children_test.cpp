#include <gtest/gtest.h>
#include <support/log.h>
#include <support/scoped_factory.h>
#include <support/wire.h>
#include <zvofx/core/runtime/utility.h>
#include <zvofx/framework/define.h>
#include <zvofx/framework/transaction.h>
#include <zvofx/msgsets/banking/statement.h>

#include <memory>

/// A host's own aggregate, whose list stands before its single child.
class ZVTwoLists : public ZVDataObj {
  ZV_AGGREGATE(ZVTwoLists, ZVDataObj, OTHER);

  ZV_LIST(PAYEE, Payee, ZVPayee, Required);
  ZV_CHILD(CURRENCY, Currency, ZVCurrency);
  ZV_CREATE_ON_GET(Currency, ZVCurrency);
  ZV_LIST(INCTRAN, Period, ZVIncTransaction, NoGaps);
};
ZV_DEFINE_BASE(TwoLists);

/// Adds a list to a class that gives its last single child for every index past the count.
class ZVStatementWithPayees : public ZVBankStatementRs {
  ZV_AGGREGATE(ZVStatementWithPayees, ZVBankStatementRs, NONE);

  ZV_LIST(PAYEE, Payee, ZVPayee);
};
ZV_DEFINE_BASE(StatementWithPayees);

namespace zvofx::test {
namespace {

TEST(Children, ASetterReplacesKeepsAndClears) {
  ZVBankStatementTx transaction(1);
  auto* payee = new ZVPayee;
  EXPECT_EQ(transaction.SetPayee(payee), 1);
  transaction.ClearTag(ZVTAG_PAYEE);
  EXPECT_EQ(transaction.SetPayee(payee), 1);
  EXPECT_EQ(transaction.GetPayee(), payee);
  EXPECT_TRUE(transaction.ValidateTag(ZVTAG_PAYEE));
  EXPECT_EQ(TakeLog(), Records{});

  const Record replaced{ZVPW_EXTRAAGG, "", "", ZVTAG_PAYEE, &transaction};
  EXPECT_EQ(transaction.SetPayee(new ZVPayee), 1);
  EXPECT_EQ(transaction.SetPayee(nullptr), 1);
  EXPECT_EQ(TakeLog(), (Records{replaced, replaced}));
  EXPECT_FALSE(transaction.AnyValidPresent());
  EXPECT_EQ(ChildTags(transaction), Tags(3, ZVTAG_NONE));
}

TEST(Children, AChildIsWrittenOnlyWhereItsParentsVersionReadsIt) {
  // A version 2 transaction reads no PAYEE, so it holds one unmarked and leaves it out; in version 1 it is written.
  ZVBankStatementTx transaction(2);
  auto* payee = new ZVPayee;
  EXPECT_EQ(transaction.SetPayee(payee), 0);
  EXPECT_EQ(transaction.GetPayee(), payee);
  EXPECT_FALSE(transaction.ValidateTag(ZVTAG_PAYEE));
  EXPECT_EQ(Written(transaction), "");
  transaction.SetMsgSetVersion(1);
  EXPECT_EQ(Written(transaction), "<PAYEE></PAYEE>");
}

TEST(Children, AnIdBeyondTheDictionaryIsNoTag) {
  // The tag shares its word with two facts, so an id beyond the dictionary must not turn into a tag of it.
  ZVBankStatementRq body(1);
  body.SetType(static_cast<ZVTagID>(0x4000 + ZVTAG_STMTRQ));
  EXPECT_NE(body.GetType(), ZVTAG_STMTRQ);
  const auto wrapper = std::unique_ptr<ZVTransRq>(Typed<ZVTransRq>(ZVTAG_STMTTRNRQ));
  auto* retagged = new ZVBankStatementRq(1);
  ASSERT_EQ(wrapper->SetActualTrans(retagged), 1);
  retagged->SetType(static_cast<ZVTagID>(0x4000 + ZVTAG_STMTRQ));
  EXPECT_EQ(Written(*wrapper), "");
}

TEST(Children, TheMarkFollowsTheHostButAParseLeavesBoth) {
  ZVBankStatementTx transaction(1);
  transaction.SetAccountTo(Typed<ZVBankAccount>(ZVTAG_BANKACCTTO));
  transaction.SetAccountTo(Typed<ZVCCAccount>(ZVTAG_CCACCTTO));
  EXPECT_FALSE(transaction.ValidateTag(ZVTAG_BANKACCTTO));
  EXPECT_TRUE(transaction.ValidateTag(ZVTAG_CCACCTTO));

  EXPECT_EQ(ParseInto(transaction, "<BANKACCTTO><ACCTID>7</BANKACCTTO>"), ZVPS_WARNINGS);
  EXPECT_TRUE(transaction.ValidateTag(ZVTAG_BANKACCTTO) && transaction.ValidateTag(ZVTAG_CCACCTTO));
  EXPECT_EQ(Written(transaction), "<BANKACCTTO><ACCTID>7</BANKACCTTO>");

  transaction.SetAccountTo(nullptr);
  EXPECT_FALSE(transaction.AnyValidPresent());
}

TEST(Children, TheGetterOfADerivedClassGoesByClassNotByTag) {
  ZVBankStatementTx transaction(0xFFFF);
  transaction.SetPayee(Typed<ZVPayee>(ZVTAG_PAYEE2));
  EXPECT_EQ(transaction.GetPayee2(), nullptr);
  transaction.SetPayee2(new ZVPayee2);
  EXPECT_NE(transaction.GetPayee2(), nullptr);
  EXPECT_EQ(transaction.GetPayee(), transaction.GetPayee2());
}

TEST(Children, AChildWithoutATagTakesThatOfItsSlot) {
  ZVTwoLists object(1);
  EXPECT_EQ(object.GetCurrency(0), nullptr);
  ASSERT_NE(object.GetCurrency(1), nullptr);
  object.AppendPayee(Typed<ZVPayee>(ZVTAG_NONE));
  EXPECT_EQ(Written(object), "<PAYEE></PAYEE><CURRENCY></CURRENCY>");

  ZVCCStatementRq request(1);
  EXPECT_EQ(request.SetAccountFrom(Typed<ZVCCAccount>(ZVTAG_NONE)), 1);
  EXPECT_EQ(ChildTags(request), Tags{ZVTAG_CCACCTFROM});
}

TEST(Children, NoRecordOutlivesTheChildThatItNames) {
  ZVBankStatementRs statement(1);
  ParseInto(statement, "<BANKTRANLIST><STMTTRN><TRNTYPE>X</STMTTRN></BANKTRANLIST><BANKTRANLIST></BANKTRANLIST>");
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, "X"},
                                {ZVPW_BADFORMAT, "X", "", ZVTAG_TRNTYPE},
                                {ZVPW_EXTRAAGG, "", "", ZVTAG_BANKTRANLIST, &statement}}));
}

TEST(Children, AFailedCreationLeavesNeitherItemNorMark) {
  ZVTwoLists object(1);
  object.SetCurrency(new ZVCurrency);
  struct : ScopedFactory {
    ZVPayee* NewPayee(std::uint16_t) override { return nullptr; }
    ZVCurrency* NewCurrency(std::uint16_t) override { return nullptr; }
  } factory;
  EXPECT_EQ(ParseInto(object, "<PAYEE></PAYEE>"), ZVPS_NOOBJECT);
  EXPECT_EQ(ParseInto(object, "<CURRENCY></CURRENCY>"), ZVPS_NOOBJECT);
  EXPECT_EQ(ChildTags(object), Tags{ZVTAG_NONE});
  EXPECT_FALSE(object.AnyValidPresent());
}

TEST(ChildLists, KeepGapsAndWriteOnlyItemsOfTheirTag) {
  ZVTwoLists object(1);
  auto* payee = new ZVPayee(1);
  payee->SetName("Ann");
  EXPECT_TRUE(object.SetPayee(2, payee) && object.SetPayee(2, payee) && object.SetPayee(0, new ZVPayee2));
  object.GetPayee(0)->SetType(ZVTAG_PAYEE2);
  EXPECT_EQ(object.AppendPayee(nullptr), 0);
  ZVIncTransaction refused;
  EXPECT_EQ(object.SetPeriod(1, &refused), 0);

  EXPECT_EQ(ChildTags(object), (Tags{ZVTAG_NONE, ZVTAG_PAYEE2, ZVTAG_NONE, ZVTAG_PAYEE}));
  EXPECT_EQ(object.GetPayeeWithTag(ZVTAG_PAYEE, 1), payee);
  EXPECT_EQ(object.GetPayeeWithTag(ZVTAG_PAYEE, 0), nullptr);
  EXPECT_EQ(object.GetNumPayeeWithTag(ZVTAG_PAYEE), 1);
  EXPECT_EQ(Written(object), "<PAYEE><NAME>Ann</PAYEE>");
  EXPECT_EQ(TakeLog(), Records{});

  EXPECT_TRUE(object.AllRequiredPresent());
  object.DeleteAllPayee();
  EXPECT_TRUE(object.ValidateTag(ZVTAG_PAYEE));
  EXPECT_EQ(MissingTags(object), Tags{ZVTAG_PAYEE});
}

TEST(ChildLists, TheCountStopsButTheCheckReachesEveryChild) {
  ZVTwoLists object(2);
  object.SetPayee(40000, Typed<ZVPayee>(ZVTAG_PAYEE));
  object.GetPayee(40000)->SetMsgSetVersion(0);
  for (int count = 0; count < 30000; ++count) object.AppendPeriod(new ZVIncTransaction(count == 29999));
  EXPECT_EQ(object.GetNumberOfChildren(), 65535);

  ZVDataObj* incomplete = &object;
  EXPECT_FALSE(ZVUtility::AllRequiredPresent(&incomplete, nullptr));
  EXPECT_EQ(incomplete, object.GetPeriod(29999));
}

TEST(ChildLists, AnItemThatAFullListCannotTakeEndsTheParse) {
  ZVTwoLists object(1);
  ASSERT_EQ(object.SetPayee(65534, new ZVPayee), 1);
  EXPECT_EQ(ParseInto(object, "<PAYEE></PAYEE>"), ZVPS_NOOBJECT);
  EXPECT_EQ(TakeWarnings(), Warnings{ZVPW_INVALIDAGG});
}

TEST(Children, WhereOnlyHeldOnesCountEachHasAnIndexBelowTheCount) {
  ZVStatementWithPayees statement(1);
  statement.SetAvailableBalance(new ZVAvailableBalance);
  statement.SetAccountFrom(new ZVBankAccount);
  EXPECT_EQ(ChildTags(statement), (Tags{ZVTAG_BANKACCTFROM, ZVTAG_AVAILBAL}));
  EXPECT_EQ(statement.GetChild(9), statement.GetAvailableBalance());
}

}  // namespace
}  // namespace zvofx::test
