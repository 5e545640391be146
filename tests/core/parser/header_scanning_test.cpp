/*
 * Checks how the parse engine reads what precedes a document body: plain header lines, the
 * attributes of an XML instruction, and the boundary lines and parts of a multipart message. The
 * fixture opens a text, reads headers until the engine refuses, and compares both the headers and
 * the text left over. That remainder matters as much as the headers, since the next read starts
 * there.
 */
#include <gtest/gtest.h>
#include <zvofx/core/conversion/enumerations.h>
#include <zvofx/core/parser/parse_engine.h>

#include <string>

#include "support/log.h"
#include "support/text_buffer.h"

namespace {

using namespace zvofx::test;
using namespace std::string_literals;

class HeaderScanning : public testing::Test {
 protected:
  void Open(std::string_view content) {
    // An empty log lets TakeWarnings report on this text alone.
    ClearLog();
    m_buffer = BufferOf(content);
    engine = std::make_unique<ZVParseEngine>(*m_buffer);
  }

  /// One block of headers, as "name=value;...".
  std::string Block(decltype(&ZVParseEngine::GetHeader) read) {
    // Both readers share one signature, so a member pointer selects between them. It carries no
    // default argument, hence the explicit name.
    std::string block;
    while ((*engine.*read)(tag, value, &name)) block += std::string(name) + '=' + std::string(value) + ';';
    return block;
  }
  // The view points into the buffer, so it lasts until the next Open.
  std::string_view Rest() const { return m_buffer->View().substr(static_cast<std::size_t>(engine->GetHeaderPos())); }

  std::unique_ptr<ZVParseEngine> engine;
  ZVHeaderTag tag{};
  ZVString value;
  ZVString name;

