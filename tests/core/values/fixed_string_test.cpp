/*
 * Checks strings that carry a length limit, and the password type that clears its memory. The
 * limit belongs to the object: assignments bring in text and encoding, while a limit is copied
 * just between objects of the same class. A text over the limit is kept whole and makes the string
 * invalid.
 */
#include <zvofx/core/values/fixed_string.h>

#include <gtest/gtest.h>
#include <support/failing_allocator.h>

#include <memory>
#include <string>

namespace {

using zvofx::test::FailingAllocator;
using zvofx::test::WipeWatch;

// The derived types may add no data of their own, so each has the size of a plain string.
static_assert(sizeof(ZVString32) == sizeof(ZVString) && sizeof(ZVUserPassword) == sizeof(ZVString));

template <class String>
void ExpectLimitSurvives(String string, int limit) {
  // This string has another limit and another encoding, so both would show if an assignment copied
  // them.
  ZVString255 other("a text");
  other.SetEncoding(ZVSE_CDATA);
  // The same object is also assigned through its base, because each route may choose a different
  // operator.
  ZVString& base = string;
  const auto expect = [&](const char* text, ZVStringEncode encoding) {
    EXPECT_STREQ(string, text);
    EXPECT_EQ(string.GetEncoding(), encoding);
    EXPECT_EQ(string.SpecLength(), limit) << text;
  };
  string = static_cast<const ZVString&>(other);
  expect("a text", ZVSE_CDATA);
  string = "";
  expect("", ZVSE_PLAIN);
  base = other;
  expect("a text", ZVSE_CDATA);
  base = ZVString("moved");
  expect("moved", ZVSE_PLAIN);
  // With the allocation failing, the append empties the string, and the limit has to outlast that
  // too.
  const FailingAllocator allocator;
  string += "x";
  expect("", ZVSE_PLAIN);
}

TEST(FixedString, KeepsItsLimitWhateverItIsGiven) {
  ZVMultiLenString chosen;
  chosen.SetSpecLength(7);
  ExpectLimitSurvives(chosen, 7);
  ExpectLimitSurvives(ZVString3(), 3);
  ExpectLimitSurvives(ZVUserPassword(), 171);
}

TEST(FixedString, TakesALimitOnlyFromItsOwnClass) {
  const ZVString10 ten("ENGL");
  // The four letters come across although three are allowed, so nothing is lost and IsValid
  // reports the excess.
  ZVString3 three(ten);
  EXPECT_TRUE(three == ten && !three.IsValid());
  three = ten;
  EXPECT_EQ(three.SpecLength(), 3);
  EXPECT_EQ(ZVMultiLenString(ZVString(ten)).SpecLength(), 0xFFFF);

  // Between two ZVString3 objects the changed limit of 7 does go along, by assignment and by copy.
  three.SetSpecLength(7);
  ZVString3 assigned;
  assigned = three;
  EXPECT_EQ(assigned.SpecLength(), 7);
  EXPECT_EQ(ZVString3(three).SpecLength(), 7);
}

TEST(Language, IsValidWithAtMostThreeCharacters) {
  ZVLanguage language;
  EXPECT_TRUE(language.IsValid());
  language = "ENG";
  EXPECT_TRUE(language.IsValid());
  language = "ENGL";
  EXPECT_FALSE(ZVLanguage(language).IsValid());
  EXPECT_STREQ(language.GetString(), "ENGL");
}

TEST(Password, SwitchesItsLimit) {
  ZVUserPassword password;
  password.SetSpecLength32();
  // The source has a limit of 171, but the target stays at 32, so 33 characters are too many.
  password = ZVString171(std::string(33, 'p').c_str());
  EXPECT_FALSE(password.IsValid());
  EXPECT_EQ(ZVUserPassword(password).SpecLength(), 32);
  password.SetSpecLength171();
  EXPECT_TRUE(password.IsValid());
}

TEST(Password, IsWipedOnEveryRelease) {
  using Holder = std::unique_ptr<ZVString>;
  // Each entry makes the string give up its buffer in a different way: destruction, assignment,
  // growth, locking, and a failed append.
  void (*const releases[])(Holder&) = {
      [](Holder& p) { p.reset(); },
      [](Holder& p) { *p = ""; },
      [](Holder& p) { *p = "a much longer secret"; },
      [](Holder& p) { *p = ZVString("moved"); },
      [](Holder& p) { *p += '!'; },
      [](Holder& p) { p->LockBuffer(100); },
      [](Holder& p) {
        const FailingAllocator allocator;
        *p += '!';
      },
  };
  for (const auto& release : releases) {
    Holder password = std::make_unique<ZVUserPassword>("secret");
    // Seven bytes are the six letters and the terminating zero. The watch is set before the
    // release, while the buffer still holds the password.
    const WipeWatch watch(*password, 7);
    release(password);
    EXPECT_TRUE(watch.WasWipedAndFreed()) << &release - releases;
  }
}

TEST(Password, LeavesNothingBehindAShorterOne) {
  ZVUserPassword password("secret");
  password = "ab";
  // Reads past the end of "ab" on purpose: the old letters behind it must have become zeros.
  EXPECT_EQ(std::string(password, 7), std::string("ab\0\0\0\0\0", 7));
}

}  // namespace
