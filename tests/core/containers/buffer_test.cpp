/*
 * Checks how ZVBuffer grows, moves its offset, refuses writes and wipes its memory, and how the
 * packing functions lay out integers. One offset serves writes and reads: a write starts there and
 * leaves it at the new end, so a test that reads back first moves it to 0. Refusals show as result
 * codes or, where a call returns none, as the fire alarm. The alarm is shared state, so the tests
 * that read it first set it to ZVFA_NONE.
 */
#include <zvofx/core/containers/buffer.h>

#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <zvofx/core/containers/packing.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/values/string.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

using namespace std::string_view_literals;
using zvofx::test::FailingAllocator;
using zvofx::test::WipeWatch;

struct Filled : ZVBuffer {
  explicit Filled(std::string_view content) { Append(content); }
};

TEST(Buffer, GrowsByItsStepUpToItsMaximum) {
  const struct {
    // The accepted count can stay below max: with step 3 and max 10 the allocation starts at 3 and
    // ends at 9, so the tenth byte is refused.
    std::uint32_t initial, step, max, firstAllocation, accepted, lastAllocation;
  } cases[] = {
      {0, 0, 2000, 512, 2000, 2000}, {8, 1, 10, 8, 9, 9},     {0, 0, 10, 0, 10, 10}, {4, 0, 10, 4, 9, 9},
      {0, 3, 10, 3, 9, 9},           {50, 1, 10, 10, 10, 10}, {0, 0, 0, 0, 0, 0},    {4, UINT32_MAX, 10, 4, 10, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    ZVBuffer buffer(c.initial, c.step, c.max);
    EXPECT_EQ(buffer.GetBufferAllocation(), c.firstAllocation);
    for (std::uint32_t i = 0; i < c.accepted; ++i) ASSERT_EQ(buffer.Write('x'), ZVBR_OK);
    EXPECT_EQ(buffer.Write('y'), ZVBR_OUTOFRANGE);
    EXPECT_EQ(buffer.View(), std::string(c.accepted, 'x'));
    EXPECT_EQ(buffer.GetBufferAllocation(), c.lastAllocation);
  }
}

TEST(Buffer, ReallocatesRarelyWhateverItsStep) {
  ZVBuffer buffer(1, 1);
  const std::size_t before = zvofx::test::AllocationCount();
  for (int i = 0; i < 65534; ++i) buffer += 'x';
  // Growing by the step of 1 each time would take tens of thousands of allocations, so the buffer
  // must enlarge its steps by itself.
  EXPECT_LE(zvofx::test::AllocationCount() - before, 16U);
  // The small pointer is available up to 65534 bytes; one byte more turns it into null.
  EXPECT_NE(buffer.GetSmallBufferPtr(), nullptr);
  buffer += 'x';
  EXPECT_EQ(buffer.GetSmallBufferPtr(), nullptr);
}

TEST(Buffer, EndsWhereTheLastWriteEnds) {
  ZVBuffer buffer;
  buffer.WriteString("ab");
  buffer += "cd";
  *buffer.Extend(1) = 'e';
  // WriteString also stores the terminating null byte while += does not, which gives 3 + 2 + 1 = 6
  // bytes.
  EXPECT_EQ(buffer.View(), "ab\0cde"sv);
  EXPECT_TRUE(buffer.SetBufferOffset(6));
  EXPECT_TRUE(buffer.SetBufferOffset(2));
  // The offset may equal the size, here 6, but not pass it.
  EXPECT_FALSE(buffer.SetBufferOffset(7));
  // A write in the middle drops what lay behind it: one byte at offset 2 leaves a size of 3.
  buffer.Write("xyz", 1);
  EXPECT_EQ(buffer.View(), "abx");
}

TEST(Buffer, ALargeWriteKeepsThePiecesThatFit) {
  const std::string text(40000, 'x');
  ZVBuffer buffer(0, 0, 35000);
  EXPECT_EQ(buffer.WriteLarge(text.data(), 40000), ZVBR_OUTOFRANGE);
  // The text goes in piece by piece. The first 32768 bytes fit below 35000 and stay, although the
  // rest is refused and the call reports failure.
  EXPECT_EQ(buffer.GetBufferSize(), 32768U);
}

TEST(Buffer, ARefusedWriteWithoutAResultCodeRaisesTheFireAlarm) {
  void (*const writes[])(ZVBuffer&) = {
      [](ZVBuffer& b) { b += 'x'; },
      [](ZVBuffer& b) { b += "xy"; },
      [](ZVBuffer& b) { EXPECT_FALSE(b.Append("x")); },
      [](ZVBuffer& b) { EXPECT_EQ(b.Extend(SIZE_MAX), nullptr); },
  };
  for (const auto write : writes) {
    ZVSetFireAlarm(ZVFA_NONE);
    ZVBuffer buffer(3, 1, 3);
    // This fills the buffer to its maximum of 3, so whatever is written next must be refused.
    buffer += "abc";
    EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NONE);
    write(buffer);
    EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);
    EXPECT_EQ(buffer.View(), "abc");
  }
}

