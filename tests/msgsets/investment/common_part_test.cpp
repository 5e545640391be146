/*
 * Checks the link from a common part, such as INVPOS, SECINFO or OO, back to the aggregate that
 * holds it, and the lending of those parts to arrays. GetChildObj gives the owner and GetChildType
 * its tag, and both must be right after parsing, copying and assigning. The Fill methods put
 * pointers to the parts into an array while the list goes on owning them. Two templates run the
 * same checks over several list types, and the allocation count shows whether anything was leaked.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/wire.h>
#include <zvofx/msgsets/investment/open_orders.h>
#include <zvofx/msgsets/investment/positions.h>
#include <zvofx/msgsets/investment/security_list.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zvofx::test;

// The cast is to a reference, so a child that is no common part throws std::bad_cast instead of
// passing unnoticed.
void ExpectOwner(const ZVDataObj* child, const ZVDataObj* owner, ZVTagID tag) {
  const auto& part = dynamic_cast<const ZVCommonPartBase&>(*child);
  EXPECT_EQ(part.GetChildObj(), owner);
  EXPECT_EQ(part.GetChildType(), tag);
}

// Each item's first child must be its common part, and `kinds` must follow the order in which the
// list counts its children, not the order of `content`.
template <class List>
void ExpectEachItemOwnsItsPart(std::string_view content, const Tags& kinds) {
  auto parsed = std::make_unique<List>(std::uint16_t{1});
  ASSERT_EQ(ParseInto(*parsed, content), ZVPS_OK);
  const auto check = [&](const List& list) {
    ASSERT_EQ(ChildTags(list), kinds);
    for (std::uint16_t index = 0; index < kinds.size(); ++index) {
      ExpectOwner(list.GetChild(index)->GetChild(0), list.GetChild(index), kinds[index]);
    }
  };
  check(*parsed);
  const List constructed(*parsed);
  List assigned;
  assigned = *parsed;
  // The source goes before the copies are checked. An owner pointer that had been copied along
  // with the part would now point at freed memory instead of at the item of the copy.
  parsed.reset();
  check(constructed);
  check(assigned);
}

TEST(CommonPartTest, KnowsTheKindThatItWasParsedOrCopiedInto) {
  // OOSWITCHMF is parsed first but expected last, because the list groups its children by kind.
  ExpectEachItemOwnsItsPart<ZVInvOOList>("<OOSWITCHMF><OO></OO></OOSWITCHMF><OOBUYMF><OO></OO></OOBUYMF>",
                                         {ZVTAG_OOBUYMF, ZVTAG_OOSWITCHMF});
  ExpectEachItemOwnsItsPart<ZVInvPosList>("<POSSTOCK><INVPOS></INVPOS></POSSTOCK><POSDEBT><INVPOS></INVPOS></POSDEBT>",
                                          {ZVTAG_POSDEBT, ZVTAG_POSSTOCK});
  ExpectEachItemOwnsItsPart<ZVSecList>("<OPTINFO><SECINFO></SECINFO></OPTINFO><MFINFO><SECINFO></SECINFO></MFINFO>",
                                       {ZVTAG_MFINFO, ZVTAG_OPTINFO});
}

TEST(CommonPartTest, ASetterGivesNoOwnerButACopyOfTheWholeDoes) {
  ZVPosMF position(1);
  position.SetInvPos(new ZVInvPos(1));
  // The setter stores the part without telling it about its holder. The copy constructor below
  // does set the link, and to the new object.
  ExpectOwner(position.GetInvPos(), nullptr, ZVTAG_NONE);

  const ZVPosMF copy(position);
  ExpectOwner(copy.GetInvPos(), &copy, ZVTAG_POSMF);
}

TEST(CommonPartTest, ACopyFromAnotherKindKeepsItsOwnOwnerAndThatOwnersTag) {
  ZVOOBuyStock buy(1);
  ZVOOSellMF sell(1);
  ASSERT_EQ(ParseInto(buy, "<OO><FITID>bought</OO>"), ZVPS_OK);
  ASSERT_EQ(ParseInto(sell, "<OO><FITID>sold</OO>"), ZVPS_OK);

  // Content moves from one kind of order to another, but the target keeps its place: the FITID
  // becomes "bought" while the owner is still `sell`.
  EXPECT_EQ(sell.GetOO()->DeepCopyFrom(buy.GetOO()), 1);
  EXPECT_EQ(sell.GetOO()->GetFITID(), "bought");
  ExpectOwner(sell.GetOO(), &sell, ZVTAG_OOSELLMF);

  // A part copied by itself has no owner, yet it still remembers the tag of the kind that it came
  // from.
  const ZVOO loose(*buy.GetOO());
  ExpectOwner(&loose, nullptr, ZVTAG_OOBUYSTOCK);
}

TEST(CommonPartTest, KindsWithTheSameFieldsAreNotCopiedIntoEachOther) {
  ZVPosDebt debt(1);
  ZVPosOther other(1);
  EXPECT_EQ(debt.DeepCopyFrom(&other), 0);
  EXPECT_EQ(debt.GetType(), ZVTAG_POSDEBT);
}

TEST(CommonPartTest, DeepCopyToGivesTheOwnerAndLeavesItUntouched) {
  ZVStockInfo stock(1);
  ZVOtherInfo other(1);
  ASSERT_EQ(ParseInto(stock, "<SECINFO><TICKER>TERN</SECINFO>"), ZVPS_OK);
  other.SetSecInfo(new ZVSecInfo(1));

  ZVSecInfo* copy = nullptr;
  ASSERT_EQ(ZVSecInfo::DeepCopyTo(stock.GetSecInfo(), &copy, &other), 1);
  EXPECT_EQ(copy->GetTicker(), "TERN");
  ExpectOwner(copy, &other, ZVTAG_OTHERINFO);

  // A null owner argument does not clear the link that the earlier call made.
  EXPECT_EQ(ZVSecInfo::DeepCopyTo(stock.GetSecInfo(), &copy, nullptr), 1);
  ExpectOwner(copy, &other, ZVTAG_OTHERINFO);

  // A null source counts as success and sets the result to null. The SECINFO that `other` holds
  // itself is not affected.
  EXPECT_EQ(ZVSecInfo::DeepCopyTo(nullptr, &copy, &other), 1);
  EXPECT_EQ(copy, nullptr);
  EXPECT_TRUE(other.ValidateTag(ZVTAG_SECINFO));
}

/// An array that gives back what it was lent.
struct Borrower : ZVDynamicArrayDataObj {
  // Runs before the base destructor, so the array is already empty when that destructor comes to
  // its entries.
  ~Borrower() override { ZVDynamicArrayDataObj::Clear(); }

  std::vector<ZVDataObj*> Items() const {
    std::vector<ZVDataObj*> items;
    for (std::uint16_t index = 0; index < Entries(); ++index) items.push_back(Get(index));
    return items;
  }
};

TEST(CommonPartTest, FillingLeavesGapsForEmptySlotsAndDeletesNothing) {
  ZVInvPosList list(1);
  ASSERT_EQ(ParseInto(list, "<POSSTOCK><INVPOS></INVPOS></POSSTOCK><POSSTOCK></POSSTOCK><POSOPT></POSOPT>"), ZVPS_OK);
  // Index 1 is set in an empty list of funds, which leaves slot 0 as a null position.
  list.SetPosMF(1, new ZVPosMF(1));
  list.GetPosMF(1)->SetInvPos(new ZVInvPos(1));
  ZVInvPos* stock = list.GetPosStock(0)->GetInvPos();

  Borrower parts;
  EXPECT_EQ(list.FillInvPosList(parts), 1);
  // The entries are fund 0 (an empty slot), fund 1, the option without a part, and the first
  // stock. The second stock has no part either, but as it comes last it adds no entry.
  EXPECT_EQ(parts.Items(), (std::vector<ZVDataObj*>{nullptr, list.GetPosMF(1)->GetInvPos(), nullptr, stock}));

  list.DeleteAllPosMF();
  // Filling again starts over: without the two funds, four entries shrink to two.
  EXPECT_EQ(list.FillInvPosList(parts), 1);
  EXPECT_EQ(parts.Items(), (std::vector<ZVDataObj*>{nullptr, stock}));
}

/// Fills a plain array from a copy of a list of `content`, deletes through the array in every way that it has, and
/// expects the copy to keep its parts whole, and to delete all that it holds when it goes.
template <class List>
void ExpectTheListToKeepWhatItLends(std::string_view content, ZVFlag (List::*fill)(ZVDynamicArrayDataObj&) const) {
  List parsed(1);
  ASSERT_EQ(ParseInto(parsed, content), ZVPS_OK);
  const std::string written = Written(parsed);
  const Tags kinds = ChildTags(parsed);
  // The array is destroyed after each, whatever it did before.
  const struct {
    const char* name;
    void (*run)(ZVDynamicArrayDataObj& parts);
  } ways[] = {
      {"Set over a part", [](ZVDynamicArrayDataObj& parts) { EXPECT_EQ(parts.Set(0, new ZVDataObj(1)), 1); }},
      {"SetVal over a part", [](ZVDynamicArrayDataObj& parts) { EXPECT_EQ(parts.SetVal(1, ZVDataObj(1)), 1); }},
      {"DeleteAll", [](ZVDynamicArrayDataObj& parts) { parts.DeleteAll(); }},
      {"destroying the array", [](ZVDynamicArrayDataObj& /*parts*/) {}},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    // Counted before the list is copied, so a part that is leaked shows up as a difference once
    // the copy is gone.
    const auto live = LiveAllocations();
    {
      List list(parsed);
      // The pointers are noted before the array is changed, because afterwards it may no longer
      // hold them.
      std::vector<ZVDataObj*> lent;
      {
        ZVDynamicArrayDataObj parts;
        ASSERT_EQ((list.*fill)(parts), 1);
        for (std::uint16_t index = 0; index < parts.Entries(); ++index) lent.push_back(parts.Get(index));
        // The array ends with the enclosing block, so its destructor has also run by the time the
        // list is checked.
        way.run(parts);
      }
      ASSERT_EQ(lent.size(), kinds.size());
      for (std::uint16_t index = 0; index < lent.size(); ++index) {
        EXPECT_EQ(list.GetChild(index)->GetChild(0), lent[index]);
        // Besides being the same object at the same place, the part must still count as held by
        // its list.
        EXPECT_EQ(lent[index]->IsHeld(), 1);
      }
      EXPECT_EQ(Written(list), written);
    }
    EXPECT_EQ(LiveAllocations(), live);
  }
}

