// Every file under tests/data is a test case. It is a request or a response, as its name says, in XML form with one tag
// or element a line, and spelled as the library writes it but for the indentation.

#include <gtest/gtest.h>
#include <support/each_fixture.h>
#include <support/fixtures.h>

#include <algorithm>
#include <sstream>

namespace zvofx::test {
namespace {

/// The text without its indentation, and with the line ends of a header block.
std::string XmlForm(const std::string& fixture) {
  std::istringstream input(fixture);
  std::string text;
  for (std::string line; std::getline(input, line);) {
    text += line.substr(std::min(line.find_first_not_of(' '), line.size()));
    text += line.starts_with("<?xml") ? "\r\n" : line.starts_with("<?OFX") ? "\r\n\r\n" : "\n";
  }
  return text;
}

/// The same headers as lines, and the body without the end tags of its elements. Only MSGBODY in MAIL keeps one.
std::string SgmlForm(const std::string& xml) {
  const auto line = [&](const std::string& name) {
    const std::size_t start = xml.find(' ' + name + "=\"") + name.size() + 3;
    return name + ':' + xml.substr(start, xml.find('"', start) - start) + "\r\n";
  };
  std::string text = line("OFXHEADER") + "DATA:OFXSGML\r\n" + line("VERSION") + line("SECURITY") +
                     "ENCODING:UTF-8\r\nCHARSET:1252\r\nCOMPRESSION:NONE\r\n" + line("OLDFILEUID") +
                     line("NEWFILEUID") + "\r\n";
  std::istringstream body(xml.substr(xml.find("<OFX>")));
  bool inMail = false;
  for (std::string tag; std::getline(body, tag);) {
    text += tag.substr(0, tag.starts_with("</") ? tag.npos : tag.rfind("</")) + '\n';
    if (tag == "<MAIL>" || tag == "</MAIL>") inMail = !inMail;
    if (inMail && tag.starts_with("<MSGBODY>")) text += "</MSGBODY>\n";
  }
  return text;
}

testing::AssertionResult SameText(const std::string& expected, const std::string& actual) {
  if (expected == actual) return testing::AssertionSuccess();
  const std::string_view same(expected.begin(), std::ranges::mismatch(expected, actual).in1);
  const std::size_t start = same.rfind('\n') + 1;
  const auto lineOf = [&](const std::string& text) { return text.substr(start, text.find('\n', start) - start); };
  return testing::AssertionFailure() << "line " << 1 + std::ranges::count(same, '\n')
                                     << " of the output differs\n  fixture: " << lineOf(expected)
                                     << "\n  written: " << lineOf(actual);
}

template <class File>
void ExpectRoundTrips(const std::string& fixture) {
  const std::string xml = XmlForm(fixture);
  const std::string sgml = SgmlForm(xml);
  for (const std::string* input : {&fixture, &sgml}) {
    SCOPED_TRACE(input == &sgml ? "read as SGML" : "read as XML");
    File copy;
    {
      File original;
      ParseCleanly(*input, original);
      ASSERT_TRUE(SameText(xml, WrittenFile(original, Form::kXml)));
      ASSERT_TRUE(SameText(sgml, WrittenFile(original, Form::kSgml)));
      ASSERT_TRUE(copy.DeepCopyFrom(&original));
    }
    ASSERT_TRUE(SameText(xml, WrittenFile(copy, Form::kXml))) << "in the copy";
    ASSERT_TRUE(SameText(sgml, WrittenFile(copy, Form::kSgml))) << "in the copy";
  }
}

TEST_P(Fixture, ComesBackTheSame) {
  const std::string& name = GetParam();
  if (name.ends_with("_request")) return ExpectRoundTrips<ZVFileRq>(FixtureText(name));
  ASSERT_TRUE(name.ends_with("_response")) << "the name must end in _request or _response";
  ExpectRoundTrips<ZVFileRs>(FixtureText(name));
}

}  // namespace
}  // namespace zvofx::test
