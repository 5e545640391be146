/*
 * Checks which tag a child gets when a setter puts it into a slot or list, and what becomes of a
 * child that does not belong there. Two tests walk the rows of the schema tables, so they cover
 * each child place that ForEachChildRow visits; two more use the classes' own setters on chosen
 * cases. The common rule is that a fitting child is retagged and marked, while an unfitting one is
 * held by its owner, keeps its tag, and is neither marked nor written. Ownership passes in both
 * cases, so a child that is not held afterwards counts as a failure.
 */
#include <gtest/gtest.h>
#include <support/classes.h>
#include <support/log.h>
#include <support/setters.h>
#include <support/wire.h>
#include <zvofx/zvofx.h>

#include <algorithm>
#include <memory>
#include <string>

namespace zvofx::test {
namespace {

/// A tag that no aggregate holds.
constexpr ZVTagID kStray = ZVTAG_CKFR_EXTBANKACCTTO;

// One field may have several rows, one for each tag it takes, so a tag belongs to the place if it
// stands in a row with the same field number.
bool IsTagOfField(const Table& table, const Row& row, ZVTagID tag) {
  return std::ranges::any_of(table.rows,
                             [&](const Row& other) { return other.field == row.field && other.tag == tag; });
}

/// Gives a new child of the row's class, tagged as no field wants it, to the field of the row, as a setter of the row's
/// own tag does, or for a ZV_KIND tag as a setter of the whole field does.
ZVFlag GiveStrayChild(ZVDataObj& owner, const Row& row) {
  const Table& table = owner.GetSchema().table;
  const Field& field = table.fields[row.field];
  ZVDataObj* child = row.create();
  child->SetType(kStray);
  // ZVTAG_NONE means that the caller names no tag and leaves the choice to the field, which then
  // goes by the child.
  const ZVTagID named = row.byKind ? ZVTAG_NONE : row.tag;
  // A list takes the child at the index equal to its number of entries, which appends it. On a new
  // owner that is index 0, where the test below looks for it.
  const ZVFlag answer = row.kind == Field::Kind::kChild
                            ? SetChild(owner, named, SlotOf(owner, field), child)
                            : SetItem(owner, named, ListOf(owner, field), ListOf(owner, field).Entries(), child);
  // A child that the setter did not take still belongs to this function, which has to delete it
  // here. The caller sees an empty place afterwards and fails on that.
  if (!child->IsHeld()) delete child;
  return answer;
}

TEST(ChildTags, EveryChildThatASetterTakesIsWrittenUnderATagOfItsPlace) {
  const int checked =
      ForEachChildRow([](const FactoryClass& of, std::uint16_t version, const Table& table, const Row& row) {
        const std::unique_ptr<ZVDataObj> owner(of.create(version)), reread(of.create(version));
        GiveStrayChild(*owner, row);
        // The child is fetched from the owner rather than from the helper, so a null pointer here
        // shows that the setter did not keep it.
        const ZVDataObj* given = row.kind == Field::Kind::kChild ? SlotOf(*owner, table.fields[row.field]).get()
                                                                 : ListOf(*owner, table.fields[row.field]).Get(0);
        ASSERT_NE(given, nullptr);
        EXPECT_TRUE(IsTagOfField(table, row, given->GetType())) << TagName(given->GetType());

        const std::string written = Written(*owner);
        ClearLog();
        // Reading the text into a second object of the same class and version and writing it again
        // shows that the chosen tag is one the parser accepts in this place, not merely one the
        // table lists.
        EXPECT_EQ(ParseInto(*reread, written), ZVPS_OK) << written;
        EXPECT_EQ(Written(*reread), written);
      });
  // A walk that visited few rows or none would otherwise pass without having tested much.
  EXPECT_GT(checked, 1000);
}

/// An object of a class that the field of the row takes under none of its tags.
ZVDataObj* NewStranger(const Table& table, const Row& row) {
  const auto takes = [&](const Schema& schema) {
    return std::ranges::any_of(table.rows, [&](const Row& other) {
      return other.field == row.field && other.schema && schema.IsA(other.schema());
    });
  };
  if (!takes(ZVStatus::kSchema)) return new ZVStatus(1);
  return new ZVCurrency(1);
}

TEST(ChildTags, EveryPlaceHoldsAChildOfAClassThatItDoesNotTakeUnmarkedAndUnwritten) {
  const int checked =
      ForEachChildRow([](const FactoryClass& of, std::uint16_t version, const Table& table, const Row& row) {
        const std::unique_ptr<ZVDataObj> owner(of.create(version));
        // The text of the untouched owner is the yardstick, because a new object need not write an
        // empty text.
        const std::string empty = Written(*owner);
        const Field& field = table.fields[row.field];
        ZVDataObj* stranger = NewStranger(table, row);
        const ZVTagID before = stranger->GetType();
        const ZVTagID named = row.byKind ? ZVTAG_NONE : row.tag;
        const ZVFlag answer = row.kind == Field::Kind::kChild
                                  ? SetChild(*owner, named, SlotOf(*owner, field), stranger)
                                  : SetItem(*owner, named, ListOf(*owner, field), 0, stranger);
        // An answer of 0 does not mean that the child was handed back: the owner keeps it all the
        // same.
        EXPECT_EQ(answer, 0);
        // The owner deletes it, or the sanitizer reports a leak.
        if (!stranger->IsHeld()) {
          ADD_FAILURE() << "left to the caller";
          delete stranger;
          // This leaves the check of the current row alone, and it must, because the lines below
          // would read the deleted object.
          return;
        }
        EXPECT_EQ(stranger->GetType(), before);
        EXPECT_FALSE(owner->AnyValidPresent());
        EXPECT_EQ(Written(*owner), empty);
      });
  EXPECT_GT(checked, 1000);
}

/// A class's own setter, given a child that is tagged for another place.
struct Setter {
  std::string name;
  std::function<ZVDataObj*()> newOwner;
  std::function<ZVDataObj*()> newChild;
  AnySetter set;
  /// 0 when the place does not take the child.
  ZVTagID given;
};

TEST(ChildTags, EachSetterGivesATagOfItsPlaceOrHoldsTheChildUnwritten) {
  // Gives a function that makes an action with the chosen tag. It serves as owner in one row and
  // as child in another.
  const auto action = [](ZVTagID tag) { return [tag] { return Typed<ZVAction>(tag); }; };
  // Most children carry a wrong tag on purpose, or none that was set here. In the first row a
  // ZVCurrency tagged CURRENCY goes through SetOrigCurrency and must come out as ORIGCURRENCY. The
  // rows that expect a tag stand before those that expect none: the latter skip the look at the
  // log, so a record they leave would spoil an accepted row that came after them.
  const Setter setters[] = {
      {"INVSELL", [] { return new ZVInvSell(1); }, [] { return Typed<ZVCurrency>(ZVTAG_CURRENCY); },
       Through(&ZVInvSell::SetOrigCurrency), ZVTAG_ORIGCURRENCY},
      {"INVSTMTRQ", [] { return new ZVInvStmtRq(1); }, [] { return Typed<ZVInvAcctFrom>(ZVTAG_INVACCTTO); },
       Through(&ZVInvStmtRq::SetInvAcctFrom), ZVTAG_INVACCTFROM},
      {"PMTINFO", [] { return new ZVPaymentInfo(1); }, [] { return Typed<ZVBankAccount>(ZVTAG_BANKACCTTO); },
       Through(&ZVPaymentInfo::SetBankAcctFrom), ZVTAG_BANKACCTFROM},
      {"PRESBILLINFO", [] { return new ZVPresBillInfo(1); }, [] { return Typed<ZVPresAcct>(ZVTAG_PRESACCTTO); },
       Through(&ZVPresBillInfo::SetPresAcctFrom), ZVTAG_PRESACCTFROM},
      {"STMTTRN account", [] { return new ZVBankStatementTx(1); }, [] { return new ZVBankAccount(1); },
       Through(&ZVBankStatementTx::SetAccountTo), ZVTAG_BANKACCTTO},
      {"STMTTRN currency", [] { return new ZVBankStatementTx(1); },
       [] { return Typed<ZVCurrency>(ZVTAG_ORIGCURRENCY); }, Through(&ZVBankStatementTx::SetCurrency),
       ZVTAG_ORIGCURRENCY},
      {"CLOSING currency", [] { return new ZVClosing(1); }, [] { return Typed<ZVCurrency>(ZVTAG_ORIGCURRENCY); },
       Through(&ZVClosing::SetCurrency), ZVTAG_ORIGCURRENCY},
      {"ENROLLRQ", [] { return new ZVEnrollRq(1); }, [] { return Typed<ZVInvAcctFrom>(ZVTAG_INVACCTTO); },
       Through(&ZVEnrollRq::SetAccountFrom), ZVTAG_INVACCTFROM},
      {"XFERINFO", [] { return new ZVXferInfo(1); }, [] { return new ZVCCAccount(1); },
       Through<ZVXferInfo, const ZVCCAccount>(&ZVXferInfo::SetAccountTo), ZVTAG_CCACCTTO},
      {"SVCCHG", action(ZVTAG_SVCCHG), [] { return new ZVBankAccount(1); }, Through(&ZVAction::SetAccountTo),
       ZVTAG_BANKACCTTO},
      {"ACCTRQ", [] { return new ZVAccountServiceRq(1); }, action(ZVTAG_BANKACCTFROM),
       Through(&ZVAccountServiceRq::SetAction), ZVTAG_SVCADD},
      {"STMTRQ", [] { return new ZVBankStatementRq(1); }, [] { return new ZVCCAccount(1); },
       Through(&ZVBankStatementRq::SetAccountFrom), ZVTAG_NONE},
      {"STMTENDRQ", [] { return new ZVStatementEndRq(1); }, [] { return new ZVCCAccount(1); },
       Through(&ZVStatementEndRq::SetAccountFrom), ZVTAG_NONE},
      {"PMTINFO2", [] { return new ZVPaymentInfo2(2); }, [] { return new ZVPayee(2); },
       Through(&ZVPaymentInfo2::SetPayee), ZVTAG_NONE},
      {"RECINTRARQ", [] { return new ZVRecIntraRq(1); }, [] { return new ZVInterRq(1); },
       Through(&ZVRecIntraRq::SetTransferRq), ZVTAG_NONE},
      {"INVMAILSYNCRQ", [] { return Typed<ZVSyncRq>(ZVTAG_INVMAILSYNCRQ); }, [] { return new ZVBankAccount(1); },
       Through(&ZVSyncRq::SetAccount), ZVTAG_NONE},
      {"STMTTRNRQ", [] { return Typed<ZVTransRq>(ZVTAG_STMTTRNRQ); }, [] { return new ZVCCStatementRq(1); },
       Through(&ZVTransRq::SetActualTrans), ZVTAG_NONE},
      {"STMTTRNRQ with a retagged body", [] { return Typed<ZVTransRq>(ZVTAG_STMTTRNRQ); },
       [] { return Typed<ZVCCStatementRq>(ZVTAG_STMTRQ); }, Through(&ZVTransRq::SetActualTrans), ZVTAG_NONE},
      {"BANKMSGSRQV1", [] { return Typed<ZVMessageSetRq>(ZVTAG_BANKMSGSRQV1); }, [] { return new ZVSignOnRq(1); },
       Through(&ZVMessageSetRq::SetSignOnRq), ZVTAG_NONE},
      // Without a tag, neither reads anything.
      {"a message set without a tag", [] { return new ZVMessageSetRq(1); }, [] { return new ZVSignOnRq(1); },
       Through(&ZVMessageSetRq::SetSignOnRq), ZVTAG_NONE},
      {"a synchronization without a tag", [] { return new ZVSyncRq(1); }, [] { return new ZVBankAccount(1); },
       Through(&ZVSyncRq::SetAccount), ZVTAG_NONE},
  };
  for (const Setter& setter : setters) {
    SCOPED_TRACE(setter.name);
    const std::unique_ptr<ZVDataObj> owner(setter.newOwner());
    const std::string empty = Written(*owner);
    ZVDataObj* child = setter.newChild();
    const ZVTagID before = child->GetType();
    const ZVFlag answer = setter.set(*owner, child);
    // The owner deletes the child, or the sanitizer reports a leak.
    if (!child->IsHeld()) {
      ADD_FAILURE() << "left to the caller";
      delete child;
      continue;
    }
    // The child does not fit, so the answer, its tag, the marks and the written text must all show
    // that nothing was accepted.
    if (!setter.given) {
      EXPECT_EQ(answer, 0);
      EXPECT_EQ(child->GetType(), before);
      EXPECT_FALSE(owner->AnyValidPresent());
      EXPECT_EQ(Written(*owner), empty);
      continue;
    }
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(child->GetType(), setter.given) << TagName(child->GetType());
    // The owner marks the tag that it gave, not the one with which the child arrived.
    EXPECT_TRUE(owner->ValidateTag(setter.given));
    EXPECT_EQ(TakeLog(), Records{});
  }
}

TEST(ChildTags, AChildThatTheHostRetagsIsWrittenOnlyWhereItsPlaceTakesTheNewTag) {
  const struct {
    ZVTagID retagged;
    std::string written;
  } cases[] = {
      {ZVTAG_CCACCTTO, "<CCACCTTO><ACCTID>7</CCACCTTO>"},
      // A tag of the slot, but of another class.
      {ZVTAG_BANKACCTTO, ""},
      {ZVTAG_BANKACCTFROM, ""},
  };
  for (const auto& [retagged, written] : cases) {
    SCOPED_TRACE(TagName(retagged));
    ZVBankStatementTx transaction(1);
    // The retagged object stays a ZVCCAccount throughout. With the tag BANKACCTTO it has a tag
    // that the slot knows, but not for this class, and so nothing is written.
    auto* card = new ZVCCAccount(1);
    card->SetAccountID("7");
    ASSERT_EQ(transaction.SetAccountTo(card), 1);
    EXPECT_EQ(Written(transaction), "<CCACCTTO><ACCTID>7</CCACCTTO>");
    // The owner is not told of this change, so the match between tag and place has to be judged
    // again when the owner is written.
    card->SetType(retagged);
    EXPECT_EQ(Written(transaction), written);
  }
}

}  // namespace
}  // namespace zvofx::test