TEST(CommonPartTest, AnArrayThatWasLentThePartsLetsGoOfThemWhereItWouldDeleteThem) {
  ExpectTheListToKeepWhatItLends<ZVSecList>(
      "<STOCKINFO><SECINFO><SECNAME>Tern Works<TICKER>TERN</SECINFO></STOCKINFO>"
      "<OPTINFO><SECINFO><SECNAME>Tern call<TICKER>TERNC</SECINFO></OPTINFO>",
      &ZVSecList::FillSecInfoList);
  ExpectTheListToKeepWhatItLends<ZVInvPosList>(
      "<POSSTOCK><INVPOS><UNITS>20<MEMO>shares</INVPOS></POSSTOCK><POSMF><INVPOS><UNITS>7.5<MEMO>fund</INVPOS></POSMF>",
      &ZVInvPosList::FillInvPosList);
}

TEST(CommonPartTest, FillingSaysWhenMemoryRanOut) {
  ZVSecList list(1);
  ASSERT_EQ(ParseInto(list, "<STOCKINFO><SECINFO></SECINFO></STOCKINFO>"), ZVPS_OK);
  Borrower parts;
  {
    // The inner block ends the simulated shortage, so the next fill can show that the same array
    // is still usable after a failure.
    const FailingAllocator failing;
    EXPECT_EQ(list.FillSecInfoList(parts), 0);
  }
  EXPECT_EQ(list.FillSecInfoList(parts), 1);
  EXPECT_EQ(parts.Items(), std::vector<ZVDataObj*>{list.GetStockInfo(0)->GetSecInfo()});
}

}  // namespace