 private:
  std::unique_ptr<ZVBuffer> m_buffer;
};

struct Case {
  const char* text;
  const char* block;
  const char* rest;
};

TEST_F(HeaderScanning, ReadsLinesUpToABlankLineOrTheBody) {
  // CR, LF and CRLF each end a line, and a line of blanks closes the block and is consumed. The
  // first colon splits name from value, outer blanks are trimmed and entities stay as written. A
  // line without a colon is passed when a header follows, but otherwise the position does not
  // move. "B:2" without a line end is left unread.
  const Case cases[] = {
      {"A:1\r\nB:2\nC:3\rD:\r\n \r\nE:5\n", "A=1;B=2;C=3;D=;", "E:5\n"},
      {"A:1\r\rbody", "A=1;", "body"},
      {" A b :  1: &amp;  \n<OFX><T>1:2\n", "A b=1: &amp;;", "<OFX><T>1:2\n"},
      {"HTTP/1.1 200 OK\nA:1\nB:2", "A=1;", "B:2"},
      {"\xEF\xBB\xBFN:1\nA:2\n", "N=1;A=2;", ""},
      {"A:1<OFX>\n", "", "A:1<OFX>\n"},
      {"no colon\n<OFX>", "", "no colon\n<OFX>"},
      {"<!x:y>A:1 <!-- a\n> B:b -->C:3<!z>\n", "A=1;C=3;", ""},
      {"<!x <OFX>A:1\n", "", "<!x <OFX>A:1\n"},
  };
  for (const Case& c : cases) {
    Open(c.text);
    EXPECT_EQ(Block(&ZVParseEngine::GetHeader), c.block) << c.text;
    EXPECT_EQ(Rest(), c.rest) << c.text;
  }
}

TEST_F(HeaderScanning, NamesTheTagInAnyCase) {
  Open("content-Type: a\nOther: b\n");
  ASSERT_TRUE(engine->GetHeader(tag, value));
  EXPECT_EQ(tag, ZVHEADERTAG_CONTENT_TYPE);
  ASSERT_TRUE(engine->GetHeader(tag, value));
  // An unknown name is still returned as a header, with tag -1 and one warning.
  EXPECT_EQ(tag, -1);
  EXPECT_EQ(TakeWarnings(), Warnings{ZVPW_BADFORMAT});
}

TEST_F(HeaderScanning, ReadsAttributesOnlyInsideOneInstruction) {
  // Unlike header lines, attribute values keep their blanks and have entities decoded. A '>' or
  // "?>" inside quotes does not end the instruction. Where it is never closed, A is still
  // returned, but reading stops at the '<' within B's value.
  const Case cases[] = {
      {"<?OFX A=\" 1&lt;\"\n\tB = \"\" ?>\r\n<?more C=\"3\"?>", "A= 1&lt;;B=;", "<?more C=\"3\"?>"},
      {"\xEF\xBB\xBF<!-- <?a B=\"2\"?> --><?OFX A=\"1\"?><OFX>", "A=1;", "<OFX>"},
      {"<OFX A=\"1\"><?x B=\"2\"?>", "", "<OFX A=\"1\"><?x B=\"2\"?>"},
      {"<?OFX A='1'?><OFX>\"a\"", "A=1;", "<OFX>\"a\""},
      {"<?OFX A=\"a>b\" B='\"?>' ?>\r\n<OFX>", "A=a>b;B=\"?>;", "<OFX>"},
      {"<?OFX A=\"1\" B=\"2 <OFX>\"", "A=1;", "<OFX>\""},
      {"<?", "", ""},
  };
  for (const Case& c : cases) {
    Open(c.text);
    EXPECT_EQ(Block(&ZVParseEngine::GetXMLHeader), c.block) << c.text;
    EXPECT_EQ(Rest(), c.rest) << c.text;
  }
}

TEST_F(HeaderScanning, TellsXMLByItsFirstMarkup) {
  // A blank may precede "<?", a stray '?' may not. A lone '<' has no next character to examine and
  // must answer 0.
  for (const auto& [text, xml] : {std::pair{" <?xml", 1}, {"?<?xml", 0}, {"<OFX><?", 0}, {"<", 0}, {"?", 0}, {"", 0}}) {
    Open(text);
    EXPECT_EQ(engine->IsXML(), xml) << text;
  }
}

TEST_F(HeaderScanning, TakesTheBoundaryOfAMultipartType) {
  const std::pair<std::string, std::string> cases[] = {
      {"Multipart/mixed; BOUNDARY=XyZ", "XyZ"},
      {"multipart/mixed; a=b; boundary=\"X y\"", "X"},
      {"multipart/mixed; boundary=" + std::string(80, 'b'), std::string(71, 'b')},
      {"multipart/mixed; a=b; boundary", "none"},
      {"text/multipart; boundary=XyZ", "none"},
  };
  for (const auto& [type, boundary] : cases) {
    // The value is read just on success, because a refusal could leave the previous boundary in
    // it.
    EXPECT_EQ(ZVParseEngine::GetMIMEBoundary(type.c_str(), value) ? value.View() : "none", boundary) << type;
  }
}

TEST_F(HeaderScanning, FindsBoundaryLinesByTheFirstDashOfALine) {
  // In the first text the boundary line ends at offset 11, so the position becomes 12. The closing
  // form needs no line end, the plain form does. In "a-b --XyZ" the first dash does not begin the
  // boundary, so the line is passed over.
  const std::tuple<const char*, ZVBoundStatus, std::int32_t> cases[] = {
      {"a\nb --XyZ \r\nc", ZVBND_FOUND, 12}, {"-\n--XyZ--", ZVBND_LAST, 9}, {"a-b --XyZ\n", ZVBND_NOTFOUND, 0},
      {"--xyz\n--Xy", ZVBND_NOTFOUND, 0},    {"--XyZ", ZVBND_NOTFOUND, 0},
  };
  for (const auto& [text, status, end] : cases) {
    Open(text);
    std::int32_t position = 0;
    EXPECT_EQ(engine->FindMIMEBoundary("", position), ZVBND_NOTFOUND) << text;
    EXPECT_EQ(engine->FindMIMEBoundary("XyZ", position), status) << text;
    EXPECT_EQ(position, end) << text;
  }
}

TEST_F(HeaderScanning, ReadsEachPartWithinItsBounds) {
  // "personrs" holds "sonrs" without being a tag, and the 300 blanks put the real tag far into its
  // part.
  Open("--b\nA: 1\r\n\r\nGIF\r\n--b\n<MEMO>personrs" + std::string(300, ' ') + "<sonrq>\n--b\n<SONRS>\n--b--\n");
  const ZVString type = "application/X-OFX";
  const ZVString otherType = "text/plain";

  ASSERT_EQ(engine->FindMIMEBoundary("b"), ZVBND_FOUND);
  // The tags of later parts must not count here, and the check must not move the position, as the
  // headers are read next.
  EXPECT_EQ(engine->GetFileType(&type), ZVMT_OTHER);
  EXPECT_EQ(Block(&ZVParseEngine::GetHeader), "A=1;");
  EXPECT_TRUE(engine->GetMIMEBody("b", value));
  // The body keeps its last line end and stops before the boundary line, which the next search
  // then finds.
  EXPECT_EQ(value.View(), "GIF\r\n");

  ASSERT_EQ(engine->FindMIMEBoundary("b"), ZVBND_FOUND);
  EXPECT_EQ(engine->GetFileType(&type), ZVMT_OFXRQ);

  ASSERT_EQ(engine->FindMIMEBoundary("b"), ZVBND_FOUND);
  EXPECT_EQ(engine->GetFileType(&type), ZVMT_OFXRS);
  EXPECT_EQ(engine->GetFileType(&otherType), ZVMT_OTHER);
  EXPECT_EQ(engine->GetFileType(nullptr), ZVMT_OTHER);
  EXPECT_EQ(engine->FindMIMEBoundary("b"), ZVBND_LAST);
}

TEST_F(HeaderScanning, RefusesABodyThatNoStringCanHold) {
  const std::pair<std::string, Warnings> cases[] = {
      {std::string(ZVString::kMaxLength, 'x') + "\n--b\n", {ZVPW_TOOLONG}},
      {"a\0b\n--b\n"s, {ZVPW_BADFORMAT}},
      {"never closed\n", {}},
  };
  for (const auto& [text, warnings] : cases) {
    Open(text);
    EXPECT_FALSE(engine->GetMIMEBody("b", value));
    // A missing boundary is a plain refusal, whereas a body that cannot be stored also marks the
    // engine as failed.
    EXPECT_EQ(engine->HasFailed(), !warnings.empty());
    EXPECT_EQ(TakeWarnings(), warnings);
  }
}

}  // namespace
