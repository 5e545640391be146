/*
 * Runs whole documents through ZVSimpleParser and checks the status, the resulting object tree and
 * the log. The parser hands headers, aggregates and elements to a Node, which notes them as text
 * and creates a child Node for an aggregate; Describe then turns the tree into one string to
 * compare. Warnings go to the thread's log, which parser and tests share, so a test reads or takes
 * them before it parses again. The fixture keeps one parser across several documents, which also
 * shows that nothing is carried over from one to the next.
 */
#include <gmock/gmock.h>
#include <zvofx/core/parser/parse_engine.h>
#include <zvofx/core/parser/parser.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/framework/data_object.h>

#include <memory>
#include <string>
#include <vector>

#include "support/failing_allocator.h"
#include "support/log.h"
#include "support/text_buffer.h"

namespace {

using namespace zvofx::test;
using namespace std::string_literals;

/// Takes OFX and FI as aggregates, and notes what it is given. It refuses CODE, and quotes USERKEY and ORG in a
/// warning.
class Node : public ZVDataObj {
 public:
  Node() : ZVDataObj(1) {}

  // The second number works against the 1 given to the constructor: MEMO2 is listed with 2, so a
  // Node does not accept it and the parser logs it as invalid.
  ZVFlag GetArrayOfValidTags(ZVArrayOfTags& tags) const override {
    static constexpr ZVTagEntry kTags[] = {{ZVTAG_OFX, 1}, {ZVTAG_FI, 1},    {ZVTAG_NAME, 1},     {ZVTAG_CODE, 1},
                                           {ZVTAG_ORG, 1}, {ZVTAG_MEMO2, 2}, {ZVTAG_USERPASS, 1}, {ZVTAG_USERKEY, 1}};
    tags = {kTags, std::size(kTags)};
    return 1;
  }
  ZVFlag GetArrayOfRequiredTags(ZVArrayOfTags& tags) const override {
    static constexpr ZVTagEntry kName = {ZVTAG_NAME, 1};
    // The comparison serves as the array's length: 1 for an FI, which requires NAME, and 0 for
    // other types. The entry is static because the caller reads it after the return.
    tags = {&kName, GetType() == ZVTAG_FI};
    return 1;
  }
  // Compares the whole of what was noted, so one more header, or the same one twice, is refused
  // too.
  ZVFlag ValidateHeaders(ZVFlag xml) const override { return seen == (xml ? "VERSION:200 " : "VERSION:102 "); }

  // Notes the header before judging it, so a refused one shows up in Describe as well.
  ZVParseStatus HandleHeader(ZVHeaderTag, const ZVString& value, ZVString* name) override {
    seen += std::string(*name) + ':' + std::string(value) + ' ';
    return value == "refused" ? ZVPS_NOTSUPPORTED : ZVPS_OK;
  }
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override {
    if (entry->id != ZVTAG_OFX && entry->id != ZVTAG_FI) return ZVPS_NOTHANDLED;
    // The child is stored before it is pushed, and held by pointer so that its address stays valid
    // when the vector grows. The parser works with that raw address while the aggregate is open.
    return PushAndSetObject(children.emplace_back(std::make_unique<Node>()).get(), entry->id);
  }
  using ZVDataObj::HandleTagElement;
  ZVParseStatus HandleTagElement(const ZVTagDictionaryEntry* entry, const ZVString& text) override {
    if (entry->id == ZVTAG_CODE) return ZVPS_NOTHANDLED;
    // Passes the real text to Warn, even for a secret. Whatever hides it in the log must happen
    // behind this call.
    if (entry->id == ZVTAG_USERKEY || entry->id == ZVTAG_ORG) zvofx::Warn(ZVPW_BADFORMAT, text.View(), text.View());
    if (entry->id == ZVTAG_USERPASS && text == "long") zvofx::Warn(ZVPW_TOOLONG, "Password too long");
    seen += entry->name + "="s + std::string(text) + ' ';
    // Marks the tag as present, which the check for required tags depends on.
    SetTag(entry->id);
    return ZVPS_OK;
  }

  ZVDataObj* GetChild(std::uint16_t index) const override { return children.at(index).get(); }
  std::uint16_t GetNumberOfChildren() const override { return static_cast<std::uint16_t>(children.size()); }

