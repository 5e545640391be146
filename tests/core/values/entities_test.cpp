/*
 * Checks how strings convert markup: expanding and writing entities, and wrapping text in CDATA
 * sections or taking it out again. The entity cases run through ExpectConversion, which tries each
 * conversion in place, into another string and onto its own source. The CDATA cases compare the
 * streaming writer with the string's own method, so both have to make the same choice between
 * wrapping and escaping.
 */
#include <zvofx/core/values/entities.h>

#include <gtest/gtest.h>
#include <zvofx/core/values/fixed_string.h>

#include <string>

namespace {

struct Conversion {
  const char* from;
  const char* to;
};

using InPlace = ZVFlag (ZVString::*)();
using IntoAnother = ZVFlag (ZVString::*)(const ZVString&, ZVString&) const;

// The returned flag means that the text changed, so the expected flag follows from comparing input
// and result. The order matters: the const call comes first and needs the string still
// unconverted, and the in-place call changes it last.
void ExpectConversion(const Conversion& conversion, InPlace inPlace, IntoAnother intoAnother) {
  SCOPED_TRACE(conversion.from);
  const ZVFlag changes = ZVString(conversion.from) != conversion.to;
  ZVString string(conversion.from), aliased(conversion.from), destination("stale");
  EXPECT_EQ((string.*intoAnother)(string, destination), changes);
  // Source and destination are the same object here, which fails if the conversion clears its
  // destination before it has read the source.
  EXPECT_EQ((string.*intoAnother)(aliased, aliased), changes);
  EXPECT_EQ((string.*inPlace)(), changes);
  for (const ZVString* result : {&string, &aliased, &destination}) EXPECT_EQ(result->View(), conversion.to);
}

// The result of an expansion is not looked at again: "&amp;lt;" ends as "&lt;" and not as "<". A
// name without its semicolon, or one that is not known, stays as it is.
TEST(Entities, AreExpandedInOnePass) {
  const Conversion cases[] = {
      {"a&lt;b&AMP;c&nbsp;d&quot;e", "a<b&c d&quot;e"},
      {"&amp;lt;", "&lt;"},
      {"&&gt;&", "&>&"},
      {"a & b; c&;&lt", "a & b; c&;&lt"},
      {"", ""},
  };
  // The same name is passed twice; the parameter types pick the overload.
  for (const auto& c : cases) ExpectConversion(c, &ZVString::ExpandSgmlMacros, &ZVString::ExpandSgmlMacros);
}

TEST(Entities, ReplaceTheThreeMarkupCharacters) {
  const Conversion cases[] = {{"a<b>&c d", "a&lt;b&gt;&amp;c d"}, {"&lt;", "&amp;lt;"}, {"'a\"", "'a\""}, {"", ""}};
  for (const auto& c : cases) ExpectConversion(c, &ZVString::CollapseSgmlMacros, &ZVString::CollapseSgmlMacros);
}

TEST(Entities, OnlyTheExpandedTextHasToFitAString) {
  // Each '&' is written as five characters, so the escaped text is five times longer than a string
  // may be, and yet it has to be accepted.
  const std::string text(ZVString::kMaxLength, '&');
  std::string escaped;
  // The true after the comma tells the writer to go on.
  zvofx::WriteEscaped(text, [&](std::string_view piece) { return escaped += piece, true; });
  EXPECT_EQ(zvofx::ExpandedLength(escaped), text.size());
  ZVString string;
  EXPECT_TRUE(string.AssignExpanded(escaped));
  // One character too many is refused, and the next check shows that the earlier text survives.
  EXPECT_FALSE(string.AssignExpanded(escaped + 'x'));
  EXPECT_TRUE(string.View() == text);
}

TEST(Entities, AConversionThatChangesTheTextLiftsOnlyAPlainStringsLimit) {
  const InPlace conversions[] = {&ZVString::ExpandSgmlMacros, &ZVString::CollapseSgmlMacros, &ZVString::ToCDATA};
  for (const InPlace convert : conversions) {
    // This text is changed by all three conversions, which the limit rule depends on.
    ZVString8 fixed("&lt;");
    fixed.SetEncoding(ZVSE_BUILDDECIDES);
    ZVString plain(fixed);
    (fixed.*convert)();
    (plain.*convert)();
    EXPECT_EQ(fixed.SpecLength(), 8);
    EXPECT_EQ(plain.SpecLength(), 0xFFFF);
    EXPECT_EQ(fixed.GetEncoding(), convert == &ZVString::ToCDATA ? ZVSE_CDATA : ZVSE_PLAIN);
  }
}

TEST(Entities, AreCountedAndLookedUp) {
  EXPECT_EQ(ZVCountMacros("a<b&>"), 3);
  // The count stops at 20, however many characters follow.
  EXPECT_EQ(ZVCountMacros(std::string(25, '>').c_str()), 20);
  EXPECT_EQ(ZVGetMacroChar("NBSP"), ' ');
  EXPECT_EQ(ZVGetMacroChar("ltx"), '\0');
  EXPECT_STREQ(ZVGetMacroString('&'), "amp");
  EXPECT_EQ(ZVGetMacroString(' '), nullptr);
  EXPECT_STREQ(ZVContainsMacro("a&b<"), "&b<");
  EXPECT_EQ(ZVContainsMacro("ab"), nullptr);
  EXPECT_EQ(ZVContainsMacro(nullptr), nullptr);
}

// Text that holds "]]>" cannot stand in a section, so the writer escapes it instead. ToCDATA then
// returns false and leaves the text alone, but still marks it as CDATA. A text that already is one
// whole section is not wrapped twice.
TEST(CData, NoTextEscapesItsSection) {
  const Conversion cases[] = {
      {"", "<![CDATA[]]>"},
      {"a<b]]", "<![CDATA[a<b]]]]>"},
      {"<![CDATA[a]]>", "<![CDATA[a]]>"},
      {"<![CDATA[a", "<![CDATA[<![CDATA[a]]>"},
      {"a]]><X>", "a]]&gt;&lt;X&gt;"},
      {"<![CDATA[]]><X>]]>", "&lt;![CDATA[]]&gt;&lt;X&gt;]]&gt;"},
  };
  for (const auto& [from, to] : cases) {
    std::string wire;
    zvofx::WriteCData(from, [&](std::string_view piece) { return wire += piece, true; });
    EXPECT_EQ(wire, to);

    ZVString string(from);
    const bool wrapped = wire.starts_with('<');
    EXPECT_EQ(string.ToCDATA(), wrapped) << from;
    EXPECT_EQ(string.View(), wrapped ? to : from);
    EXPECT_EQ(string.GetEncoding(), ZVSE_CDATA);
  }
}

// An opening mark inside a section is content, and entities there are not expanded. The encoding
// becomes plain even when no complete section was found.
TEST(CData, UnwrappingGivesExactlyTheContent) {
  const Conversion cases[] = {
      {"<![CDATA[a]]>b<![CDATA[c]]>d", "abcd"},
      {"<![CDATA[a]b]c]]]>", "a]b]c]"},
      {"<![CDATA[<![CDATA[&lt;]]>", "<![CDATA[&lt;"},
      {"<![CDATA[]]>", ""},
      {"<![CDATA[abc", "<![CDATA[abc"},
      {"a]]><![CDATA[b", "a]]>b"},
  };
  for (const auto& [from, to] : cases) {
    ZVString string(from);
    string.SetEncoding(ZVSE_CDATA);
    string.FromCDATA();
    EXPECT_EQ(string.View(), to);
    EXPECT_EQ(string.GetEncoding(), ZVSE_PLAIN);
  }
}

}  // namespace
