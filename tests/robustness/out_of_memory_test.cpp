/*
 * Repeats parsing, copying and building under FailEachAllocation and checks that each run either
 * gives the whole result or reports that memory ran out. The allocator passed to each run tells
 * whether a failure really happened, which decides the status expected. Originals and reference
 * texts are made beforehand, outside the failing runs.
 */
#include <support/each_fixture.h>
#include <support/fixtures.h>
#include <support/out_of_memory.h>
#include <support/text_buffer.h>
#include <zvofx/core/parser/parser.h>

namespace zvofx::test {
namespace {

/// What a file builds while memory is plentiful, whole or not.
std::string TextOf(ZVFile& file) {
  // TextOf is called within runs whose allocator may fail; this one takes over for the length of
  // the call, so that building for the comparison cannot fail for lack of memory.
  const FailingAllocator plentiful(SIZE_MAX);
  ZVBuffer buffer;
  ZVBuilder().Build(&buffer, &file);
  return std::string(buffer.View());
}

TEST_P(Fixture, IsParsedWholeOrOutOfMemoryIsReported) {
  const auto text = BufferOf(FixtureText(GetParam()));
  FailEachAllocation([&](const FailingAllocator& allocator) {
    const auto file = NewFile();
    // A new file is made for each run, so nothing left from a parse that broke off can affect the
    // next.
    const ZVParseStatus status = ZVSimpleParser().Parse(text.get(), file.get(), 1);
    EXPECT_EQ(status, allocator.HasFailed() ? ZVPS_NOOBJECT : ZVPS_OK);
  });
}

TEST_P(Fixture, IsCopiedAndBuiltWholeOrOutOfMemoryIsReported) {
  const auto original = NewFile();
  ParseCleanly(FixtureText(GetParam()), *original);
  const std::string whole = WrittenFile(*original);

  FailEachAllocation([&](const FailingAllocator& allocator) {
    const auto copy = NewFile();
    const bool copied = copy->DeepCopyFrom(original.get());
    EXPECT_EQ(ZVGetFireAlarm(), allocator.HasFailed() ? ZVFA_NOMEMORY : ZVFA_NONE);
    // A copy that claims success must build the same text as the original, and a refused copy is
    // excused only by a failed allocation.
    EXPECT_TRUE(copied ? TextOf(*copy) == whole : allocator.HasFailed());
  });
  FailEachAllocation([&](const FailingAllocator& allocator) {
    ZVBuffer buffer;
    const ZVBuildStatus status = ZVBuilder().Build(&buffer, original.get());
    // ZVBS_OK demands the whole text even if an allocation failed on the way; the one other status
    // allowed is ZVBS_NOMEMORY, and only after a real failure.
    EXPECT_TRUE(status == ZVBS_OK ? buffer.View() == whole : status == ZVBS_NOMEMORY && allocator.HasFailed());
  });
}

// Enough headers, records and replaced children to bring the indexes of the headers, the log and the end tags about.
TEST(OutOfMemory, IsReportedAmongWarningsAndLeavesATreeThatCanBeBuilt) {
  std::string text;
  for (int number = 0; number < 40; ++number) text += "Name" + std::to_string(number) + ":a\n";
  text += "\n<OFX><A><signonmsgsrsv1><SONRS><DTSERVER>20240101120000[1:LONGNAME]" +
          Repeated("<STATUS><CODE>x<MESSAGE>a&amp;b</STATUS>", 3) + "</SONRS></SIGNONMSGSRSV1></OFX>";
  const auto input = BufferOf(text);
  FailEachAllocation([&](const FailingAllocator& allocator) {
    ZVFileRs file;
    const ZVParseStatus status = ZVSimpleParser().Parse(input.get(), &file, 1);
    EXPECT_EQ(status, allocator.HasFailed() ? ZVPS_NOOBJECT : ZVPS_WARNINGS);
    // The text is not compared, because a tree cut short has no fixed content; building it must
    // merely get through.
    TextOf(file);
  });
}

}  // namespace
}  // namespace zvofx::test