  // Gives the object's own notes first and its children in braces after them, so the order between
  // the two is lost: an FI with NAME a followed by NAME b reads "NAME=b {NAME=a }".
  std::string Describe() const {
    std::string description = seen;
    for (const auto& child : children) description += '{' + child->Describe() + '}';
    return description;
  }
  /// The last object at this depth.
  const Node* At(int depth) const { return depth == 0 ? this : children.back()->At(depth - 1); }

  std::string seen;
  std::vector<std::unique_ptr<Node>> children;
};

class Parser : public testing::Test {
 protected:
  // Replaces the root, so pointers into the tree of an earlier call dangle. The buffer is a
  // temporary that is gone after the return, and what is checked later must not depend on it.
  ZVParseStatus Parse(std::string_view text, ZVFlag checkRequired = 0, ZVTagID rootType = ZVTAG_NONE) {
    root = std::make_unique<Node>();
    root->SetType(rootType);
    return parser.Parse(BufferOf(text).get(), root.get(), checkRequired);
  }

  ZVSimpleParser parser;
  std::unique_ptr<Node> root;
};

TEST_F(Parser, ReadsSGMLAndXMLAlike) {
  // Reading stops at the end tag of OFX, so the unknown tag behind it causes no warning. In SGML
  // the end of FI also closes the NAME that was left open.
  EXPECT_EQ(Parse("Content-Length: 9\n\nVERSION:102\r\n\r\n<OFX><FI><NAME>a</FI><NAME>b\n</OFX>never <READ>"), ZVPS_OK);
  EXPECT_EQ(root->Describe(), "Content-Length:9 VERSION:102 {NAME=b {NAME=a }}");

  EXPECT_EQ(Parse("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n<?OFX VERSION=\"200\" ?>\r\n"
                  "<OFX><FI><NAME>a</NAME></FI><NAME>b</NAME></OFX>"),
            ZVPS_OK);
  // The version of the XML declaration is not passed on as a header, unlike its encoding and
  // standalone.
  EXPECT_EQ(root->Describe(), "encoding:UTF-8 standalone:no VERSION:200 {NAME=b {NAME=a }}");
  EXPECT_EQ(parser.GetObjectWithError(), nullptr);
}

TEST_F(Parser, ReadsOnWhenThePrologIsOdd) {
  // None of these prologs keeps the body from being read. An OFXHEADER ahead of VERSION means that
  // neither is delivered, and a second block of header lines is delivered but costs a warning.
  const std::tuple<const char*, ZVParseStatus, const char*> cases[] = {
      {"<?xml version=\"1.0\"?>", ZVPS_OK, "{}"},
      {"<?xml version='1.0'?><?OFX VERSION=\"200\"?>", ZVPS_OK, "VERSION:200 {}"},
      {"<?OFX OFXHEADER=\"200\" VERSION=\"200\"?>", ZVPS_OK, "{}"},
      {"Server: a\n\nOWN:b\n\n", ZVPS_WARNINGS, "Server:a OWN:b {}"},
  };
  for (const auto& [prolog, status, tree] : cases) {
    EXPECT_EQ(Parse(prolog + "<OFX></OFX>"s), status) << prolog;
    EXPECT_EQ(root->Describe(), tree) << prolog;
  }
}

TEST_F(Parser, OnlyAnOFXFileJudgesItsHeaders) {
  // The root's type decides whether ValidateHeaders counts. A Node wants 102 after plain headers
  // and 200 after an XML prolog, so VERSION:200 in a plain header fails for an OFX file and passes
  // for MIME.
  EXPECT_EQ(Parse("VERSION:102\n<OFX></OFX>", 0, ZVTAG_OFXFILERS), ZVPS_OK);
  EXPECT_EQ(Parse("<?xml?><?OFX VERSION=\"200\"?><OFX></OFX>", 0, ZVTAG_OFXFILERQ), ZVPS_OK);
  EXPECT_EQ(Parse("VERSION:200\n<OFX></OFX>", 0, ZVTAG_MIME), ZVPS_OK);
  EXPECT_EQ(Parse("VERSION:200\n<OFX></OFX>", 0, ZVTAG_OFXFILERS), ZVPS_NOTHANDLED);
  // The headers are judged before the body, so no child has been created yet.
  EXPECT_TRUE(root->children.empty());
}

TEST_F(Parser, SkipsWhatTheCurrentTableDoesNotAllow) {
  // An element that is not allowed is dropped with its text, and an aggregate with all it
  // contains: NAME c inside STATUS does not arrive, while NAME e behind it does.
  EXPECT_EQ(Parse("<MEMO>a<OFX><MEMO2>b</MEMO2><STATUS><NAME>c</STATUS><FOO>d<NAME>e</OFX>"), ZVPS_WARNINGS);
  EXPECT_EQ(root->Describe(), "{NAME=e }");
  EXPECT_EQ(parser.GetObjectWithError(), root.get());
  EXPECT_EQ(ReadLog(), (Records{{ZVPW_INVALIDELEM, "a", "MEMO", ZVTAG_MEMO, root.get()},
                                {ZVPW_INVALIDELEM, "b", "MEMO2", ZVTAG_MEMO2, root->At(1)},
                                {ZVPW_INVALIDAGG, "", "STATUS", ZVTAG_STATUS, root->At(1)},
                                {ZVPW_UNKNOWNTAG, "", "FOO", ZVTAG_NONE, root->At(1)}}));
  // Offsets point behind what was read. The text b of MEMO2 ends at 20, and the start tag of
  // STATUS at 36.
  EXPECT_EQ(parser.GetParseException(1)->bufferOffset, 20U);
  EXPECT_EQ(parser.GetParseException(2)->bufferOffset, 36U);
  EXPECT_EQ(parser.GetParseException(4), nullptr);
}

TEST_F(Parser, AFailureNamesItsObjectAndLeavesParserAndLogClean) {
  const std::string tooLong(ZVString::kMaxLength + 1, 'X');
  // Each row gives the text, the status, the depth of the object to blame and the warnings. Depth
  // 0 is the root; twelve nested FI fail at depth 10, the deepest that can be opened.
  const std::tuple<std::string, ZVParseStatus, int, Warnings> cases[] = {
      {"DATA:refused\n<OFX></OFX>", ZVPS_NOTSUPPORTED, 0, {}},
      {"<OFX><FI><NAME>a", ZVPS_NOTHANDLED, 2, {}},
      {"<OFX><NAME>", ZVPS_NOTHANDLED, 1, {ZVPW_UNKNOWNTAG}},
      {"<OFX><NAME></NAME></OFX>", ZVPS_NOTHANDLED, 1, {ZVPW_INVALIDAGG}},
      {"<OFX><CODE>0</OFX>", ZVPS_NOTHANDLED, 1, {ZVPW_INVALIDELEM}},
      {"<OFX><FI></OFX>", ZVPS_BADENDTAG, 2, {ZVPW_INVALIDENDAGG}},
      {"<OFX><NAME>a</NAME></NAME></OFX>", ZVPS_BADENDTAG, 1, {ZVPW_INVALIDENDAGG}},
      {Repeated("<FI>", 12), ZVPS_TOODEEP, 10, {ZVPW_INVALIDAGG}},
      {"DATA:" + tooLong + "\n<OFX></OFX>", ZVPS_NOTHANDLED, 0, {ZVPW_TOOLONG}},
      {"<" + tooLong + "><OFX></OFX>", ZVPS_NOTHANDLED, 0, {ZVPW_TOOLONG}},
      {"<OFX><NAME>" + tooLong + "</OFX>", ZVPS_NOTHANDLED, 1, {ZVPW_TOOLONG, ZVPW_UNKNOWNTAG}},
  };
  for (const auto& [text, status, depth, warnings] : cases) {
    SCOPED_TRACE(text.substr(0, 50));
    EXPECT_EQ(Parse(text), status);
    EXPECT_EQ(parser.GetObjectWithError(), root->At(depth));
    EXPECT_EQ(TakeWarnings(), warnings);

    // A warning after the parse gets no object and no offset, so the log no longer refers to the
    // finished parser or to the buffer, which is already destroyed.
    zvofx::Warn(ZVPW_EMPTYELEM);
    EXPECT_EQ(parser.GetParseException(0)->object, nullptr);
    EXPECT_EQ(parser.GetParseException(0)->bufferOffset, ZVParseException::kNoOffset);
    // Ten levels still fit, which also shows that the failure before left nothing on the parser's
    // stack.
    EXPECT_EQ(Parse(Repeated("<FI>", 10) + Repeated("</FI>", 10)), ZVPS_OK);
  }
  EXPECT_EQ(parser.Parse(nullptr, root.get()), ZVPS_NOOBJECT);
  EXPECT_EQ(parser.Parse(BufferOf("").get(), nullptr), ZVPS_NOOBJECT);
}

TEST_F(Parser, ChecksRequiredTagsOnRequest) {
  EXPECT_EQ(Parse("<OFX><FI></FI></OFX>"), ZVPS_OK);
  EXPECT_EQ(Parse("<OFX><FI></FI></OFX>", 1), ZVPS_WARNINGS);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_MISSINGTAG, "", "", ZVTAG_NAME, root->At(2)}}));
  // The FI is complete and gets its warning although the OFX around it stays open and makes the
  // parse fail.
  EXPECT_EQ(Parse("<OFX><FI></FI>", 1), ZVPS_NOTHANDLED);
  EXPECT_EQ(TakeWarnings(), Warnings{ZVPW_MISSINGTAG});
}

