/*
 * Checks the record a thread has for its fire alarm and its parse log: that it exists before main
 * and after it, belongs to one thread, and can be detached and attached from outside.
 * HasWorkingRecord writes to the record and reads it back, and leaves its warning in the log.
 * Tests compare LiveAllocations before and after their threads to see that ended threads leave
 * nothing behind.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/log.h>
#include <zvofx/core/runtime/thread.h>

#include <barrier>
#include <cstdlib>
#include <set>
#include <thread>

namespace {

using namespace zvofx::test;

bool HasWorkingRecord() {
  ClearLog();
  zvofx::Warn(ZVPW_BADFORMAT, "x");
  return ZVGetThreadID() != 0 && ZVGetFireAlarm() == ZVFA_NONE && ReadLog() == Records{{ZVPW_BADFORMAT, "x"}};
}

struct UsesTheRecordWhenDestroyed {
  ~UsesTheRecordWhenDestroyed() {
    // Runs after main or at the end of a thread, where a failed expectation might no longer be
    // reported, so it aborts.
    if (!HasWorkingRecord()) std::abort();
  }
};

// Built before main, and so destroyed after main has returned.
const UsesTheRecordWhenDestroyed kDestroyedAfterMain;
const bool kWorkedBeforeMain = HasWorkingRecord();

TEST(ThreadRecord, IsThereBeforeMain) { EXPECT_TRUE(kWorkedBeforeMain); }

TEST(ThreadRecord, BelongsToOneThreadAndEndsWithIt) {
  zvofx::Warn(ZVPW_TOOLONG);
  ZVSetFireAlarm(ZVFA_NOMEMORY);
  const auto live = LiveAllocations();
  std::thread([] {
    // Built before the thread first uses its record, so its destructor runs after that of a
    // thread-local object created by the calls below. It uses the record once more, and what that
    // allocates must be freed too.
    thread_local const UsesTheRecordWhenDestroyed outlivesTheFirstRelease;
    EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NONE);
    EXPECT_EQ(ReadLog(), Records{});
    EXPECT_TRUE(HasWorkingRecord());
  }).join();
  EXPECT_EQ(LiveAllocations(), live);
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);
  EXPECT_EQ(TakeWarnings(), Warnings{ZVPW_TOOLONG});
}

TEST(ThreadRecord, IsGoneAfterDetachingAndNewAfterAttaching) {
  const std::uint32_t id = ZVGetThreadID();
  zvofx::Warn(ZVPW_TOOLONG);
  ZVParseLogger::TheZVParseLogger()->EnableLogging(0);
  // Attaching a thread that has a record keeps it, and detaching 0 or an unknown id succeeds
  // without effect: the warning is still there.
  EXPECT_TRUE(ZVAttachThread(id));
  EXPECT_TRUE(ZVDetachThread(0));
  EXPECT_TRUE(ZVDetachThread(id + 1'000'000));
  EXPECT_EQ(ReadLog().size(), 1U);

  ZVSetFireAlarm(ZVFA_NOMEMORY);
  EXPECT_TRUE(ZVDetachThread(id));
  zvofx::Warn(ZVPW_BADFORMAT);
  // Has no effect without a record; the alarm keeps reading ZVFA_NOMEMORY.
  ZVSetFireAlarm(ZVFA_NONE);
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);
  EXPECT_EQ(ZVParseLogger::TheZVParseLogger(), nullptr);

  EXPECT_TRUE(ZVAttachThread(id));
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NONE);
  EXPECT_EQ(ReadLog(), Records{});
  EXPECT_TRUE(ZVParseLogger::TheZVParseLogger()->GetLoggingEnabled());
}

TEST(ThreadRecord, IsDetachedAndAttachedByAnotherThread) {
  const std::uint32_t id = ZVGetThreadID();
  // Makes the calls in the order given, on one new thread, and returns when they are done.
  const auto fromAnotherThread = [id](auto... calls) { std::thread([=] { (calls(id), ...); }).join(); };
  zvofx::Warn(ZVPW_TOOLONG);

  fromAnotherThread(ZVAttachThread);
  EXPECT_EQ(ReadLog().size(), 1U);
  // The pair leaves a new, empty record; in the reverse order, as below, it leaves none.
  fromAnotherThread(ZVDetachThread, ZVAttachThread);
  EXPECT_EQ(ReadLog().size(), 0U);
  fromAnotherThread(ZVAttachThread, ZVDetachThread);
  EXPECT_EQ(ZVParseLogger::TheZVParseLogger(), nullptr);
  fromAnotherThread(ZVDetachThread);
  ZVAttachThread(id);
  EXPECT_TRUE(HasWorkingRecord());
}

// Has most to say under ThreadSanitizer.
TEST(ThreadRecord, MayBeDetachedWhileItsThreadWorksOrEnds) {
  constexpr std::size_t kThreads = 4;
  const auto live = LiveAllocations();
  {
    std::vector<std::uint32_t> ids(kThreads);
    std::barrier started(kThreads);
    // Declared last, so the threads are joined before the ids and the barrier they use are
    // destroyed.
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < kThreads; ++i) {
      threads.emplace_back([&, i] {
        ids[i] = ZVGetThreadID();
        // The barrier makes the ids written by the other threads visible before they are read.
        started.arrive_and_wait();
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), kThreads);
        for (int round = 0; round < 1000; ++round) {
          // The neighbour may have detached this thread a moment ago, so Warn must also cope with
          // a missing record. The call below may in turn meet a thread that has already ended, and
          // must not leave a record behind for it.
          zvofx::Warn(ZVPW_BADFORMAT, "x");
          (round % 2 ? ZVAttachThread : ZVDetachThread)(ids[(i + 1) % kThreads]);
        }
      });
    }
  }
  EXPECT_EQ(LiveAllocations(), live);
}

}  // namespace