TEST(Buffer, KeepsItsContentWhenMemoryRunsOut) {
  ZVSetFireAlarm(ZVFA_NONE);
  // Fails a single allocation, the one in the constructor, so the later write of "ab" can still
  // obtain storage.
  const FailingAllocator atConstruction;
  ZVBuffer buffer(2, 2);
  EXPECT_EQ(buffer.GetBufferPtr(), nullptr);
  // Without storage even an empty write is refused, and the buffer does not compare equal to
  // itself.
  EXPECT_EQ(buffer.Write("", 0), ZVBR_NOSTORAGE);
  EXPECT_FALSE(buffer.CompareBuffer(buffer));
  EXPECT_EQ(buffer.Write("ab", 2), ZVBR_OK);

  ZVSetFireAlarm(ZVFA_NONE);
  const FailingAllocator atGrowth;
  EXPECT_EQ(buffer.Write('c'), ZVBR_NOMEMORY);
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);
  EXPECT_EQ(buffer.View(), "ab");
}

TEST(Buffer, CanBeWrittenIntoItself) {
  std::string text;
  // Gives 38890 characters, so the doubled content no longer fits a 16-bit size.
  for (int i = 0; i < 10000; ++i) text += std::to_string(i);
  Filled buffer(text);
  EXPECT_EQ(buffer += &buffer, ZVBR_OK);
  EXPECT_TRUE(buffer.View() == text + text);
  buffer.SetBufferOffset(1);
  // Source and target overlap with a shift of one byte. The whole old content must arrive intact
  // behind the '0' that stays in front, so a plain forward copy would spoil it.
  EXPECT_EQ(buffer.Write(&buffer), ZVBR_OK);
  EXPECT_TRUE(buffer.View() == '0' + text + text);
}

TEST(Buffer, CanBeFilledDirectlyButNeverPassesItsAllocation) {
  ZVBuffer buffer(2, 0, 100);
  EXPECT_EQ(buffer.AllocateTo(4), ZVBR_OK);
  std::memcpy(buffer.GetBufferPtr(), "abcd", 4);
  EXPECT_EQ(buffer.AllocateTo(UINT32_MAX), ZVBR_NOMEMORY);
  // Growing must keep the four bytes copied in directly, although the buffer's size does not count
  // them yet.
  EXPECT_EQ(buffer.AllocateTo(6), ZVBR_OK);
  // The size is cut to the allocation of 6, and the two bytes never written read as zero.
  buffer.SetBufferSize(1000);
  EXPECT_EQ(buffer.View(), "abcd\0\0"sv);
  buffer.SetBufferOffset(3);
  // A size of 0 stands for the current offset, here 3.
  buffer.SetBufferSize(0);
  EXPECT_EQ(buffer.View(), "abc");
}

// How a host loads a file of exactly the maximum size in blocks.
TEST(Buffer, IsFilledToItsMaximumOnlyWithinItsAllocation) {
  for (const bool allocatedFirst : {false, true}) {
    SCOPED_TRACE(allocatedFirst);
    ZVBuffer buffer(4, 0, 10);
    if (allocatedFirst) {
      EXPECT_EQ(buffer.AllocateTo(10), ZVBR_OK);
    }
    EXPECT_EQ(buffer.Write("abcd", 4), ZVBR_OK);
    EXPECT_EQ(buffer.Write("efgh", 4), ZVBR_OK);
    // Growth from 4 goes to 8 but not on to the maximum of 10. Only a buffer allocated to 10
    // beforehand has room for the last two bytes.
    EXPECT_EQ(buffer.Write("ij", 2), allocatedFirst ? ZVBR_OK : ZVBR_OUTOFRANGE);
    EXPECT_EQ(buffer.View(), allocatedFirst ? "abcdefghij" : "abcdefgh");
  }
}

TEST(Buffer, ReadsStopAtTheEndOfTheContent) {
  Filled buffer("abcde");
  buffer.SetBufferOffset(0);
  char bytes[8] = {};
  std::uint16_t count = 0;
  EXPECT_EQ(buffer.Read(bytes[0]), ZVBR_OK);
  EXPECT_EQ(buffer.Read(bytes + 1, count, 2), ZVBR_OK);
  // Asking for 5 with 2 left succeeds; count tells how many bytes were really read.
  EXPECT_EQ(buffer.Read(bytes + 3, count, 5), ZVBR_OK);
  EXPECT_EQ(count, 2);
  EXPECT_STREQ(bytes, "abcde");
  EXPECT_EQ(buffer.Read(bytes[0]), ZVBR_OUTOFRANGE);
  buffer.SetBufferSize(2);
  EXPECT_EQ(buffer.Read(bytes[0]), ZVBR_OUTOFRANGE);
  EXPECT_EQ(buffer.GetCh(-1), '\0');
  EXPECT_EQ(buffer.GetCh(2), '\0');
}

