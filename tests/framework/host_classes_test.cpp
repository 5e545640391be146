/*
 * Checks that classes derived by a host take part in the library's work: overridden setters,
 * getters and tag tables are used in parsing, copying and building, and an installed factory
 * supplies the objects. The factory is shared by the whole process, so a test keeps its own in a
 * scoped object. Once that scope ends none is installed, and the next use makes a default factory
 * of version 1.
 */
#include <gtest/gtest.h>
#include <support/log.h>
#include <support/scoped_factory.h>
#include <support/wire.h>
#include <zvofx/framework/status.h>
#include <zvofx/msgsets/banking/statement.h>

#include <memory>
#include <string_view>
#include <utility>

namespace zvofx::test {
namespace {

// The using declarations keep the other overloads of both names visible, which the overrides would
// otherwise hide.
struct HostTransaction : ZVBankStatementTx {
  using ZVBankStatementTx::DeepCopyFrom;
  using ZVBankStatementTx::SetTxAmount;

  // Keeps the text as it arrived before the base class reads it as an amount.
  ZVFlag SetTxAmount(const ZVString& text) override {
    amountAsSent = text;
    return ZVBankStatementTx::SetTxAmount(text);
  }
  ZVFlag DeepCopyFrom(ZVTransBase* source) override {
    // Casting to a reference throws std::bad_cast if the source is another class, so a copy that
    // made a plain transaction can't go unnoticed.
    amountAsSent = dynamic_cast<HostTransaction&>(*source).amountAsSent;
    return ZVBankStatementTx::DeepCopyFrom(source);
  }
  // Returns the amount in place of the identifier, so that the output shows whether the builder
  // calls this getter.
  const ZVString& GetFITId() const override { return amountAsSent; }
  ZVFlag ProcessResponse() override { return processed = true; }

  ZVString amountAsSent;
  bool processed = false;
};

// The text "+1.50" is written as 1.5 in TRNAMT, and again as "+1.50" in FITID instead of the 9
// that was parsed. The second value gets there through the setter in the parse, DeepCopyFrom in
// the copy and the getter in the build. The factory stays installed throughout, since the copy
// needs new transactions too.
TEST(HostClasses, OverridesAreHeardInParseCopyAndBuild) {
  struct : ScopedFactory {
    ZVBankStatementTx* NewBankStatementTx(std::uint16_t version) override {
      return WithVersion(new HostTransaction, version);
    }
  } factory;
  ZVBankStatementRs statement(1);
  ASSERT_EQ(ParseInto(statement, "<BANKTRANLIST><STMTTRN><TRNAMT>+1.50<FITID>9</STMTTRN></BANKTRANLIST>"), ZVPS_OK);

  ZVBankStatementRs copy = statement;
  EXPECT_EQ(Written(copy), "<BANKTRANLIST><STMTTRN><TRNAMT>1.5<FITID>+1.50</STMTTRN></BANKTRANLIST>");
  copy.ProcessResponse();
  EXPECT_TRUE(Find<HostTransaction>(copy, ZVTAG_STMTTRN).processed);
}

// Version 0 means that the caller states none and is replaced by the factory's version. An
// explicit 2 is kept even under 0xFFFF.
TEST(HostClasses, TheFactoryGivesItsVersionToWhatHasNone) {
  const auto versionOfNew = [](std::uint16_t version) {
    return std::unique_ptr<ZVPayee>(ZVDataObj::GetFactory()->NewPayee(version))->GetMsgSetVersion();
  };
  {
    const ScopedFactory factory(0xFFFF);
    EXPECT_EQ(versionOfNew(0), 0xFFFF);
    EXPECT_EQ(versionOfNew(2), 2);
  }
  EXPECT_EQ(versionOfNew(0), 1);
}

// NAME is missing from the host's table, so it causes a warning and isn't written, although
// ZVPayee has such a field.
TEST(HostClasses, ATableOfTheHostDecidesMarksAndWriting) {
  struct : ZVPayee {
    ZVFlag GetArrayOfValidTags(ZVArrayOfTags& tags) const override {
      // The caller receives the address of this array and a separate count. It is static so that
      // it outlives the call, and the count must match its length.
      static constexpr ZVTagEntry kEntries[] = {{ZVTAG_PHONE, 0xFFFF}, {ZVTAG_CITY, 0xFFFF}};
      tags = {kEntries, 2};
      return 1;
    }
  } payee;
  payee.SetMsgSetVersion(1);
  EXPECT_EQ(ParseInto(payee, "<NAME>Ann<PHONE>555"), ZVPS_WARNINGS);
  EXPECT_EQ(Written(payee), "<PHONE>555");
}

/// Has no field lines.
struct ByHand : ZVDataObj {
  // NAME has two entries whose versions don't overlap: the first covers version 1 and the second
  // the other bits. They have separate marks.
  ZVFlag GetArrayOfValidTags(ZVArrayOfTags& tags) const override {
    static constexpr ZVTagEntry kEntries[] = {{ZVTAG_NAME, 1}, {ZVTAG_NAME, 0xFFFE}, {ZVTAG_MEMO, 1}, {ZVTAG_SIC, 1}};
    tags = {kEntries, 4};
    return 1;
  }
  // Lists the tags in another order than the valid table, and missing tags are reported in this
  // one.
  ZVFlag GetArrayOfRequiredTags(ZVArrayOfTags& tags) const override {
    static constexpr ZVTagEntry kEntries[] = {{ZVTAG_SIC, 1}, {ZVTAG_MEMO, 1}, {ZVTAG_NAME, 0xFFFF}};
    tags = {kEntries, 3};
    return 1;
  }
  using ZVDataObj::HandleTagElement;
  // Ignores the value and sets the mark alone. A tag that can't be marked is reported as not
  // handled.
  ZVParseStatus HandleTagElement(const ZVTagDictionaryEntry* entry, const ZVString&) override {
    return SetTag(entry->id) ? ZVPS_OK : ZVPS_NOTHANDLED;
  }
};

TEST(HostClasses, AnAggregateWrittenByHandHasMarksAndChecks) {
  ByHand object;
  // Without a version no entry applies, so both calls return 0. One record is logged for the two.
  EXPECT_EQ(object.SetTag(ZVTAG_MEMO), 0);
  EXPECT_EQ(object.ClearTag(ZVTAG_MEMO), 0);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_UNKNOWNTAG, "", "", ZVTAG_MEMO}}));

  object.SetMsgSetVersion(1);
  ASSERT_EQ(ParseInto(object, "<MEMO>x"), ZVPS_OK);
  EXPECT_EQ(MissingTags(object), (Tags{ZVTAG_SIC, ZVTAG_NAME}));
  EXPECT_TRUE(object.OneValidPresent());
  ASSERT_EQ(ParseInto(object, "<SIC>x<NAME>y"), ZVPS_OK);
  // OneValidPresent means exactly one: it held with MEMO alone and fails with three marks.
  EXPECT_TRUE(object.AllRequiredPresent() && !object.OneValidPresent() && object.IsTagRequired(ZVTAG_SIC));

  // The same tag has another entry, and so another mark, in version 2.
  object.SetMsgSetVersion(2);
  EXPECT_EQ(MissingTags(object), Tags{ZVTAG_NAME});
  EXPECT_FALSE(object.IsTagRequired(ZVTAG_SIC));
}

