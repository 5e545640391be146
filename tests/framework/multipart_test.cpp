/*
 * Tests multipart MIME files in both directions. Trees built through setters are turned into text
 * by WrittenFile or ZVBuilder, and texts are read by ZVMIMEParser, mostly through ParseMultipart.
 * Most builder tests start from the tree that Multipart makes, while the parser tests join raw
 * text from kOpening, pieces made by Part or OfxPart, and kClosing. A status comes from the call
 * itself, but warnings are fetched from a log with TakeLog or TakeWarnings, so those calls have to
 * follow the parse that they judge.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <support/out_of_memory.h>
#include <support/text_buffer.h>
#include <zvofx/framework/mime_parser.h>
#include <zvofx/msgsets/banking/statement.h>

#include <set>
#include <string>
#include <vector>

namespace zvofx::test {
namespace {

const std::string kOuterHeader = "Content-Type: multipart/mixed; boundary=XyZ\r\n";
// The added blank line ends the outer header block; after kOuterHeader alone, further header lines
// could still follow.
const std::string kOpening = kOuterHeader + "\r\n";
const std::string kClosing = "--XyZ--\r\n";
constexpr char kRequest[] = "banking/statement_v1_request";
constexpr char kResponse[] = "banking/statement_v1_response";

// The type is pasted in as it is, so a caller can add header lines by putting \r\n inside it. The
// content has to bring its own last line end, or the next delimiter would not start a line. The
// length stays 1234 whatever the content is.
std::string Part(const std::string& type, const std::string& content) {
  return "--XyZ\r\nContent-Type: " + type + "\r\nContent-Length: 1234\r\n\r\n" + content;
}

std::string OfxPart(const std::string& content) { return Part("application/x-ofx", content); }

ZVParseStatus ParseMultipart(const std::string& text, ZVFile& file) {
  // The temporary buffer lives until the end of the full expression, and so through the whole
  // parse.
  return ZVMIMEParser().Parse(BufferOf(text).get(), &file, 1);
}

// With -1 as the tag, the name tells which header line this is. The name is taken by value so that
// there is a modifiable ZVString whose address can be passed.
void AddLine(ZVFile& file, ZVString name, const ZVString& value) {
  file.HandleHeader(static_cast<ZVHeaderTag>(-1), value, &name);
}

/// A request, a response and a note.
std::unique_ptr<ZVFile> Multipart() {
  auto file = std::make_unique<ZVFile>();
  AddLine(*file, "Content-Type", "multipart/mixed; boundary=XyZ");
  // The boundary is given twice, here and in the header line above. The expected texts need XyZ in
  // both: one is the announcement, the other makes the delimiters.
  file->SetBoundary("XyZ");
  // The file takes its parts over, hence the release. Tests rely on this order: 0 is the request,
  // 1 the response, 2 the note.
  file->AppendSubfile(ReadRequest(kRequest).release());
  file->AppendSubfile(ReadResponse(kResponse).release());
  // This part gets no Content-Type, so the text/plain in the expected text has to come from the
  // writer.
  file->AppendSubfile(new ZVFile);
  AddLine(*file->GetSubfile(2), "Content-Language", "en");
  file->GetSubfile(2)->SetMIMEBody("Note: <b> & more");
  return file;
}

// The lines that the writer supplies are in lower case, while Content-Language keeps the spelling
// it was set with. One expected text serves both forms, because the form asked for must not change
// the parts.
TEST(Multipart, IsWrittenWithTheTypeOfEachPartFirstAndItsContentInSgml) {
  // The length counts from <OFX> onwards, without the OFX header before it. For the note it is 16,
  // the characters of "Note: <b> & more"; the line end before the closing delimiter is not
  // counted.
  const auto part = [](ZVFile& file) {
    const std::string text = WrittenFile(file);
    return "--XyZ\ncontent-type: application/x-ofx\r\ncontent-length: " +
           std::to_string(text.size() - text.find("<OFX>")) + "\r\n\r\n" + text;
  };
  const std::string expected = kOuterHeader + part(*ReadRequest(kRequest)) + part(*ReadResponse(kResponse)) +
                               "--XyZ\ncontent-type: text/plain\r\nContent-Language: en\r\ncontent-length: 16\r\n\r\n"
                               "Note: <b> & more\n--XyZ--\n";
  EXPECT_EQ(WrittenFile(*Multipart(), Form::kSgml), expected);
  EXPECT_EQ(WrittenFile(*Multipart(), Form::kXml), expected);
}

TEST(Multipart, ReadsBackAndIsCopiedAsItWas) {
  const std::string text = WrittenFile(*Multipart());
  // Declared outside the block so that the file it was copied from is gone when the copy is
  // written. A copy that shared anything with its source would show here.
  ZVFile copy;
  {
    ZVFile read;
    ASSERT_EQ(ParseMultipart(text, read), ZVPS_WARNINGS);
    EXPECT_EQ(TakeLog().size(), 1U) << "Content-Language is not a header that the library knows";
    EXPECT_EQ(ChildTags(read), (Tags{ZVTAG_OFXFILERQ, ZVTAG_OFXFILERS, ZVTAG_MIME}));
    EXPECT_EQ(WrittenFile(read), text);
    ASSERT_EQ(copy.DeepCopyFrom(&read), 1);
  }
  EXPECT_EQ(WrittenFile(copy), text);
}

/// The text of a file, and of each of its plain parts with the header lines of that part, which a writer may reorder.
std::vector<std::string> Texts(const ZVFile& file) {
  std::vector<std::string> texts{std::string(file.GetMIMEBody().View())};
  for (std::uint16_t index = 0; index < file.GetNumberOfSubfiles(); ++index) {
    const ZVFile& part = *file.GetSubfile(index);
    // OFX parts are skipped here; the test compares them through ChildTags and the written text
    // instead.
    if (part.GetType() != ZVTAG_MIME) continue;
    // A set sorts the lines, so two parts with the same lines in another order give equal results.
    std::set<std::string> lines;
    for (std::uint16_t line = 0; line < part.GetNumberMIMEHeaders(); ++line) {
      lines.insert(std::string(part.GetMIMEHeader(line)->name.View()) + ": " +
                   std::string(part.GetMIMEHeader(line)->value.View()));
    }
    texts.emplace_back(part.GetMIMEBody().View());
    texts.insert(texts.end(), lines.begin(), lines.end());
  }
  return texts;
}

// The notes are bodies whose end is easily lost: one ends in a line end, one in a lone \r, one is
// empty, and one has a blank line and a line that starts with dashes but is no delimiter. The
// writer puts a line end between body and delimiter, so only Content-Length tells whether the last
// line end belongs to the body.
TEST(Multipart, ReadsBackIntoTheSamePartsAndText) {
  const struct {
    std::vector<std::string> notes;
    // The epilogue, which is the MIME body of the outer file and is written after the closing
    // delimiter.
    std::string text;
  } cases[] = {
      {{"abc\n", "Note: <b> & more", "", "x\r", "a\r\n\r\n--b\n"}, "epilogue"},
      {{}, "abc\n"},
      {{"abc"}, "\r\n"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    ZVFile file;
    AddLine(file, "Content-Type", "multipart/mixed; boundary=XyZ");
    file.SetBoundary("XyZ");
    file.SetMIMEBody(ZVString(test.text));
    file.AppendSubfile(ReadResponse(kResponse).release());
    for (const std::string& note : test.notes) {
      file.AppendSubfile(new ZVFile);
      // The part just appended is the last one. With the response at 0, the first note is at 2 - 1
      // = 1.
      file.GetSubfile(file.GetNumberOfSubfiles() - 1)->SetMIMEBody(ZVString(note));
    }
    const std::string text = WrittenFile(file);

    ZVFile read;
    EXPECT_EQ(ParseMultipart(text, read), ZVPS_OK);
    EXPECT_EQ(TakeWarnings(), Warnings{});
    EXPECT_EQ(ChildTags(read), ChildTags(file));
    EXPECT_EQ(Texts(read), Texts(file));
    EXPECT_EQ(WrittenFile(read), text);
  }
}

// SetMIMEBody is not what refuses the text; the build does, and it names the object that has it,
// which need not be the root that was passed in.
TEST(Multipart, AFileOfOfxHasNoRoomForText) {
  const auto response = ReadResponse(kResponse);
  response->SetMIMEBody("note");
  const auto multipart = Multipart();
  multipart->GetSubfile(0)->SetMIMEBody("note");
  // The first pair spells out its type because the braces of the second give the compiler nothing
  // to deduce one from.
  for (const auto& [root, culprit] :
       {std::pair<ZVFile*, ZVFile*>{response.get(), response.get()}, {multipart.get(), multipart->GetSubfile(0)}}) {
    ZVBuffer buffer;
    ZVBuilder builder;
    EXPECT_EQ(builder.Build(&buffer, root), ZVBS_BADVALUE);
    EXPECT_EQ(builder.m_errorObject, culprit);
  }
}

// Content-Length is added first, so the expected order can only come from the writer moving the
// type to the front.
TEST(Multipart, TheOuterTypeComesFirstAlsoInAnOfxFile) {
  ZVFileRs file;
  AddLine(file, "Content-Length", "9");
  AddLine(file, "Content-Type", "multipart/mixed; boundary=XyZ");
  file.SetBoundary("XyZ");
  EXPECT_TRUE(Written(file).starts_with("Content-Type: multipart/mixed; boundary=XyZ\rContent-Length: 9\r\rOFXHEADER"));
}

// Each case spoils a fresh tree in one way. A memo with the delimiter in it is blamed on the part,
// not on the transaction, since it clashes with the part's text as a whole. Setting index 4 of a
// file with parts 0 to 2 leaves a gap at 3, which ends in ZVBS_NULLOBJECT.
TEST(Multipart, AFailureNamesItsObject) {
  const struct {
    ZVBuildStatus status;
    // Returns the object that the build has to name. Where a setter's own answer is checked, null
    // stands for a refusal and makes the later comparison fail.
    ZVDataObj* (*spoil)(ZVFile& file);
  } cases[] = {
      {ZVBS_TOOLONG,
       [](ZVFile& file) -> ZVDataObj* {
         auto& account = Find<ZVBankAccount>(file, ZVTAG_BANKACCTFROM);
         account.SetBankID("0123456789");
         return &account;
       }},
      {ZVBS_MISSINGREQUIRED,
       [](ZVFile& file) {
         FindObject(file, ZVTAG_LEDGERBAL)->ClearTag(ZVTAG_BALAMT);
         return FindObject(file, ZVTAG_LEDGERBAL);
       }},
      {ZVBS_BADVALUE,
       [](ZVFile& file) -> ZVDataObj* {
         Find<ZVBankStatementTx>(file, ZVTAG_STMTTRN).SetMemo("see --XyZ");
         return file.GetSubfile(1);
       }},
      {ZVBS_BADVALUE,
       [](ZVFile& file) -> ZVDataObj* {
         AddLine(*file.GetSubfile(2), "Subject", "a\r\nContent-Type: text/html");
         return file.GetSubfile(2);
       }},
      {ZVBS_BADVALUE, [](ZVFile& file) -> ZVDataObj* { return file.SetBoundary("a\nb") ? &file : nullptr; }},
      {ZVBS_BADVALUE, [](ZVFile& file) -> ZVDataObj* { return file.SetMIMEBody("--XyZ") ? &file : nullptr; }},
      {ZVBS_NULLOBJECT, [](ZVFile& file) -> ZVDataObj* { return file.SetSubfile(4, new ZVFile) ? &file : nullptr; }},
  };
  for (const auto& test : cases) {
    // The index of the case, which is why the loop variable has to be a reference into the array
    // and not a copy.
    SCOPED_TRACE(&test - cases);
    const auto file = Multipart();
    const ZVDataObj* culprit = test.spoil(*file);
    ZVBuffer buffer;
    ZVBuilder builder;
    // Truncation is asked for, yet the bank ID of ten characters must still end in ZVBS_TOOLONG
    // and not be cut.
    EXPECT_EQ(builder.Build(&buffer, file.get(), ZVBSO_TRUNCATE, 0), test.status);
    EXPECT_EQ(builder.m_errorObject, culprit);
  }
}

TEST(MimeParser, ReadsPartsInEitherFormAndText) {
  const std::string sgml = WrittenFile(*ReadResponse(kResponse));
  ZVFile file;
  ASSERT_EQ(
      ParseMultipart(kOpening + OfxPart(sgml) + OfxPart(FixtureText(kRequest)) + Part("image/gif", "GIF:89a\r\n") +
                         "--XyZ\r\n\r\nno: headers\r\n" + kClosing + "epilogue",
                     file),
      ZVPS_OK);
  ASSERT_EQ(ChildTags(file), (Tags{ZVTAG_OFXFILERS, ZVTAG_OFXFILERQ, ZVTAG_MIME, ZVTAG_MIME}));
  EXPECT_EQ(file.GetBoundary().View(), "XyZ");
  EXPECT_EQ(file.GetMIMEBody().View(), "epilogue");
  EXPECT_EQ(Written(*file.GetSubfile(0)->GetChild(0)), Written(*ReadResponse(kResponse)->GetResponse(0)));
  EXPECT_EQ(Written(*file.GetSubfile(1)->GetChild(0)), Written(*ReadRequest(kRequest)->GetRequest(0)));
  EXPECT_EQ(file.GetSubfile(1)->GetHeader(ZVHEADERTAG_VERSION)->View(), "202");
  EXPECT_EQ(file.GetSubfile(2)->GetMIMEHeader(0)->value.View(), "image/gif");
  // The stated length is kept as it was read, although the body has only 9 characters.
  EXPECT_EQ(file.GetSubfile(2)->GetMIMEHeader(1)->value.View(), "1234");
  EXPECT_EQ(file.GetSubfile(2)->GetMIMEBody().View(), "GIF:89a\r\n");
  // A blank line straight after the delimiter means a part without headers. Its text stays in the
  // body even though it looks like a header line.
  EXPECT_EQ(file.GetSubfile(3)->GetNumberMIMEHeaders(), 0);
  EXPECT_EQ(file.GetSubfile(3)->GetMIMEBody().View(), "no: headers\r\n");
}

// The body is "GIF:89a" and a line end, 7 + 2 = 9 characters. Only a length of exactly 7 drops the
// line end. A length of 3 would cut into the text, 1234 goes past it and "7 bytes" is no number,
// so all three leave the body whole.
TEST(MimeParser, KeepsTheLastLineEndOfAPartUnlessItsLengthLeavesItOut) {
  const std::pair<const char*, const char*> cases[] = {
      {"1234", "GIF:89a\r\n"}, {"9", "GIF:89a\r\n"}, {"7", "GIF:89a"}, {"3", "GIF:89a\r\n"}, {"7 bytes", "GIF:89a\r\n"},
  };
  for (const auto& [length, body] : cases) {
    ZVFile file;
    ASSERT_EQ(ParseMultipart(kOpening + "--XyZ\r\nContent-Type: image/gif\r\nContent-Length: " + length +
                                 "\r\n\r\nGIF:89a\r\n" + kClosing,
                             file),
              ZVPS_OK);
    EXPECT_EQ(file.GetSubfile(0)->GetMIMEBody().View(), body) << length;
  }
}

TEST(MimeParser, AHeaderOfAPartMayHoldAngleBrackets) {
  // Starts with a line end and lacks one at its end, because it is put after the type inside Part,
  // which ends the line. Content-ID is thus header 1, between the type and the length.
  const std::string id = "\r\nContent-ID: <a@b>";
  ZVFile file;
  ParseMultipart(kOpening + Part("text/plain; name=<n>" + id, "note\r\n") +
                     Part("application/x-ofx" + id, FixtureText(kResponse)) + kClosing,
                 file);
  ASSERT_EQ(ChildTags(file), (Tags{ZVTAG_MIME, ZVTAG_OFXFILERS}));
  EXPECT_EQ(TakeWarnings(), Warnings(2, ZVPW_BADFORMAT));  // As for every header with a name unknown to OFX.
  EXPECT_EQ(file.GetSubfile(0)->GetMIMEHeader(0)->value.View(), "text/plain; name=<n>");
  EXPECT_EQ(file.GetSubfile(0)->GetMIMEBody().View(), "note\r\n");
  EXPECT_EQ(file.GetSubfile(1)->GetMIMEHeader(1)->value.View(), "<a@b>");
}

// Parts read before a failure stay in the file, so a missing closing delimiter gives
// ZVPS_NOTHANDLED with 1 part. An epilogue that is too long costs a warning, but a part of 80,000
// characters ends the parse. A delimiter counts even in the middle of a line or with more text
// after it, so "see --XyZ" turns one part into two. A part that has headers but no type is
// dropped.
TEST(MimeParser, ReportsWhatIsAmissInAnyPart) {
  const std::string response = FixtureText(kResponse);
  // Inserts the text before <CURDEF> in a copy, so each case starts from the unchanged response. A
  // fixture without <CURDEF> would make insert throw.
  const auto with = [&](const std::string& text) {
    return OfxPart(std::string(response).insert(response.find("<CURDEF>"), text));
  };
  const std::string note = Part("text/plain", "note\r\n");
  const struct {
    std::string text;
    ZVParseStatus status;
    // How many parts the file holds afterwards, whatever the status.
    int subfiles;
    Warnings warnings;
  } cases[] = {
      {kOpening + kClosing, ZVPS_OK, 0, {}},
      {"\xEF\xBB\xBF" + kOpening + OfxPart("\xEF\xBB\xBF" + response) + kClosing, ZVPS_OK, 1, {}},
      // An epilogue that no text can hold is dropped, and the parts before it stay.
      {kOpening + OfxPart(response) + kClosing + Repeated("a", ZVString::kMaxLength + 1),
       ZVPS_WARNINGS,
       1,
       {ZVPW_TOOLONG}},
      {"Content-Length: 1\r\n" + kOpening + note + kClosing, ZVPS_NOTHANDLED, 0, {}},
      {kOpening + note, ZVPS_NOTHANDLED, 1, {}},
      {kOpening + OfxPart(response), ZVPS_NOTHANDLED, 1, {}},
      {kOpening + with("<TAN>1") + with("<CITY>x") + note + kClosing,
       ZVPS_WARNINGS,
       3,
       {ZVPW_INVALIDELEM, ZVPW_INVALIDELEM}},
      {kOpening + "--XyZ\r\nContent-Length: 5\r\n\r\nnote\r\n" + note + kClosing, ZVPS_WARNINGS, 1, {ZVPW_INVALIDAGG}},
      {kOpening + Part("image/gif", std::string("a\0b\n", 4)) + kClosing, ZVPS_NOTHANDLED, 1, {ZVPW_BADFORMAT}},
      {kOpening + Part("text/plain", Repeated("a\n", 40'000)) + kClosing, ZVPS_NOTHANDLED, 1, {ZVPW_TOOLONG}},
      {kOpening + Part("text/plain;\r\n charset=x", "note\r\n") + kClosing, ZVPS_WARNINGS, 1, {ZVPW_BADFORMAT}},
      {kOpening + Part("text/plain\r\nContent-Type: application/x-ofx", response) + kClosing,
       ZVPS_WARNINGS,
       1,
       {ZVPW_BADFORMAT}},
      // The boundary within the text of a part.
      {kOpening + with("<MKTGINFO>see --XyZ\n") + kClosing, ZVPS_NOTHANDLED, 1, {ZVPW_MISSINGTAG}},
      {kOpening + Part("text/plain", "see --XyZ\r\n\r\nmore\r\n") + kClosing, ZVPS_WARNINGS, 2, {ZVPW_BADFORMAT}},
      {kOpening + Part("text/plain", "--XyZ2\r\n\r\nmore\r\n") + kClosing, ZVPS_WARNINGS, 2, {ZVPW_BADFORMAT}},
      {kOpening + Part("text/plain", kClosing) + note + kClosing, ZVPS_WARNINGS, 1, {ZVPW_BADFORMAT}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    ZVFile file;
    EXPECT_EQ(ParseMultipart(test.text, file), test.status);
    EXPECT_EQ(file.GetNumberOfSubfiles(), test.subfiles);
    EXPECT_EQ(TakeWarnings(), test.warnings);
  }
}

TEST(MimeParser, NamesThePartThatHadWarnings) {
  const std::string response = FixtureText(kResponse);
  const std::string odd = std::string(response).insert(response.find("<CURDEF>"), "<CITY>x");
  ZVBuffer buffer;
  ASSERT_TRUE(buffer.Append(kOpening + OfxPart(response) + OfxPart(odd) + OfxPart(response) + kClosing));
  ZVFile file;
  // A named parser, since the one inside ParseMultipart is gone before it could be asked for the
  // object.
  ZVMIMEParser parser;
  ASSERT_EQ(parser.Parse(&buffer, &file), ZVPS_WARNINGS);
  EXPECT_EQ(parser.GetObjectWithError(), file.GetSubfile(1));
  EXPECT_EQ(TakeWarnings(), Warnings{ZVPW_INVALIDELEM});
}

// The factory makes no response, so the first part cannot be filled. That part still counts, but
// the note after it is not read, which leaves 1.
TEST(MimeParser, APartThatCannotBeMadeEndsTheParse) {
  struct Factory : ZVDataObjFactory {
    ZVResponse* NewResponse(std::uint16_t) override { return nullptr; }
  } factory;
  ZVFile file;
  EXPECT_EQ(file.SetFactory(nullptr), 0);
  ASSERT_EQ(file.SetFactory(&factory), 1);
  // This has to be an EXPECT: an ASSERT that failed would leave the test before the factory is
  // unset.
  EXPECT_EQ(ParseMultipart(kOpening + OfxPart(FixtureText(kResponse)) + Part("text/plain", "") + kClosing, file),
            ZVPS_NOOBJECT);
  // The factory is a local of this test. Left in place, it would be a dangling pointer for the
  // tests that follow.
  ZVDataObj::SetFactory(nullptr);
  EXPECT_EQ(file.GetNumberOfSubfiles(), 1);
}

// 70,000 parts are more than a 16-bit index can reach, which is 65,535 at most. The parts before
// the limit are kept; the check leaves the exact limit open.
TEST(MimeParser, TakesAsManyPartsAsAFileHoldsAndReportsMore) {
  ZVFile file;
  EXPECT_EQ(ParseMultipart(kOpening + Repeated("--XyZ\n\na\n", 70'000) + kClosing, file), ZVPS_NOOBJECT);
  EXPECT_GT(file.GetNumberOfSubfiles(), 65'000);
}

TEST(Multipart, NoFailedAllocationCorruptsTheTextUnreported) {
  const auto original = Multipart();
  // The text and the input are made before any allocation is made to fail, so they are sound in
  // each run.
  const std::string text = WrittenFile(*original);
  const auto input = BufferOf(text);
  FailEachAllocation([&](const FailingAllocator& allocator) {
    // New objects for each run, so that nothing a failed run left behind reaches the next.
    ZVFile read, copy;
    ZVBuffer output;
    // The parse counts as a success with ZVPS_WARNINGS, not ZVPS_OK, because of the
    // Content-Language line. The chain stops at the first step that fails.
    const bool succeeded = ZVMIMEParser().Parse(input.get(), &read) == ZVPS_WARNINGS && copy.DeepCopyFrom(&read) &&
                           ZVBuilder().Build(&output, &copy) == ZVBS_OK;
    // A run that claims success has to give the exact text, even if an allocation failed on the
    // way. A run that reports failure has to have had a failed allocation.
    ASSERT_TRUE(succeeded ? output.View() == text : allocator.HasFailed());
  });
}

}  // namespace
}  // namespace zvofx::test
