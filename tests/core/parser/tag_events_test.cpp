/*
 * Checks the stream of events that ZVParseEngine makes from markup, without a parser or objects
 * behind it. One EventsOf pulls tags until the data ends and writes them in a short notation; the
 * other builds a buffer and an engine for a text and clears the log first. The tables compare that
 * notation and then take the log, so a text that should cause no warning is checked for that too.
 * The remaining tests cover the length limit, a dictionary and buffer supplied by the host, and
 * the number of allocations.
 */
#include <gtest/gtest.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/parser/parse_engine.h>

#include <string>

#include "support/failing_allocator.h"
#include "support/log.h"
#include "support/text_buffer.h"

namespace {

using namespace zvofx::test;
using namespace std::string_literals;

/// The events in a short notation: "OFX{ CODE=0 MEMO~cdata }OFX FI!".
std::string EventsOf(ZVParseEngine& engine) {
  std::string events;
  ZVTagDictionaryEntry entry;
  ZVString text;
  for (ZVTagType type; (type = engine.GetZVTag(entry, text)) != ZVTT_ENDOFDATA;) {
    events += (events.empty() ? ""s : " "s) + (type == ZVTT_END ? "}" : "") + entry.name;
    if (type == ZVTT_START) events += '{';
    if (type == ZVTT_ERROR) events += '!';
    // The encoding tells a text that came from a CDATA section alone from one that was read,
    // wholly or in part, as plain text.
    if (type == ZVTT_ELEMENT) (events += text.GetEncoding() == ZVSE_CDATA ? '~' : '=') += text.View();
  }
  return events;
}

std::string EventsOf(std::string_view text) {
  ClearLog();
  const auto buffer = BufferOf(text);
  ZVParseEngine engine(*buffer);
  return EventsOf(engine);
}

TEST(TagEvents, ReadsTagsTextsAndSections) {
  // Blanks around a text are dropped and those inside are kept. Here &amp; and &lt; are decoded
  // but &quot; is not, and a section is taken literally up to its first ]]>. A zero byte ends the
  // data, which is why that row needs a string literal with a length.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"no markup", ""},
      {"passed over< OFX ></ OFX >", "OFX{ }OFX"},
      {"<OFX a=\"b\"></OFX", "OFX{ }OFX"},
      {"<CODE>  0 1\r\n<SEVERITY>INFO</SEVERITY>", "CODE=0 1 SEVERITY=INFO }SEVERITY"},
      {"<CODE> \t <SEVERITY>", "CODE{ SEVERITY!"},
      {"<MEMO>a &amp; b&lt;&quot;\xE9", "MEMO=a & b<&quot;\xE9"},
      {"<MEMO><![CDATA[a<b&amp;]]><NAME>c", "MEMO~a<b&amp; NAME=c"},
      {"<MEMO><![CDATA[ a]b]c> ]]]></MEMO>", "MEMO~ a]b]c> ] }MEMO"},
      {"<MEMO><![CDATA[<![CDATA[a]]>", "MEMO~<![CDATA[a"},
      {"<MEMO>< ! [ cdata [a]]> b \n<NAME><![CDATA[]]>", "MEMO~a b NAME~"},
      {"<FI><!-- <ORG>a > b --><!--><!----></FI>", "FI{ }FI"},
      {"<MEMO><!-- note -->a", "MEMO=a"},
      {"<MEMO>a\0b<NAME>c"s, "MEMO=a"},
  };
  for (const auto& [text, events] : cases) {
    EXPECT_EQ(EventsOf(text), events) << text;
    EXPECT_EQ(TakeLog(), Records{}) << text;
  }
}

