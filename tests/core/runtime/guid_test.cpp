/*
 * Checks the identifiers made by GuidGenerator and by the process-wide ZVGuid. Tests that pass a
 * time use a generator of their own and get repeatable results; the others call ZVGuid, whose node
 * and sequence stay set for the tests that follow. Uniqueness is tried within a second, between
 * generators, between threads and across fork.
 */
#include <zvofx/core/runtime/guid.h>

#include <zvofx/core/runtime/guid_generator.h>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using zvofx::GuidGenerator;

constexpr std::int64_t kNow = 1'000'000'000;
constexpr std::size_t kLength = 36;
// The fourth group starts behind 8, 4 and 4 digits and three hyphens. From here on an identifier
// holds the sequence and the node, but no time.
constexpr std::size_t kSequencePosition = 19;

std::string Next(GuidGenerator& generator, std::int64_t now) {
  char text[kLength + 1];
  generator.Generate(now, text);
  return text;
}

std::string Next() {
  char text[kLength + 1];
  EXPECT_EQ(ZVGuid::GenerateTransactionID(text), 1);
  return text;
}

std::string NextInForkedChild() {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  char text[kLength + 1] = {};
  const pid_t child = fork();
  // The child leaves with _exit so that it does not run the destructors and exit handlers it
  // inherited from the test program.
  if (child == 0) _exit(!ZVGuid::GenerateTransactionID(text) || write(ends[1], text, kLength) < 0);
  // Must come before the read: with the parent's writing end still open, a child that dies without
  // writing would leave the read waiting forever.
  close(ends[1]);
  EXPECT_EQ(read(ends[0], text, kLength), ssize_t{kLength});
  close(ends[0]);
  waitpid(child, nullptr, 0);
  return text;
}

TEST(Guid, FollowsTheClock) {
  GuidGenerator generator{GuidGenerator::Node::kFromHost, 0x89ABCDEF, 0x1234, 5};
  EXPECT_EQ(Next(generator, kNow), "14A12800-782C-1000-8005-89ABCDEF1234");
  // A second is worth 10,000 steps, hex 2710, and further calls within it add one. When the clock
  // goes back, the count runs on from the last value and the sequence goes from 5 to 6. The last
  // line shows that times beyond 32 bits carry into the second group: 782C plus 2710 is 9F3C.
  EXPECT_EQ(Next(generator, kNow), "14A12801-782C-1000-8005-89ABCDEF1234");
  EXPECT_EQ(Next(generator, kNow + 1), "14A14F10-782C-1000-8005-89ABCDEF1234");
  EXPECT_EQ(Next(generator, kNow), "14A14F11-782C-1000-8006-89ABCDEF1234");
  EXPECT_EQ(Next(generator, kNow + (std::int64_t{1} << 32)), "14A12800-9F3C-1000-8006-89ABCDEF1234");
}

TEST(Guid, ABusySecondDoesNotCollideWithTheNext) {
  GuidGenerator generator;
  std::set<std::string> seen;
  // Ten more than the 10,000 steps of a second, so the last ones reach into the range where the
  // next second begins.
  for (int i = 0; i < 10'010; ++i) seen.insert(Next(generator, kNow));
  EXPECT_FALSE(seen.contains(Next(generator, kNow + 1)));
}

TEST(Guid, ProcessesThatStartInOneSecondDiffer) {
  GuidGenerator first, second;
  EXPECT_NE(Next(first, kNow), Next(second, kNow));

  // A copy has the same state, as after a fork, and would repeat the other's identifiers without
  // Diverge.
  first = GuidGenerator(second);
  first.Diverge(1);
  EXPECT_NE(Next(first, kNow), Next(second, kNow));
}

TEST(Guid, ThreadsNeverShareAnIdentifier) {
  constexpr std::size_t kEach = 2'000;
  std::vector<std::set<std::string>> made(4);
  std::vector<std::thread> threads;
  for (auto& own : made) {
    threads.emplace_back([&own] {
      for (std::size_t i = 0; i < kEach; ++i) own.insert(Next());
    });
  }
  for (auto& thread : threads) thread.join();
  std::set<std::string> all;
  // merge takes over just what is not there yet, so a duplicate within a thread or between two
  // would make the total fall short of 8,000.
  for (auto& own : made) all.merge(own);
  EXPECT_EQ(all.size(), made.size() * kEach);
}

TEST(Guid, KeepsTheHostsNodeAndSequence) {
  ZVGuid guid;
  // The sequence has 14 bits, so FFFF is cut to 3FFF; in the text the two bits above it make that
  // BFFF.
  guid.SetGUIDClockSequence(0xFFFF);
  guid.SetGUIDNode(0x1234, 0x89ABCDEF);
  EXPECT_EQ(guid.GetGUIDClockSequence(), 0x3FFF);
  EXPECT_EQ(Next().substr(kSequencePosition), "BFFF-89ABCDEF1234");

  std::uint16_t node01 = 0;
  std::uint32_t node25 = 0;
  // With one pointer null the other is not written either.
  guid.GetGUIDNode(&node01, nullptr);
  EXPECT_EQ(node01, 0);
  guid.GetGUIDNode(&node01, &node25);
  EXPECT_EQ(node01, 0x1234);
  EXPECT_EQ(node25, 0x89ABCDEF);
}

TEST(Guid, ForkedChildrenDivergeEvenWithTheHostsNodeAndABusyThread) {
  ZVGuid::SetGUIDNode(0x1234, 0x89ABCDEF);
  // Starts with the parent's own ending. With the node fixed, the sequence alone must tell the
  // children from the parent and from one another.
  std::set<std::string> endings{Next().substr(kSequencePosition)};
  std::atomic<bool> stop = false;
  // Keeps the generator in use, so that a fork can happen in the middle of a call and the child
  // must still get its identifier.
  std::thread busy([&stop] {
    while (!stop) Next();
  });
  for (int i = 0; i < 4; ++i) {
    const std::string id = NextInForkedChild();
    EXPECT_TRUE(id.ends_with("-89ABCDEF1234")) << id;
    EXPECT_TRUE(endings.insert(id.substr(kSequencePosition)).second) << id;
  }
  stop = true;
  busy.join();
}

}  // namespace
