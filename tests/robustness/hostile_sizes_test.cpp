/*
 * Pushes the parser and builder to their limits of size: large hostile texts, more warnings than
 * the log can number, and output buffers that are too small. Each case expects a definite status
 * and, where a tree or text results, checks that it is whole. The hostile texts come from a shared
 * table that names each kind and gives its parser and expected status.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/fixtures.h>
#include <support/hostile_texts.h>
#include <support/log.h>
#include <support/text_buffer.h>
#include <zvofx/core/parser/parser.h>

namespace zvofx::test {
namespace {

using Hostile = testing::TestWithParam<std::size_t>;

TEST_P(Hostile, FourMegabytesGiveAStatusWithinBoundedMemory) {
  constexpr std::size_t kSize = 4'000'000;
  const HostileText& kind = HostileTexts()[GetParam()];
  const auto text = kind.OfSize(kSize);
  ClearLog();
  // Taken once before parsing so that the later figure is the peak of the parse; the bound is 12
  // bytes for each byte of input, 48,000,000 in all.
  TakePeakBytes();
  EXPECT_EQ(kind.Parse(*text), kind.status);
  EXPECT_LT(TakePeakBytes(), 12 * std::ptrdiff_t{kSize});
}

INSTANTIATE_TEST_SUITE_P(Text, Hostile, testing::Range(std::size_t{0}, HostileTexts().size()),
                         [](const auto& test) { return HostileTexts()[test.param].name; });

/// The statement with more text in its list of transactions.
std::string StatementWith(const std::string& text) {
  std::string statement = FixtureText("banking/statement_v1_response");
  return statement.insert(statement.find("</BANKTRANLIST>"), text);
}

TEST(FullLog, SaysSoInItsLastRecordWhileTheWholeTextIsRead) {
  ZVFileRs file;
  ZVSimpleParser parser;
  // The text holds 70,001 unexpected CITY elements, more than the 65,535 records the log can hold,
  // so its last place is used to say that it is full.
  const auto text = BufferOf(StatementWith("<CITY>first" + Repeated("<CITY>x", 70'000)));
  EXPECT_EQ(parser.Parse(text.get(), &file, 1), ZVPS_WARNINGS);
  ASSERT_EQ(parser.GetNumberParseExceptions(), 65'535);
  EXPECT_EQ(parser.GetParseException(0)->text, "first");
  EXPECT_EQ(ReadLog().back(), (Record{ZVPW_TOOLONG, "", "log"}));
  EXPECT_FALSE(parser.AppendParseException(ZVPW_BADFORMAT, "", "", ZVTAG_NONE, nullptr));
  // The file equals the one read from the untouched fixture, so reading went on past the point
  // where the log filled up.
  EXPECT_EQ(WrittenFile(file), WrittenFile(*ReadResponse("banking/statement_v1_response")));
}

TEST(FullBuffer, FailsTheBuildWhereverTheTextIsCut) {
  const auto file = ReadRequest("banking/statement_v1_request");
  const std::string whole = WrittenFile(*file);
  for (std::uint32_t limit = 1; limit <= whole.size() + 1; ++limit) {
    ZVBuffer buffer(0, 1, limit);
    const ZVBuildStatus status = ZVBuilder().Build(&buffer, file.get());
    // The expected status is drawn from whether the text arrived whole, so the test need not know
    // the exact limit at which it first fits.
    ASSERT_EQ(status, buffer.View() == whole ? ZVBS_OK : ZVBS_NOMEMORY) << limit;
  }
}

}  // namespace
}  // namespace zvofx::test
