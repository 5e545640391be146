/*
 * Covers the header block in front of the OFX body, in its colon-separated form and its XML form,
 * and the file object that stores it. Known headers have a fixed tag and other lines go into a
 * list searched by name; both arrive through HandleHeader in a parse. The two block constants
 * serve as expected output and as input, and variants differ from them by a replaced piece. The
 * later tests deal with what may follow the block and with copying and nesting of files.
 */
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <zvofx/core/containers/buffer.h>

namespace zvofx::test {
namespace {

// A value outside the named headers. With it HandleHeader goes by the name it is given and keeps
// the line in the list of MIME headers.
constexpr auto kOtherHeader = static_cast<ZVHeaderTag>(-1);
const std::string kSgmlBlock =
    "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
    "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n";
// Has to stand above kXmlBlock, which is built from it: objects in one source file are initialized
// from top to bottom.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n";
const std::string kXmlBlock =
    kDeclaration +
    "<?OFX OFXHEADER=\"200\" VERSION=\"102\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\" ?>\r\n\r\n";

// Changes the first match and nothing after it, so "NONE" in either block means SECURITY. The text
// must occur, since replace throws std::out_of_range when find comes back empty-handed.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

// Builds files that hold no request and so aren't complete, which lets a test compare the header
// block by itself.
std::string Unchecked(ZVFile& file, bool xml) {
  ZVBuffer buffer;
  EXPECT_EQ(ZVBuilder(ZVCRLF_CRLF, xml, xml).Build(&buffer, &file, ZVBSO_STRICT, 0), ZVBS_OK);
  return std::string(buffer.View());
}

// Puts the values in a row in the order of their tags, with "-" for a header that isn't set. A
// space follows each value, hence the space at the end of the expected texts.
std::string HeaderValues(const ZVFile& file) {
  std::string values;
  for (int tag = ZVHEADERTAG_OFXHEADER; tag <= ZVHEADERTAG_STANDALONE; ++tag) {
    const ZVString* value = file.GetHeader(static_cast<ZVHeaderTag>(tag));
    values.append(value ? value->View() : "-").append(" ");
  }
  return values;
}

// The name is taken by value because HandleHeader wants the address of a string.
ZVParseStatus AddLine(ZVFile& file, ZVString name, const ZVString& value) {
  return file.HandleHeader(kOtherHeader, value, &name);
}

// An empty file gets defaults in both forms. Later the colon form takes over the encoding that was
// set, while the XML declaration keeps standalone="no" in spite of the "yes". The extra Server
// line isn't written; it shows just as a blank line ahead of the colon form.
TEST(HeaderBlock, IsWrittenInTheBuildersFormWithDefaultsForWhatIsMissing) {
  ZVFileRq file;
  EXPECT_EQ(Unchecked(file, false), kSgmlBlock);
  EXPECT_EQ(Unchecked(file, true), kXmlBlock);

  file.SetHeader(ZVHEADERTAG_ENCODING, "UTF-8");
  file.SetHeader(ZVHEADERTAG_SECURITY, "TYPE1");
  file.SetHeader(ZVHEADERTAG_STANDALONE, "yes");
  AddLine(file, "Server", "bank");
  EXPECT_EQ(Unchecked(file, false), "\r\n" + Replaced(Replaced(kSgmlBlock, "NONE", "TYPE1"), "USASCII", "UTF-8"));
  EXPECT_EQ(Unchecked(file, true), Replaced(kXmlBlock, "NONE", "TYPE1"));
}

// A line break inside a value would read back as a further header, here a second SECURITY. The
// builder stops at that value, and the buffer ends with the line before it.
TEST(HeaderBlock, AFailingHeaderEndsTheBuild) {
  const auto file = ReadRequest("banking/statement_v1_request");
  file->SetHeader(ZVHEADERTAG_NEWFILEUID, "1\r\nSECURITY:TYPE1");
  ZVBuffer buffer;
  ZVBuilder builder;
  EXPECT_EQ(builder.Build(&buffer, file.get()), ZVBS_BADVALUE);
  EXPECT_EQ(builder.m_errorObject, file.get());
  EXPECT_TRUE(buffer.View().ends_with("OLDFILEUID:NONE\r\n"));
}

// A code of 3 or 5 gives 200 or 202 even in a file of version 1. With code 0 the version of the
// file decides, so 2 gives 151, and the unknown code 6 falls back to 102. The XML form leaves
// DATA, ENCODING, CHARSET and COMPRESSION unset. The OLDFILEUID set beforehand survives.
TEST(HeaderBlock, DefaultsFollowTheCodeAndTheFormAndKeepWhatIsSet) {
  const struct {
    std::uint16_t fileVersion, code;
    ZVFlag xml;
    const char* values;
  } cases[] = {
      {0xFFFF, 0, 0, "100 OFXSGML 102 NONE USASCII 1252 NONE old NONE - "},
      {2, 0, 0, "100 OFXSGML 151 NONE USASCII 1252 NONE old NONE - "},
      {0, 0, 1, "200 - 102 NONE - - - old NONE - "},
      {1, 3, 1, "200 - 200 NONE - - - old NONE - "},
      {1, 5, 1, "200 - 202 NONE - - - old NONE - "},
      {1, 6, 1, "200 - 102 NONE - - - old NONE - "},
  };
  for (const auto& test : cases) {
    ZVFileRs file(test.fileVersion);
    file.SetHeader(ZVHEADERTAG_OLDFILEUID, "old");
    EXPECT_EQ(file.AddDefaultOFXHeaders(test.code, test.xml), 1);
    EXPECT_EQ(HeaderValues(file), test.values);
  }
}

// A null request and a blank or unsuitable header value are refused with 0 and leave no trace, so
// the file becomes complete when OFXHEADER gets a real value.
TEST(HeaderBlock, AFileIsCompleteWithAnOfxHeaderAndABody) {
  ZVFileRq file;
  EXPECT_EQ(file.AppendRequest(nullptr), 0);
  EXPECT_FALSE(file.ValidateTag(ZVTAG_OFX));
  EXPECT_EQ(file.AppendRequest(new ZVRequest), 1);
  EXPECT_EQ(file.SetHeader(ZVHEADERTAG_OFXHEADER, "   "), 0);
  EXPECT_EQ(file.SetHeader(ZVHEADERTAG_CONTENT_TYPE, "text/plain"), 0);
  EXPECT_FALSE(file.AllRequiredPresent());
  file.SetHeader(ZVHEADERTAG_OFXHEADER, "100");
  EXPECT_TRUE(file.AllRequiredPresent());
}

// Most faults here cost a warning and the body is still read. The character set 437 stops the
// parse, and no response is stored.
TEST(HeaderBlock, IsCheckedByAParse) {
  const struct {
    std::string block;
    ZVParseStatus status;
    Warnings warnings;
  } cases[] = {
      {kSgmlBlock, ZVPS_OK, {}},
      {kXmlBlock, ZVPS_OK, {}},
      {Replaced(kXmlBlock, "UTF-8", "utf-8"), ZVPS_OK, {}},
      {"Content-Type: application/x-ofx\r\n\r\nX-Note:1\r\n" + kSgmlBlock, ZVPS_WARNINGS, {ZVPW_BADFORMAT}},
      {Replaced(kSgmlBlock, "100", "103"), ZVPS_WARNINGS, {ZVPW_BADFORMAT}},
      {Replaced(kSgmlBlock, "102", "220"), ZVPS_WARNINGS, {ZVPW_BADFORMAT}},
      {Replaced(kSgmlBlock, "SECURITY:NONE\r\n", ""), ZVPS_WARNINGS, {ZVPW_MISSINGTAG}},
      {Replaced(kSgmlBlock, "1252", "437"), ZVPS_NOTHANDLED, {ZVPW_BADFORMAT, ZVPW_BADFORMAT}},
      {Replaced(kXmlBlock, kDeclaration, ""), ZVPS_WARNINGS, {ZVPW_BADFORMAT, ZVPW_BADFORMAT}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.block);
    ZVFileRs file;
    EXPECT_EQ(ParseInto(file, test.block + "<OFX></OFX>"), test.status);
    EXPECT_EQ(TakeWarnings(), test.warnings);
    // The comparison yields 1 or 0, which is also the expected number of responses.
    EXPECT_EQ(file.GetNumberOfResponse(), test.status != ZVPS_NOTHANDLED);
  }

  ZVFileRs file;
  ParseInto(file, Replaced(kSgmlBlock, "OFXSGML", "json"));
  // The logged value is in upper case although the text had "json".
  EXPECT_EQ(TakeLog().back(), (Record{ZVPW_BADFORMAT, "JSON", "DATA", ZVTAG_OFXFILERS, &file}));
}

// A byte order mark may come first or after a MIME header. Spellings such as "us-ascii" and
// "csUTF8" are stored under one common name. Values may stand in single quotes, and within quotes
// a ">" or the other kind of quote is part of the value.
TEST(HeaderBlock, IsReadAsInstitutionsWriteIt) {
  const std::string mark = "\xEF\xBB\xBF";
  // Holds NONE three times, so the replacements below search for a pair of neighbouring values to
  // hit the right one.
  const std::string declared = "200 - 102 NONE UTF-8 - - NONE NONE no ";
  const std::pair<std::string, std::string> cases[] = {
      {mark + kSgmlBlock, "100 OFXSGML 102 NONE USASCII 1252 NONE NONE NONE - "},
      {"Content-Type: application/x-ofx\r\n\r\n" + mark + kSgmlBlock,
       "100 OFXSGML 102 NONE USASCII 1252 NONE NONE NONE - "},
      {mark + kXmlBlock, declared},
      {Replaced(kXmlBlock, "UTF-8", "US-ASCII"), Replaced(declared, "UTF-8", "USASCII")},
      {Replaced(kXmlBlock, "UTF-8", "us-ascii"), Replaced(declared, "UTF-8", "USASCII")},
      {Replaced(kXmlBlock, "UTF-8", "csUTF8"), declared},
      {Replaced(kXmlBlock, "\"UTF-8\" standalone=\"no\"", "'US-ASCII' standalone='yes' "),
       Replaced(Replaced(declared, "UTF-8", "USASCII"), "no", "yes")},
      {Replaced(kXmlBlock, "NEWFILEUID=\"NONE\"", "NEWFILEUID=\"a>b\""), Replaced(declared, "NONE no", "a>b no")},
      {Replaced(kXmlBlock, "\"NONE\" NEWFILEUID", "'a\"b>' NEWFILEUID"), Replaced(declared, "NONE NONE", "a\"b> NONE")},
  };
  for (const auto& [block, values] : cases) {
    SCOPED_TRACE(block);
    ZVFileRs file;
    EXPECT_EQ(ParseInto(file, block + "<OFX></OFX>"), ZVPS_OK);
    EXPECT_EQ(TakeWarnings(), Warnings{});
    EXPECT_EQ(HeaderValues(file), values);
    EXPECT_EQ(file.GetNumberOfResponse(), 1);
  }
}

TEST(HeaderBlock, EveryRequestFollowsItWhateverTheVersionOfTheFile) {
  // A file of version 0 marks nothing, but it writes the request that it holds.
  ZVFileRq file(0);
  auto* request = new ZVRequest;
  // The 0 says that the request got no mark, not that it was turned down. The file holds it, so
  // the test must not delete it.
  EXPECT_EQ(file.AppendRequest(request), 0);
  EXPECT_EQ(file.GetRequest(0), request);
  EXPECT_TRUE(Written(file).ends_with("<OFX></OFX>")) << Written(file);
}

// SONRQ in place of OFX is an invalid aggregate, and OFX followed by text reads as an element. A
// plain ZVFile, being neither request nor response, can't take a body at all.
TEST(HeaderBlock, OnlyOfxMayFollowIt) {
  ZVFileRq request;
  EXPECT_EQ(ParseInto(request, kSgmlBlock + "<SONRQ></SONRQ><OFX>text"), ZVPS_NOTHANDLED);
  const Records log = TakeLog();
  ASSERT_EQ(log.size(), 3U);
  EXPECT_EQ(log[0].warning, ZVPW_INVALIDAGG);
  EXPECT_EQ(log[1], (Record{ZVPW_INVALIDELEM, "text", "OFX", ZVTAG_OFXFILERQ, &request}));

  ZVFile plain;
  EXPECT_EQ(ParseInto(plain, kSgmlBlock + "<OFX></OFX>"), ZVPS_NOTSUPPORTED);
}

// The default factory makes a file of version 1, so the message sets of a version 2 document are
// passed over with warnings.
TEST(HeaderBlock, TheVersionOfTheFileSelectsTheMessageSets) {
  const std::unique_ptr<ZVFileRs> file(ZVDataObj::GetFactory()->NewFileRs());
  EXPECT_EQ(ParseInto(*file, FixtureText("banking/statement_v2_response")), ZVPS_WARNINGS);
  EXPECT_EQ(file->GetResponse(0)->GetNumMessageSet(), 0);
}

// The second round differs in the case of the prefix alone, so it must replace lines and leave the
// count as it was. For 60'000 lines, a walk through the list for each new line would take about
// 1.8 billion comparisons in the first round.
TEST(MimeHeaders, ALineReplacesTheOneWithItsNameHoweverLongTheList) {
  for (const int count : {3, 60'000}) {
    ZVFile file;
    for (const char* prefix : {"x-", "X-"}) {
      for (int n = 0; n < count; ++n) ASSERT_EQ(AddLine(file, (prefix + std::to_string(n)).c_str(), prefix), ZVPS_OK);
    }
    ASSERT_EQ(file.GetNumberMIMEHeaders(), count);
    const ZVString name("x-2");
    ASSERT_EQ(file.GetMIMEHeader(&name), file.GetMIMEHeader(2));
    // The replacement takes over the new spelling of the name along with the value, but keeps the
    // old position.
    EXPECT_EQ(file.GetMIMEHeader(2)->name.View(), "X-2");
    EXPECT_EQ(file.GetMIMEHeader(2)->value.View(), "X-");
    EXPECT_EQ(file.GetMIMEHeader(count), nullptr);
  }
}

// A blank value is accepted and ignored, while a missing name is an error. Neither adds a line.
TEST(MimeHeaders, NeedANameAndAValue) {
  ZVFile file;
  EXPECT_EQ(AddLine(file, "Server", " "), ZVPS_OK);
  EXPECT_EQ(AddLine(file, "", "bank"), ZVPS_NOOBJECT);
  EXPECT_EQ(file.HandleHeader(ZVHEADERTAG_CONTENT_LENGTH, "1", nullptr), ZVPS_NOOBJECT);
  EXPECT_EQ(file.GetNumberMIMEHeaders(), 0);
}

// The source has one header and no children, so the target must lose its own headers, MIME line,
// request and subfile. A request file can't be copied into a response file.
TEST(FileCopy, LeavesNothingOfWhatTheTargetHeld) {
  const auto target = ReadRequest("banking/statement_v1_request");
  AddLine(*target, "Server", "bank");
  target->AppendSubfile(new ZVFile);
  ZVFileRq source;
  source.SetHeader(ZVHEADERTAG_CHARSET, "1252");
  ASSERT_EQ(target->DeepCopyFrom(&source), 1);
  EXPECT_EQ(HeaderValues(*target), "- - - - - 1252 - - - - ");
  EXPECT_EQ(target->GetNumberMIMEHeaders(), 0);
  EXPECT_EQ(target->GetNumberOfChildren(), 0);

  ZVFileRs unrelated;
  EXPECT_EQ(unrelated.DeepCopyFrom(&source), 0);
}

// The outer file owns the inner one, so appending it to the inner file would close a circle of
// owners, and it is refused.
TEST(FileCopy, NoFileComesToContainItself) {
  ZVFile outer;
  auto* inner = new ZVFile;
  outer.AppendSubfile(inner);
  EXPECT_EQ(inner->AppendSubfile(&outer), 0);
  // A copy within one tree copies a copy of its source, which holds the part as it was.
  EXPECT_EQ(inner->DeepCopyFrom(&outer), 1);
  // The inner file now has the content of the outer one: one subfile, which is a new object copied
  // from the inner file while that was still empty.
  ASSERT_EQ(inner->GetNumberOfSubfiles(), 1);
  EXPECT_NE(inner->GetSubfile(0), inner);
  EXPECT_EQ(inner->GetSubfile(0)->GetNumberOfSubfiles(), 0);
  // Putting a subfile into the slot that it already occupies succeeds.
  EXPECT_EQ(outer.SetSubfile(0, inner), 1);
}

}  // namespace
}  // namespace zvofx::test
