/*
 * Checks the profile classes from the inside out: the core with its languages, the list of message
 * sets, the descriptions inside one set, and the rules of single descriptions. Objects are filled
 * through setters or ParseInto and judged by their return values, their child tags, their written
 * form and the log. Several tests show that being held, being marked as present and being written
 * are separate things. The log is shared state, so tests that compare it whole clear it first or
 * take it in order.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/log.h>
#include <support/scoped_factory.h>
#include <support/wire.h>
#include <zvofx/msgsets/signon/profile.h>

namespace zvofx::test {
namespace {

TEST(MessageSetCore, KeepsLanguagesGivenAsTextOrAsValue) {
  ZVMessageSetCore core(1);
  // Neither an empty text nor a null pointer adds an entry, though their return values differ. ENG
  // therefore still lands at index 0.
  EXPECT_EQ(core.AppendLanguage(""), 3);
  EXPECT_EQ(core.AppendLanguage(nullptr), 0);
  EXPECT_FALSE(core.ValidateTag(ZVTAG_LANGUAGE));

  EXPECT_EQ(core.AppendLanguage("ENG"), 1);
  auto* french = new ZVLanguage;
  *french = "FRA";
  // Index 2 leaves a gap at index 1, which counts towards the three entries but reads as null.
  // Setting the same pointer in its own place again is accepted, while a second place for it is
  // refused, so one object is not held twice.
  EXPECT_EQ(core.SetLanguage(2, french), 1);
  EXPECT_EQ(core.SetLanguage(2, french), 1);
  EXPECT_EQ(core.AppendLanguage(french), 0);
  EXPECT_EQ(core.SetLanguage(0, french), 0);
  EXPECT_EQ(core.GetNumLanguage(), 3);
  EXPECT_EQ(core.GetLanguage(1), nullptr);
  ZVMessageSetCore copy;
  ASSERT_TRUE(copy.DeepCopyFrom(&core));
  // The gap is skipped when writing, even after a copy.
  EXPECT_EQ(Written(copy), "<LANGUAGE>ENG<LANGUAGE>FRA");

  // Without a version the core returns 0 and yet keeps the language. The too-long warning does not
  // shorten it either: all six letters are still there.
  ZVMessageSetCore withoutVersion;
  EXPECT_EQ(withoutVersion.AppendLanguage("GERMAN"), 0);
  EXPECT_EQ(withoutVersion.GetLanguage(0)->GetString(), "GERMAN");
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_TOOLONG, "GERMAN"}}));
}

TEST(MessageSetCore, RefusesALanguageWhenMemoryRunsOut) {
  const ZVString english("ENG");
  // Each pass lets the failure come one allocation later, until a pass runs through without one.
  // The core is built before the allocator, so its own construction is not hit.
  for (std::size_t n = 1;; ++n) {
    ZVMessageSetCore core(1);
    const FailingAllocator allocator(n);
    const ZVFlag result = core.AppendLanguage(english);
    // Return value, count and mark have to agree: either all are 0 or all are 1, with no
    // half-added language.
    EXPECT_EQ(result, core.GetNumLanguage());
    EXPECT_EQ(result, core.ValidateTag(ZVTAG_LANGUAGE));
    if (!allocator.HasFailed()) break;
  }
}

TEST(MessageSetList, WritesSetsInItsOwnOrderAndDescriptionsInTheirs) {
  const std::string profile = "<PROFMSGSET></PROFMSGSET>";
  const std::string signOn = "<SIGNONMSGSET></SIGNONMSGSET>";
  const std::string bank = "<BANKMSGSET><BANKMSGSETV2></BANKMSGSETV2><SIGNUPMSGSETV1></SIGNUPMSGSETV1></BANKMSGSET>";
  const std::string secondBank = "<BANKMSGSET></BANKMSGSET>";
  ZVMessageSetList list(2);
  EXPECT_EQ(MissingTags(list), (Tags{ZVTAG_SIGNONMSGSET, ZVTAG_PROFMSGSET}));

  ASSERT_EQ(ParseInto(list, profile + bank + signOn + secondBank), ZVPS_OK);
  EXPECT_EQ(ChildTags(list), (Tags{ZVTAG_PROFMSGSET, ZVTAG_BANKMSGSET, ZVTAG_SIGNONMSGSET, ZVTAG_BANKMSGSET}));
  // Sets are sorted when written, so sign-on moves to the front and profile to the end. The two
  // bank sets keep their relative order, and so do the descriptions inside the first.
  EXPECT_EQ(Written(list), signOn + bank + secondBank + profile);
}

TEST(MessageSetProfile, SkipsTheDescriptionsOfALaterVersion) {
  ZVMessageSetProfile set(1);
  // The version 2 description is skipped with its contents, and parsing goes on to take the next
  // one.
  ParseInto(set, "<BANKMSGSETV2><STMTAVAIL>Y</BANKMSGSETV2><BANKMSGSETV1></BANKMSGSETV1>");
  EXPECT_EQ(ChildTags(set), Tags{ZVTAG_BANKMSGSETV1});
  EXPECT_EQ(TakeWarnings().at(0), ZVPW_INVALIDAGG);
}

TEST(MessageSetProfile, MakesTheClassOfEachTag) {
  ZVMessageSetProfile set(2);
  EXPECT_EQ(set.NewMsgSetVersion(ZVTAG_MSGSETCORE, 0), ZVPS_NOTHANDLED);
  ZVArrayOfTags valid;
  set.GetArrayOfValidTags(valid);
  for (const ZVTagEntry& entry : valid) {
    // Index 0 is used each time, so every new description replaces the one before and only one
    // child remains.
    ASSERT_EQ(set.NewMsgSetVersion(entry.tag, 0), ZVPS_OK);
    EXPECT_EQ(ChildTags(set), Tags{entry.tag});
  }
}

TEST(MessageSetProfile, DoesNotTakeATaxDescriptionForAnother) {
  ZVMessageSetProfile set(1);
  ASSERT_EQ(ParseInto(set, "<TAXW2MSGSETV1></TAXW2MSGSETV1>"), ZVPS_OK);
  // The tax description is kept out of reach of the general getters, which return null, but it is
  // still copied and written.
  EXPECT_EQ(set.GetMessageSetVersion(0), nullptr);
  EXPECT_EQ(set.GetMessageSetVersionWithTag(ZVTAG_TAXW2MSGSETV1, 1), nullptr);
  ZVMessageSetProfile copy;
  ASSERT_TRUE(copy.DeepCopyFrom(&set));
  EXPECT_EQ(Written(copy), "<TAXW2MSGSETV1></TAXW2MSGSETV1>");
}

TEST(MessageSetProfile, FailsWhenTheFactoryMakesNoDescription) {
  ZVMessageSetProfile source(1);
  ASSERT_EQ(source.AppendMessageSetVersion(new ZVBankMessageSetV1), 1);
  // The source gets its description before the factory exists. Afterwards making, copying and
  // parsing all meet the null, and none of them may leave an entry behind.
  struct Factory : ScopedFactory {
    ZVBankMessageSetV1* NewBankMessageSetV1(std::uint16_t) override { return nullptr; }
  } factory;

  ZVMessageSetProfile set(1);
  EXPECT_EQ(set.NewMsgSetVersion(ZVTAG_BANKMSGSETV1, 0), ZVPS_NOOBJECT);
  EXPECT_FALSE(set.DeepCopyFrom(&source));
  EXPECT_NE(ParseInto(set, "<BANKMSGSETV1></BANKMSGSETV1>"), ZVPS_OK);
  EXPECT_EQ(set.GetNumMessageSetVersion(), 0);
}

TEST(Description, HasTheVersionOfItsTag) {
  // The version follows from the class and not from the constructor argument: the V1 class refuses
  // the flag even when built with 2, and the V2 class takes it when built with 1.
  EXPECT_EQ(ZVMessageSetVersion(1).GetMsgSetVersion(), 0);
  EXPECT_EQ(ZVInterXferMessageSetV1(2).SetCanMulti(1), 0);
  EXPECT_EQ(ZVInterXferMessageSetV2(1).SetCanMulti(1), 1);
  EXPECT_EQ(ZVPresDirMsgSetV1().GetMsgSetVersion(), 2);
}

TEST(Description, OfBankingRefusesAGapInItsLists) {
  ZVBankMessageSetV2 bank;
  // The whole log is compared below, so it has to start empty. The refused weekday adds no record;
  // only the bank's refusal does.
  ClearLog();
  EXPECT_EQ(ZVXferProfile(1).SetDayOfWeek(1, "FRIDAY"), 0);
  EXPECT_EQ(bank.SetInvalidBankAccountType2(1, ZVBANKACCTTYPE2_CMA), 0);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_NULLPOINTER, "", "", ZVTAG_INVALIDACCTTYPE2, &bank}}));
  EXPECT_EQ(bank.AppendInvalidBankAccountType2("savings"), 1);
  EXPECT_EQ(bank.AppendInvalidBankAccountType("CHECKING"), 0);
  EXPECT_EQ(bank.GetInvalidBankAccountType2(1), 6);
  EXPECT_EQ(Written(bank, Form::kXml), "<INVALIDACCTTYPE2>SAVINGS</INVALIDACCTTYPE2>");
}

TEST(Description, OfBillPayDropsFourTagsInVersion2) {
  ZVBillPayMessageSetV2 billPay;
  ZVArrayOfTags valid;
  billPay.GetArrayOfValidTags(valid);
  EXPECT_EQ(valid.count, 27);
  EXPECT_EQ(MissingTags(billPay).size(), 22U);

  // The setter returns 0, yet the profile stays among the children and is merely left out of the
  // written form.
  EXPECT_EQ(billPay.SetVelkEmailProfile(new ZVVelkEmailProfile(2)), 0);
  EXPECT_EQ(billPay.SetVelkCanModPayee(1) + billPay.SetVelkCanDelPayee(1) + billPay.SetBillPubContext(1), 0);
  EXPECT_EQ(Written(billPay), "");
  EXPECT_EQ(ChildTags(billPay), (Tags{ZVTAG_NONE, ZVTAG_VELK_EMAILPROF}));
}

TEST(Description, OfSignUpNamesExactlyOneWayToEnroll) {
  // A web enrollment alone is complete although CLIENTENROLL is still named as missing. Two ways
  // together are incomplete, even when nothing is missing.
  const struct {
    std::string ways;
    ZVFlag complete;
    Tags missing;
  } cases[] = {
      {"", 0, {ZVTAG_CLIENTENROLL}},
      {"<WEBENROLL></WEBENROLL>", 1, {ZVTAG_CLIENTENROLL}},
      {"<WEBENROLL></WEBENROLL><OTHERENROLL></OTHERENROLL>", 0, {ZVTAG_CLIENTENROLL}},
      {"<CLIENTENROLL></CLIENTENROLL><WEBENROLL></WEBENROLL>", 0, {}},
  };
  for (const auto& [ways, complete, missing] : cases) {
    ZVSignUpMessageSetV1 signUp;
    ParseInto(signUp, "<MSGSETCORE></MSGSETCORE><CHGUSERINFO>Y<AVAILACCTS>Y<CLIENTACTREQ>Y\n" + ways);
    EXPECT_EQ(signUp.AllRequiredPresent(), complete) << ways;
    EXPECT_EQ(MissingTags(signUp), missing) << ways;
  }
}

TEST(ProfileWords, WarnOfAValueWithoutAWord) {
  ZVString text;
  // The casts make values outside the known words, and each failed conversion logs one warning.
  EXPECT_FALSE(ZVPwTypeDataConversion::PwTypeToString(static_cast<ZVPwType>(3), text));
  EXPECT_FALSE(ZVVelkDateModelDataConversion::VelkDateModelToString(static_cast<ZVVelkDateModel>(5), text));
  EXPECT_EQ(TakeWarnings(), (Warnings{ZVPW_BADFORMAT, ZVPW_BADFORMAT}));
}

}  // namespace
}  // namespace zvofx::test
