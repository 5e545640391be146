/*
 * Plants secret elements throughout each fixture, then parses, copies and builds the file and
 * searches the log for their value. Secrets makes the block that is inserted, with the marker
 * s3cret in every value, so one search finds any leak. Standard error must stay empty as well.
 */
#include <support/each_fixture.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <support/text_buffer.h>
#include <zvofx/core/parser/parser.h>

#include <algorithm>
#include <sstream>

namespace zvofx::test {
namespace {

/// Every secret element: as it should be, in lower case, too long, as CDATA, and torn by markup.
std::string Secrets() {
  std::string text;
  for (std::string name : {"USERPASS", "NEWUSERPASS", "ONETIMEPASS", "TEMPPASS", "PREAUTHTOKEN", "USERKEY",
                           "SESSCOOKIE", "TAN", "CKFR.PAC", "CKFR.AUTHREC"}) {
    // No end tags are written, so each value ends where the next tag begins; the second has 1,006
    // characters.
    for (const std::string& value : {std::string("s3cret"), "s3cret" + std::string(1000, 'x'),
                                     std::string("<![CDATA[s3cret]]>"), std::string("a<s3cret>s3cret")}) {
      text += '<' + name + '>' + value;
    }
    // The name is a copy and is changed only after the upper-case variants have been added.
    std::ranges::transform(name, name.begin(), ToLower);
    text += '<' + name + ">s3cret";
  }
  return text;
}

TEST_P(Fixture, ShowsNoSecretInWhicheverAggregateItStands) {
  const std::string secrets = Secrets();
  std::istringstream lines(FixtureText(GetParam()));
  std::string text;
  for (std::string line; std::getline(lines, line);) {
    // A line such as <STATUS> opens an aggregate and gets the block. <CODE>0 does not end in a
    // bracket, </STATUS> closes, and a line that starts with <? is a declaration, so these pass
    // unchanged.
    const bool opensAggregate = line.find("</") == line.npos && line.ends_with('>') && !line.starts_with("<?");
    text += opensAggregate ? line + secrets : line + '\n';
  }

  const auto file = NewFile();
  ZVBuffer output;
  testing::internal::CaptureStderr();
  EXPECT_EQ(ZVSimpleParser().Parse(BufferOf(text).get(), file.get(), 1), ZVPS_WARNINGS);
  EXPECT_TRUE(NewFile()->DeepCopyFrom(file.get()));
  ZVBuilder().Build(&output, file.get());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The log is read after all three steps, so records from copying and building are searched along
  // with those from parsing.
  for (const Record& record : TakeLog()) {
    ASSERT_EQ((record.text + record.context).find("s3cret"), std::string::npos) << record;
  }
}

}  // namespace
}  // namespace zvofx::test