// The derived class gives access to the protected static members. The number paired with the
// factory is 1 while the library made it itself and 0 for one from the host or none.
TEST(HostClasses, SeeTheVersionAndTheFactoryThatTheBaseKeeps) {
  using Factory = std::pair<ZVDataObjFactory*, std::uint16_t>;
  struct HostObject : ZVDataObj {
    static std::string_view Version() { return m_verZVSDK; }
    static Factory Installed() { return {m_factoryObj, m_factoryAllocated}; }
  };
  EXPECT_EQ(HostObject::Version(), "2.4.0.2");
  EXPECT_EQ(HostObject::Version(), ZVDataObj::GetZVSDKVersion());
  // Asking for the factory first makes sure that one exists before the members are compared.
  ZVDataObjFactory* const builtIn = ZVDataObj::GetFactory();
  EXPECT_EQ(HostObject::Installed(), (Factory{builtIn, 1}));
  {
    const ScopedFactory factory;
    EXPECT_EQ(HostObject::Installed(), (Factory{ZVDataObj::GetFactory(), 0}));
    EXPECT_NE(ZVDataObj::GetFactory(), builtIn);
  }
  // Null leaves none installed, until the next use makes the default factory.
  EXPECT_EQ(HostObject::Installed(), (Factory{nullptr, 0}));
  ZVDataObjFactory* const made = ZVDataObj::GetFactory();
  EXPECT_EQ(HostObject::Installed(), (Factory{made, 1}));
  EXPECT_EQ(made->GetVersion(), 1);
}

// Assigning through the pointer changes the library's own factory object in place. Installing null
// discards it, so the 2 doesn't carry over to the next default factory.
TEST(HostClasses, GetTheDefaultFactoryAfreshAfterTheyInstallNone) {
  // Whatever the host made of the library's factory, the next default one makes objects of version 1.
  *ZVDataObj::GetFactory() = ZVDataObjFactory(2);
  ASSERT_EQ(ZVDataObj::GetFactory()->GetVersion(), 2);
  EXPECT_EQ(ZVDataObj::SetFactory(nullptr), 1);
  EXPECT_EQ(ZVDataObj::GetFactory()->GetVersion(), 1);
  const std::unique_ptr<ZVStatus> status(ZVDataObj::GetFactory()->NewStatus());
  EXPECT_EQ(status->GetMsgSetVersion(), 1);

  {
    const ScopedFactory factory(2);
    EXPECT_EQ(ZVDataObj::GetFactory()->GetVersion(), 2);
  }
  EXPECT_EQ(ZVDataObj::GetFactory()->GetVersion(), 1);
}

// PRESDIRMSGSRQV1 departs from the digit: it ends in 1 but belongs to version 2. Tags that name no
// message set give 0.
TEST(HostClasses, TheVersionOfATagIsItsLastDigit) {
  ZVDataObj object;
  for (const auto& [tag, version] : {std::pair{ZVTAG_BANKMSGSRQV1, 1},
                                     {ZVTAG_BANKMSGSRSV2, 2},
                                     {ZVTAG_PRESDIRMSGSRQV1, 2},
                                     {ZVTAG_OFX, 0},
                                     {ZVTAG_NONE, 0}}) {
    object.SetType(tag);
    EXPECT_EQ(object.GetMsgSetVersionFromTag(), version) << tag;
  }
}

}  // namespace
}  // namespace zvofx::test