TEST(TagEvents, LogsAndPassesOverWhatItDoesNotKnow) {
  const auto unknown = [](const char* name) { return Record{ZVPW_UNKNOWNTAG, "", name}; };
  const auto bad = [](const char* text) { return Record{ZVPW_BADFORMAT, text}; };
  // An unknown tag is passed over up to the first end tag of its name in either case, not counting
  // one inside a section or comment. Nesting is not counted: in <A><A></A>x</A> the first end tag
  // closes the outer A, leaving x and the last tag to be logged. Without an end tag, just the tag
  // and its text are passed over.
  const std::tuple<const char*, const char*, Records> cases[] = {
      {"<memo>a", "MEMO=a", {{ZVPW_LOWERCASE, "", "memo", ZVTAG_MEMO}}},
      {"<foo>a<MEMO>b", "MEMO=b", {{ZVPW_LOWERCASE, "", "foo"}, unknown("foo")}},
      {"<A><![CDATA[a]]></A></FI>", "}FI", {unknown("A"), unknown("A")}},
      {"<A></A></FI>", "}FI", {unknown("A")}},
      {"<A><MEMO><![CDATA[</A>]]><!--</A>--></AB></a></FI>", "}FI", {unknown("A")}},
      {"<A><A></A>x</A>", "", {unknown("A"), bad("x"), unknown("A")}},
      {"<NAME/><MEMO>a", "MEMO=a", {unknown("NAME/"), bad("NAME/")}},
      {"<!DOCTYPE x><MEMO>a", "MEMO=a", {unknown("!DOCTYPE"), bad("!DOCTYPE")}},
      {"<!-- a > b<MEMO>a", "MEMO=a", {unknown("!--")}},
      {"</FI><![CDATA[a]]>", "}FI", {unknown("")}},
      {"<A>", "", {unknown("A"), {ZVPW_SKIPFAILED, "", "A"}}},
      {"<", "", {unknown(""), {ZVPW_SKIPFAILED}}},
      // After one search in vain, later tags are still closed by the first end tag behind them, and by none before.
      {"<A><B><FI></b><B><FI></B><MEMO>a<B><NAME>b",
       "MEMO=a NAME=b",
       {unknown("A"), bad("A"), unknown("B"), unknown("B"), unknown("B"), bad("B")}},
  };
  for (const auto& [text, events, records] : cases) {
    EXPECT_EQ(EventsOf(text), events) << text;
    EXPECT_EQ(TakeLog(), records) << text;
  }
}

TEST(TagEvents, DeliversTheLongestTextWholeAndNoLongerOne) {
  const std::string longest(ZVString::kMaxLength, '&');
  // The limit applies to the decoded text: the source is five times as long. Comparing inside
  // EXPECT_TRUE keeps a failure from printing both strings.
  EXPECT_TRUE(EventsOf("<MEMO>" + Repeated("&amp;", longest.size())) == "MEMO=" + longest);
  EXPECT_TRUE(EventsOf("<MEMO><![CDATA[" + longest + "]]>") == "MEMO~" + longest);

  // One character more is an error, also when it follows a section that fits by itself. The engine
  // then reports the end of the data, so NAME is not delivered.
  for (const std::string& text : {longest + "x", "<![CDATA[" + longest + "]]>x"}) {
    EXPECT_EQ(EventsOf("<MEMO>" + text + "<NAME>a"), "MEMO!");
    EXPECT_EQ(TakeLog(), (Records{{ZVPW_TOOLONG, "", "MEMO", ZVTAG_MEMO}}));
  }
}

TEST(TagEvents, UsesTheHostsDictionaryAndGetCh) {
  struct Scrambled : ZVBuffer {
    char GetCh(std::int32_t position) const override {
      const char stored = ZVBuffer::GetCh(position);
      // The stored bytes contain no '<', so tags are found only if the engine reads through the
      // virtual GetCh.
      return stored == '(' ? '<' : stored;
    }
  } buffer;
  buffer += "(OWN>a(MEMO>b";
  // The host's table replaces the built-in one: OWN is known here, and MEMO, which is not in the
  // table, is passed over.
  const ZVTagDictionaryEntry table[] = {{ZVTAG_NAME, "OWN"}};
  const TagDictionary dictionary(table, 1);

  ZVParseEngine engine(buffer);
  engine.SetDictionary(&dictionary);
  EXPECT_EQ(EventsOf(engine), "OWN=a");
}

TEST(TagEvents, AllocatesOnlyForATextLongerThanAllBefore) {
  const auto buffer = BufferOf(Repeated("<FI><ORG>a &amp; b</ORG><FID><![CDATA[1]]></FI>", 100));
  const std::size_t before = AllocationCount();
  ZVParseEngine engine(*buffer);
  EventsOf(engine);
  // The first text needs storage, and the 199 texts after it are no longer and reuse it.
  EXPECT_EQ(AllocationCount() - before, 1U);
}

}  // namespace