TEST_F(Parser, WarningsCountWhileLoggingIsOffAndCanBeCopied) {
  ASSERT_EQ(Parse("<MEMO>a"), ZVPS_WARNINGS);
  ZVParseLogger copy;
  EXPECT_TRUE(parser.CopyExceptionListTo(&copy));
  EXPECT_EQ(ReadLog(copy), ReadLog());

  parser.EnableLogging(0);
  // The status still tells of warnings although none is stored, so it cannot be derived from the
  // number of records.
  EXPECT_EQ(Parse("<MEMO>a<USERKEY>b"), ZVPS_WARNINGS);
  EXPECT_EQ(parser.GetNumberParseExceptions(), 0);
  // Constructing a parser resets the thread's log: it clears the note of earlier warnings and
  // switches logging on again, undoing the EnableLogging(0) above.
  const ZVSimpleParser next;
  EXPECT_FALSE(next.GetAnyParseExceptionsLogged());
  EXPECT_TRUE(ZVParseLogger::TheZVParseLogger()->GetLoggingEnabled());
}

TEST_F(Parser, ReadsThroughAnInstalledEngineWhatTheBufferHoldsByThen) {
  struct Renaming : ZVParseEngine {
    using ZVParseEngine::ZVParseEngine;
    ZVTagType GetZVTag(ZVTagDictionaryEntry& entry, ZVString& text) override {
      const ZVTagType type = ZVParseEngine::GetZVTag(entry, text);
      text.MakeUpper();
      return type;
    }
  };
  ZVBuffer buffer;
  Renaming engine(buffer);
  // Filled after the engine was built on the empty buffer, so the engine must ask for length and
  // contents when it reads and not keep what it saw at first.
  buffer.Append("<OFX>" + std::string(5000, ' ') + "<NAME>a</OFX>");
  Node node;
  parser.SetParseEngine(&engine);
  EXPECT_EQ(parser.Parse(&buffer, &node), ZVPS_OK);
  EXPECT_EQ(node.Describe(), "{NAME=A }");
}

