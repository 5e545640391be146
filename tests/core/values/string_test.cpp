#include <zvofx/core/values/string.h>

#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <zvofx/core/runtime/fire_alarm.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>

namespace {

using zvofx::test::FailingAllocator;

static_assert(sizeof(ZVString) <= 24);

using State = std::tuple<std::string, int, ZVStringEncode>;

State StateOf(const ZVString& string) { return {std::string(string), string.SpecLength(), string.GetEncoding()}; }

ZVString Marked(const char* text) {
  ZVString string(text);
  string.SetSpecLength(10);
  string.SetEncoding(ZVSE_CDATA);
  return string;
}

TEST(String, IsNullUntilItHoldsText) {
  for (const ZVString& string : {ZVString(), ZVString(""), ZVString(nullptr)}) {
    EXPECT_TRUE(string.IsNull() && string.IsEmpty() && string.IsValid() && string.IsWhiteSpace());
    EXPECT_EQ(StateOf(string), State("", 0xFFFF, ZVSE_PLAIN));
  }
  ZVString string;
  string += "";
  string += '\0';
  string.Clear('*');
  string.Truncate(0);
  string.TrimLeadingSpaces();
  string.TrimTrailingSpaces();
  string.MakeUpper();
  string.FromCDATA();
  EXPECT_EQ(string.LockBuffer(0), nullptr);
  string.UnlockBuffer();
  EXPECT_TRUE(string.IsNull());
}

TEST(String, CopiesAndMovesCarryLimitAndMark) {
  const ZVString source = Marked("abc");
  ZVString copied(source), assigned("a longer text"), moveAssigned("x");
  assigned = source;
  moveAssigned = Marked("abc");
  const ZVString moved(std::move(copied));
  for (const State& state : {StateOf(moved), StateOf(assigned), StateOf(moveAssigned)}) {
    EXPECT_EQ(state, State("abc", 10, ZVSE_CDATA));
  }
}

TEST(String, OnlyEmptyCTextResetsAStringThatHasStorage) {
  ZVString string = Marked("abc");
  string = "de";
  EXPECT_EQ(StateOf(string), State("de", 10, ZVSE_CDATA));
  string.Assign({});
  EXPECT_EQ(StateOf(string), State("", 10, ZVSE_CDATA));
  string = "";
  EXPECT_TRUE(string.IsNull());
  EXPECT_EQ(StateOf(string), State("", 0xFFFF, ZVSE_PLAIN));

  ZVString null = Marked("");
  null = "";
  EXPECT_EQ(StateOf(null), State("", 10, ZVSE_CDATA));
}

TEST(String, GrowsExactlyAndNeverShrinks) {
  ZVString string("abc");
  string += "defgh";
  string += 'i';
  EXPECT_STREQ(string, "abcdefghi");
  string = "abc";
  EXPECT_EQ(string.BufferSize(), 10);
  string.Clear('*');
  EXPECT_EQ(string.View(), "*********");
  string.Clear('\0');
  EXPECT_TRUE(string.IsEmpty() && !string.IsNull());
}

TEST(String, KeepsATextOverItsLimitUntilTruncated) {
  ZVString string("abcd");
  string.SetSpecLength(3);
  string.Truncate(5);
  string.Truncate(0xFFFF);
  EXPECT_EQ(string.View(), "abcd");
  EXPECT_TRUE(!string.IsValid() && string.ExceedsSpecLength());
  string.TruncateToSpec();
  string.Truncate(4);
  EXPECT_EQ(string.View(), "abc");
  EXPECT_TRUE(string.IsValid() && !string.ExceedsSpecLength());
}

TEST(String, ComparesTextsNotPointers) {
  const ZVString abc("abc"), null;
  EXPECT_TRUE(abc == "abc" && "abc" == abc && abc == Marked("abc"));
  EXPECT_TRUE(abc != "ABC" && "ab" != abc && abc != null && abc != nullptr);
  EXPECT_TRUE(null == "" && null == nullptr && null.strcmpi(nullptr));
  EXPECT_TRUE(abc.strcmpi("ABC") && !abc.strcmpi("ABCD") && !abc.strcmpi(""));

  EXPECT_EQ(stringCmpI("abc", "ABD"), -1);
  EXPECT_EQ(stringCmpI("aBc", "AbC"), 0);
  EXPECT_EQ(stringCmpI("\xC4", ""), 0xC4);
  EXPECT_LT(stringCmpI("_", "A"), 0);
  EXPECT_EQ(stringNCmpI("abcX", "ABCy", 3), 0);
  EXPECT_EQ(stringNCmpI("a", "b", 0), 0);
}

TEST(String, ConcatenatesAndOffsets) {
  EXPECT_EQ(StateOf(ZVString("a") + Marked("b")), State("ab", 0xFFFF, ZVSE_CDATA));
  EXPECT_EQ(StateOf(Marked("a") + "b"), State("ab", 10, ZVSE_CDATA));
  const ZVString abc("abc");
  EXPECT_STREQ(abc + 1, "bc");
  EXPECT_STREQ(abc + 65537L, "");
}

TEST(String, TrimsOnlyBlanksAndFoldsOnlyAscii) {
  ZVString string("  \taZ\xE4\n  ");
  string.TrimLeadingSpaces();
  string.TrimTrailingSpaces();
  string.MakeUpper();
  EXPECT_EQ(string.View(), "\tAZ\xE4\n");
  string.MakeLower();
  EXPECT_EQ(string.View(), "\taz\xE4\n");
  EXPECT_FALSE(string.IsWhiteSpace());
  EXPECT_TRUE(ZVString(" \t\r\n").IsWhiteSpace());

  for (const auto trim : {&ZVString::TrimLeadingSpaces, &ZVString::TrimTrailingSpaces}) {
    string = "   ";
    (string.*trim)();
    EXPECT_STREQ(string, "");
  }
}

TEST(String, LendsItsStorage) {
  ZVString string;
  std::memcpy(string.LockBuffer(4), "ab", 2);
  std::memcpy(string.LockBuffer(6) + 2, "cdef", 4);
  string.UnlockBuffer();
  EXPECT_EQ(string.View(), "abcde");
}

TEST(String, AcceptsItsOwnText) {
  ZVString string("abc");
  string += string;
  EXPECT_STREQ(string, "abcabc");
  string = string + 2;
  EXPECT_STREQ(string, "cabc");
  string = *&string;
  EXPECT_STREQ(string, "cabc");
}

TEST(String, StaysUnchangedRatherThanPassItsMaximumLength) {
  const std::string longest = '<' + std::string(65533, 'x');
  void (*const operations[])(ZVString&) = {
      [](ZVString& s) { s += 'y'; },
      [](ZVString& s) { s += s; },
      [](ZVString& s) { s = std::string(65535, 'y').c_str(); },
      [](ZVString& s) { EXPECT_EQ(s.ToCDATA(), 0); },
      [](ZVString& s) { EXPECT_EQ(s.CollapseSgmlMacros(), 0); },
  };
  for (const auto operation : operations) {
    ZVSetFireAlarm(ZVFA_NONE);
    ZVString string = Marked(longest.c_str());
    EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NONE);
    operation(string);
    EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);
    EXPECT_TRUE(StateOf(string) == State(longest, 10, ZVSE_CDATA));
  }
}

TEST(String, IsResetWhenItCannotGrow) {
  ZVSetFireAlarm(ZVFA_NONE);
  ZVString string = Marked("abc");
  const FailingAllocator allocator;
  string += "d";
  EXPECT_TRUE(string.IsNull());
  EXPECT_EQ(StateOf(string), State("", 0xFFFF, ZVSE_PLAIN));
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);
}

TEST(String, AConversionWithoutMemoryReportsFailureAndLeavesNoHalfText) {
  ZVFlag (ZVString::*const conversions[])() = {&ZVString::ToCDATA, &ZVString::CollapseSgmlMacros,
                                               &ZVString::ExpandSgmlMacros};
  for (const auto convert : conversions) {
    for (std::size_t n = 1;; ++n) {
      ZVSetFireAlarm(ZVFA_NONE);
      ZVString string("a&lt;b");
      const FailingAllocator allocator(n);
      const ZVFlag converted = (string.*convert)();
      EXPECT_NE(converted, allocator.HasFailed());
      if (!allocator.HasFailed()) break;
      EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);
      EXPECT_TRUE(string.IsNull() || string == "a&lt;b");
    }
  }
}

}  // namespace
