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
  const ZVTagID named = row.byKind ? ZVTAG_NONE : row.tag;
  const ZVFlag answer = row.kind == Field::Kind::kChild
                            ? SetChild(owner, named, SlotOf(owner, field), child)
                            : SetItem(owner, named, ListOf(owner, field), ListOf(owner, field).Entries(), child);
  if (!child->IsHeld()) delete child;
  return answer;
}

TEST(ChildTags, EveryChildThatASetterTakesIsWrittenUnderATagOfItsPlace) {
  int checked = 0;
  for (const FactoryClass& of : FactoryClasses()) {
    for (const std::uint16_t version : {std::uint16_t{1}, std::uint16_t{2}}) {
      const std::unique_ptr<ZVDataObj> probe(of.create(version));
      const Table& table = probe->GetSchema().table;
      if (table.options & option::Holder) continue;
      for (const Row& row : table.rows) {
        if (!row.create || (row.kind != Field::Kind::kChild && row.kind != Field::Kind::kChildList)) continue;
        if (!probe->IsValidTag(row.tag)) continue;
        SCOPED_TRACE(std::string(of.name) + " " + std::string(TagName(row.tag)) + " v" + std::to_string(version));
        const std::unique_ptr<ZVDataObj> owner(of.create(version)), reread(of.create(version));
        GiveStrayChild(*owner, row);
        const ZVDataObj* given = row.kind == Field::Kind::kChild ? SlotOf(*owner, table.fields[row.field]).get()
                                                                 : ListOf(*owner, table.fields[row.field]).Get(0);
        ASSERT_NE(given, nullptr);
        EXPECT_TRUE(IsTagOfField(table, row, given->GetType())) << TagName(given->GetType());

        const std::string written = Written(*owner);
        ClearLog();
        EXPECT_EQ(ParseInto(*reread, written), ZVPS_OK) << written;
        EXPECT_EQ(Written(*reread), written);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 1000);
}

/// A class's own setter, given a child that is tagged for another place.
struct Setter {
  std::string name;
  std::function<ZVDataObj*()> newOwner;
  std::function<ZVDataObj*()> newChild;
  AnySetter set;
  /// 0 when the child is refused.
  ZVTagID given;
};

TEST(ChildTags, EachSetterGivesATagOfItsPlaceOrRefuses) {
  const auto action = [](ZVTagID tag) { return [tag] { return Typed<ZVAction>(tag); }; };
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
      {"STMTENDRQ", [] { return new ZVStatementEndRq(1); }, [] { return new ZVCCAccount(1); },
       Through(&ZVStatementEndRq::SetAccountFrom), ZVTAG_NONE},
      {"PMTINFO2", [] { return new ZVPaymentInfo2(2); }, [] { return new ZVPayee(2); },
       Through(&ZVPaymentInfo2::SetPayee), ZVTAG_NONE},
  };
  for (const Setter& setter : setters) {
    SCOPED_TRACE(setter.name);
    const std::unique_ptr<ZVDataObj> owner(setter.newOwner());
    std::unique_ptr<ZVDataObj> child(setter.newChild());
    const ZVTagID before = child->GetType();
    const ZVFlag answer = setter.set(*owner, child.get());
    if (!setter.given) {
      if (child->IsHeld()) static_cast<void>(child.release());
      EXPECT_EQ(answer, 0);
      EXPECT_EQ(child->GetType(), before);
      EXPECT_FALSE(owner->AnyValidPresent());
      continue;
    }
    ZVDataObj* given = child.release();
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(given->GetType(), setter.given) << TagName(given->GetType());
    EXPECT_TRUE(owner->ValidateTag(setter.given));
    EXPECT_EQ(TakeLog(), Records{});
  }
}

}  // namespace
}  // namespace zvofx::test