TEST_F(Parser, ReadsEachPartOfABufferAsAFileOfItsOwn) {
  struct PartParser : ZVSimpleParser {
    ZVParseStatus ParseParts(ZVBuffer* buffer, Node* outer) {
      // Run does the setting up and calls the reader given to it. The cast is needed because the
      // reader is a member of the derived class.
      return Run(buffer, outer, 0, static_cast<Reader>(&PartParser::ReadParts));
    }
    ZVParseStatus ReadParts(ZVParseEngine& engine, ZVDataObj& outer, ZVFlag) {
      ZVParseStatus status = ZVPS_OK;
      // Goes on only after ZVPS_OK. The first part logs a warning and the second is still read, so
      // ReadFile does not report warnings; they appear in the status that Run returns.
      while (status == ZVPS_OK && engine.FindMIMEBoundary("b") == ZVBND_FOUND) {
        Node& part = *static_cast<Node&>(outer).children.emplace_back(std::make_unique<Node>());
        // Takes the part's own MIME headers up to the blank line. ReadFile then starts at the
        // file's prolog, which may differ from part to part.
        ReadHeaderLines(engine, part);
        status = ReadFile(engine, part, 0);
      }
      return status;
    }
  } partParser;
  const auto buffer = BufferOf(
      "--b\n\nVERSION:102\n\n<MEMO>first<NAME>a\n"
      "--b\nContent-Type: ?\n\n<?xml version=\"1.0\"?><?OFX VERSION=\"200\"?><OFX><MEMO>second</OFX>\n--b--\n");
  Node outer;
  EXPECT_EQ(partParser.ParseParts(buffer.get(), &outer), ZVPS_WARNINGS);
  EXPECT_EQ(outer.Describe(), "{VERSION:102 NAME=a }{Content-Type:? VERSION:200 {}}");
  EXPECT_EQ(TakeWarnings(), (Warnings{ZVPW_INVALIDELEM, ZVPW_INVALIDELEM}));
}