TEST(Buffer, SearchesAndExtractsThroughGetCh) {
  struct Shouting : Filled {
    using Filled::Filled;
    // The search and the extraction must call this override, or 'C' would not be found in "abc".
    char GetCh(std::int32_t position) const override { return zvofx::ToUpper(Filled::GetCh(position)); }
  } const buffer("abc\0de"sv);

  std::int32_t position = 0;
  EXPECT_TRUE(buffer.FindSubChar(1, 'C', &position));
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(buffer.FindSubChar(0, 'D', &position));
  // A failed search reports where it stopped: at the null byte at 3 here, and at the end of the
  // content, 6, below.
  EXPECT_EQ(position, 3);
  EXPECT_FALSE(buffer.FindSubChar(4, 'Z', &position));
  EXPECT_EQ(position, 6);

  ZVString text("stale text");
  EXPECT_EQ(buffer.GetData(text, 0, 2), 2);
  EXPECT_EQ(text.View(), "AB");
  EXPECT_EQ(buffer.GetData(text, 4, 0xFFFF), 2);
  // A run of 65535 characters is refused as a whole with 0, and the text keeps its earlier "DE".
  EXPECT_EQ(Filled(std::string(65535, 'x')).GetData(text, 0, 0xFFFF), 0);
  EXPECT_EQ(text.View(), "DE");
}

TEST(Buffer, CopiesOnlyWhatItHolds) {
  const Filled source("abcdef");
  Filled destination("a longer text");
  EXPECT_EQ(source.CopyBuffer(destination, 1, 2), ZVBR_OK);
  EXPECT_EQ(destination.View(), "bc");
  // A count of 0 copies everything from the start position on, here the four bytes "cdef".
  EXPECT_EQ(source.CopyBuffer(destination, 2, 0), ZVBR_OK);
  EXPECT_EQ(destination.GetBufferOffset(), 4U);
  EXPECT_EQ(source.CopyBuffer(destination, 5, 2), ZVBR_OUTOFRANGE);
  EXPECT_EQ(source.CopyBuffer(destination, 7, 0), ZVBR_OUTOFRANGE);
  // In 32 bits 2 + UINT32_MAX wraps to 1, which would pass a careless range check.
  EXPECT_EQ(source.CopyBuffer(destination, 2, UINT32_MAX), ZVBR_OUTOFRANGE);
  EXPECT_TRUE(destination.CompareBuffer(Filled("cdef")));
  EXPECT_FALSE(destination.CompareBuffer(Filled("cdeF")));

  ZVBuffer tiny(0, 0, 3);
  EXPECT_EQ(source.CopyBuffer(tiny, 0, 0), ZVBR_NOMEMORY);
  EXPECT_EQ(tiny.CopyBuffer(destination, 0, 0), ZVBR_NOSTORAGE);
}

TEST(Buffer, ClearingMakesTheOffsetTheSize) {
  Filled buffer("abc");
  buffer.ClearBuffer('-');
  EXPECT_EQ(buffer.View(), "---");
  // The first call took the size from the offset, 3, and moved the offset to the start, so this
  // one arrives at size 0.
  buffer.ClearBuffer('-');
  EXPECT_EQ(buffer.View(), "");
}

TEST(Buffer, IsWipedWhenItGrowsAndWhenItIsDestroyed) {
  std::optional<ZVBuffer> buffer(std::in_place, 6U);
  *buffer += "secret";
  {
    const WipeWatch watch(buffer->GetBufferPtr(), 6);
    *buffer += '!';
    EXPECT_TRUE(watch.WasWipedAndFreed());
  }
  buffer->SetBufferSize(1);
  // Watches all 7 bytes although the size is now 1: wiping must cover what was written earlier,
  // not just the current content.
  const WipeWatch watch(buffer->GetBufferPtr(), 7);
  buffer.reset();
  EXPECT_TRUE(watch.WasWipedAndFreed());
}

// The values have their top bits set, so a sign extension while unpacking would change them.
TEST(Packing, IsLittleEndianAndUnsigned) {
  char bytes[7];
  ZVPackByte(bytes, '\x80');
  ZVPackShort(bytes + 1, 0x92F4);
  ZVPackLong(bytes + 3, 0xF234D6F8);
  EXPECT_EQ(std::string_view(bytes, 7), "\x80\xF4\x92\xF8\xD6\x34\xF2");
  EXPECT_EQ(ZVUnPackByte(bytes), '\x80');
  EXPECT_EQ(ZVUnPackShort(bytes + 1), 0x92F4);
  EXPECT_EQ(ZVUnPackLong(bytes + 3), 0xF234D6F8);
}

}  // namespace
