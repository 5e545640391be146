/*
 * Checks how parse warnings get into a ZVParseLogger, how they are copied between logs, and how
 * ForgetObject clears the pointers they hold. Some tests fill a local logger directly. The others
 * go through Warn, which writes to the log that Log() returns, and read it back with ReadLog or
 * TakeLog as Records to compare in one step. State left in that log reaches later calls, so the
 * order of warning, forgetting and reading matters within a test.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/log.h>
#include <zvofx/core/containers/buffer.h>
#include <zvofx/core/parser/parser.h>
#include <zvofx/framework/data_object.h>

#include <memory>
#include <string>

namespace {

using namespace zvofx::test;
using zvofx::ForgetObject;
using zvofx::Warn;

ZVParseLogger& Log() { return *ZVParseLogger::TheZVParseLogger(); }

// The record is handed over with its ownership: the logger frees it even when logging is off, as
// the count of live allocations below shows.
ZVParseException* NewRecord(std::uint32_t offset = ZVParseException::kNoOffset) {
  auto* record = new ZVParseException;
  record->bufferOffset = offset;
  return record;
}

void WarnAbout(const ZVDataObj* object) { Warn(ZVPW_EXTRAAGG, {}, {}, ZVTAG_NONE, object); }

// A node with one child that it does not own, so trees can be built from objects on the stack,
// children first.
class Parent : public ZVDataObj {
 public:
  explicit Parent(ZVDataObj* child) : m_child(child) {}
  ZVDataObj* GetChild(std::uint16_t index) const override { return index == 0 ? m_child : nullptr; }
  std::uint16_t GetNumberOfChildren() const override { return 1; }

 private:
  ZVDataObj* m_child;
};

TEST(ParseLog, NamesItsWarnings) {
  // 13 is the last value with a name; 14 and -1 lie just outside the range on either side and
  // share the fallback of 0.
  const std::pair<int, const char*> cases[] = {{0, "ZVPW_UNKNOWNEXCEPTION"},
                                               {6, "ZVPW_TOOLONG"},
                                               {13, "ZVPW_EMPTYELEM"},
                                               {14, "ZVPW_UNKNOWNEXCEPTION"},
                                               {-1, "ZVPW_UNKNOWNEXCEPTION"}};
  for (const auto& [warning, expected] : cases) {
    ZVParseException record;
    record.warning = static_cast<ZVParseWarning>(warning);
    ZVString name;
    record.WarningString(name);
    EXPECT_EQ(name.View(), expected);
  }
}

TEST(ParseLog, CompletesRecordsFromTheBufferAndParserThatAreSet) {
  struct Parser : ZVParser {
    std::uint32_t GetScanPosition() const override { return 2; }
  } parser;
  ZVDataObj current;
  ZVDataObj named;
  ZVBuffer buffer;
  // Five bytes and a scan position of 2 make the source of an offset recognizable: 5 can come from
  // the buffer's length, 2 from the parser.
  buffer += "12345";
  parser.Parse(&buffer, &current);

  ZVParseLogger log;
  log.AppendParseException(ZVPW_TOOLONG, "text", "context", ZVTAG_MEMO, nullptr);
  log.SetBuffer(&buffer);
  log.AppendParseException(NewRecord());
  log.AppendParseException(NewRecord(9));
  log.SetParser(&parser);
  log.AppendParseException(ZVPW_BADFORMAT, "", "", 0, nullptr);
  log.AppendParseException(ZVPW_BADFORMAT, "", "", 0, &named);

  ASSERT_EQ(ReadLog(log), (Records{{ZVPW_TOOLONG, "text", "context", ZVTAG_MEMO},
                                   {},
                                   {},
                                   {.warning = ZVPW_BADFORMAT, .object = &current},
                                   {.warning = ZVPW_BADFORMAT, .object = &named}}));
  // The first record was made before a buffer was set and has no offset. The next gets 5 from the
  // buffer, the one made with 9 keeps it, and the last two get the parser's 2.
  std::uint16_t i = 0;
  for (const std::uint32_t offset : {0xFFFFFFFFU, 5U, 9U, 2U, 2U}) EXPECT_EQ(log[i++].bufferOffset, offset);
}

TEST(ParseLog, OnlyNotesWarningsWhileItIsOff) {
  ZVParseLogger log;
  log.EnableLogging(0);
  // Compared again at the end, so a record that is dropped because logging is off must also be
  // freed.
  const auto live = LiveAllocations();
  EXPECT_TRUE(log.AppendParseException(NewRecord()));
  EXPECT_TRUE(log.GetAnyParseExceptionsLogged());
  log.DeleteAll();
  EXPECT_FALSE(log.GetAnyParseExceptionsLogged());
  EXPECT_TRUE(log.AppendParseException(ZVPW_TOOLONG, "x", "y", 0, nullptr));
  EXPECT_TRUE(log.GetAnyParseExceptionsLogged());
  EXPECT_EQ(log.Entries(), 0);
  EXPECT_EQ(LiveAllocations(), live);
}

TEST(ParseLog, KeepsTheBeginningOfATextThatNoStringHolds) {
  Warn(ZVPW_TOOLONG, std::string(70000, 'x'));
  EXPECT_EQ(Log()[0].text.GetStrLength(), 65534);
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NONE);
}

TEST(ParseLog, CopiesAnotherBehindItsOwnRecords) {
  ZVDataObj object;
  Warn(ZVPW_TOOLONG, "text", "context", ZVTAG_MEMO, &object);
  Log()[0].bufferOffset = 7;
  ZVParseLogger copy;
  copy.AppendParseException(NewRecord());
  // Switching the target off does not stop a copy: the record from Log() still arrives. Copying a
  // log to itself succeeds and adds nothing.
  copy.EnableLogging(0);
  EXPECT_TRUE(copy.DeepCopyFrom(&Log()));
  EXPECT_TRUE(copy.DeepCopyFrom(&copy));
  EXPECT_FALSE(copy.DeepCopyFrom(nullptr));

  // With the source switched off the copy reports success but adds no record, and the target keeps
  // its own switch. The final comparison finds one record of its own and one copied.
  Log().EnableLogging(0);
  EXPECT_TRUE(copy.DeepCopyFrom(&Log()));
  EXPECT_FALSE(copy.GetLoggingEnabled());
  Log().AllocatedTo(1);
  EXPECT_FALSE(copy.DeepCopyFrom(&Log()));

  ClearLog();
  ASSERT_EQ(ReadLog(copy), (Records{{}, {ZVPW_TOOLONG, "text", "context", ZVTAG_MEMO, &object}}));
  EXPECT_EQ(copy[1].bufferOffset, 7U);
}

TEST(ParseLog, StoresAWholeRecordOrNoneWhicheverAllocationFails) {
  ZVDataObj::GetFactory();
  Warn(ZVPW_TOOLONG, "text", "context");
  const ZVParseException& record = Log()[0];
  const auto live = LiveAllocations();
  for (const bool copying : {false, true}) {
    // Fails the first allocation, then the second, and so on, until a round gets through without a
    // failure. The alarm is cleared first because the round before has raised it.
    for (std::size_t n = 1;; ++n) {
      ZVSetFireAlarm(ZVFA_NONE);
      ZVParseLogger log;
      // Declared after the logger, so n counts from the first allocation of the call under test.
      const FailingAllocator failing(n);
      const bool stored = copying ? log.DeepCopyFrom(&Log())
                                  : log.AppendParseException(record.warning, record.text, record.context, 0, nullptr);
      ASSERT_NE(stored, failing.HasFailed());
      EXPECT_NE(stored, ZVGetFireAlarm() == ZVFA_NOMEMORY);
      EXPECT_EQ(ReadLog(log), stored ? ReadLog() : Records{});
      EXPECT_TRUE(log.GetAnyParseExceptionsLogged());
      if (stored) break;
    }
  }
  EXPECT_EQ(LiveAllocations(), live);
}

TEST(ForgetObject, TakesATreeOutOfAShortLogALongOneAndOneWithoutMemory) {
  ZVDataObj leaf;
  Parent branch(&leaf);
  Parent root(&branch);
  // One round gives 4 records and fifty give 200. The second number is the allocation that fails,
  // so the long log is also handled when the first or second one does.
  for (const auto& [rounds, failingAllocation] : {std::pair{1, 9U}, {50, 9U}, {50, 1U}, {50, 2U}}) {
    Records expected;
    for (int i = 0; i < rounds; ++i) {
      for (const ZVDataObj* object : std::initializer_list<ZVDataObj*>{&leaf, &root, &branch, nullptr}) {
        WarnAbout(object);
        // Forgetting the branch takes its leaf along but not its parent. The records stay, and
        // just their object becomes null.
        expected.push_back({.warning = ZVPW_EXTRAAGG, .object = object == &root ? &root : nullptr});
      }
    }
    const FailingAllocator failing(failingAllocation);
    ForgetObject(&branch);
    EXPECT_EQ(TakeLog(), expected);
  }
}

TEST(ForgetObject, FollowsALogThatTheHostRearranges) {
  ZVDataObj objects[3];
  for (std::size_t i = 0; i < 90; ++i) WarnAbout(&objects[i % 3]);
  ForgetObject(&objects[0]);
  const std::unique_ptr<ZVParseException> removed(Log().Get(0));
  // The unique_ptr already owns the record, so it is taken out of the log without being deleted
  // there. The records behind it move up, leaving 89 of 90.
  Log().UnSet(0);
  ForgetObject(&objects[1]);
  // Overwrites a record of objects[1] with a copy of one of objects[2], so the last call must find
  // that object in a slot where it was not logged.
  Log().SetVal(0, Log()[1]);
  ForgetObject(&objects[2]);
  EXPECT_EQ(TakeLog(), Records(89, {ZVPW_EXTRAAGG}));
}

// Searching the whole log each time would take minutes.
TEST(ForgetObject, KeepsUpWithAChildThatIsReplacedOverAndOver) {
  ZVDataObj parent;
  ZVDataObj children[2];
  for (std::size_t i = 0; i < 200'000; ++i) {
    WarnAbout(&children[i % 2]);
    WarnAbout(&parent);
    // Forgets the child warned about in the round before: round 1 warns about children[1] and
    // forgets children[0]. Of the 400,000 warnings the log keeps the first 65,535, with children
    // at even and the parent at odd positions.
    ForgetObject(&children[(i + 1) % 2]);
  }
  ASSERT_EQ(Log().Entries(), 65535);
  for (std::uint16_t i = 0; i < 65535; ++i) ASSERT_EQ(Log()[i].object, i % 2 ? &parent : nullptr);
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NONE);
}

}  // namespace