TEST_F(Parser, ASecretReachesItsObjectButOnlyAsterisksReachTheLog) {
  // Secrets become one asterisk per character, abc giving three and the TAN 12 two. The fixed
  // message stays whole although it contains the password "long", and ORG is shown again after the
  // secrets.
  EXPECT_EQ(Parse("<ORG>shown<USERPASS>long<USERKEY>abc<TAN>12<FOO>a<ORG>too"), ZVPS_WARNINGS);
  EXPECT_EQ(root->Describe(), "ORG=shown USERPASS=long USERKEY=abc ORG=too ");
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, "shown", "shown", ZVTAG_NONE, root.get()},
                                {ZVPW_TOOLONG, "Password too long", "", ZVTAG_NONE, root.get()},
                                {ZVPW_BADFORMAT, "***", "***", ZVTAG_NONE, root.get()},
                                {ZVPW_INVALIDELEM, "**", "TAN", ZVTAG_TAN, root.get()},
                                {ZVPW_UNKNOWNTAG, "", "FOO", ZVTAG_NONE, root.get()},
                                {ZVPW_BADFORMAT, "too", "too", ZVTAG_NONE, root.get()}}));
}

TEST_F(Parser, NoBrokenMarkupCarriesASecretIntoTheLog) {
  for (const char* text : {
           "<newuserpass>s3cret",
           "<TEMPPASS><![CDATA[s3cret]]>",
           "<TAN><![CDATA[a]]><![CDATA[s3cret]]>s3cret",
           "<TAN><![CDATA[s3cret</TAN><NAME>a",
           "<USERPASS>a<!-- -->s3cret",
           "<USERPASS>a<s3cret\n<NAME>b",
           "<USERPASS>a</s3cret>s3cret",
           "<CKFR.PAC></CKFR.PAC>s3cret",
           "<STATUS><SESSCOOKIE>s3cret",
           "<ORG <USERPASS>s3cret",
           "<MEMO <USERPASS>s3cret",
           "<NAME>a</NAME <USERPASS>s3cret",
           "<FOO><FI></FOO <USERPASS>s3cret",
           "<!-- <USERPASS>s3cret: a\n<NAME>b",
           "<![CDATA[<USERPASS>s3cret: a]]>\n",
       }) {
    // The second prefix repeats each text inside an open aggregate, after another one has been
    // closed.
    for (const char* before : {"", "<OFX><FI></FI>"}) {
      // The status is ignored, as many of these texts fail to parse. What counts is that something
      // was logged, since an empty log would pass the search below without proving anything.
      Parse(before + std::string(text));
      const Records records = TakeLog();
      EXPECT_FALSE(records.empty()) << text;
      for (const Record& record : records) {
        EXPECT_THAT(record.text + record.context, testing::Not(testing::HasSubstr("s3cret"))) << text;
      }
    }
  }
}

TEST_F(Parser, ReportsEveryFailedAllocation) {
  for (const auto mode : {FailingAllocator::kOnce, FailingAllocator::kFromThenOn}) {
    for (std::size_t n = 1;; ++n) {
      const auto buffer = BufferOf("VERSION:102\n\n<OFX><FOO><NAME>a<MEMO><![CDATA[bc]]>d<USERKEY>secret</OFX>");
      Node node;
      // Declared after the buffer and the node, so n counts allocations made while parsing. The
      // loop ends with the first n that is not reached, where the ordinary warnings come back.
      const FailingAllocator allocator(n, mode);
      const ZVParseStatus status = parser.Parse(buffer.get(), &node, 1);
      ASSERT_EQ(status, allocator.HasFailed() ? ZVPS_NOOBJECT : ZVPS_WARNINGS) << n;
      if (!allocator.HasFailed()) break;
    }
  }
}

}  // namespace
