// Has most to say under ThreadSanitizer.

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <support/text_buffer.h>
#include <zvofx/core/runtime/guid.h>
#include <zvofx/framework/mime_parser.h>

#include <array>
#include <cstdlib>
#include <latch>
#include <set>
#include <thread>

namespace zvofx::test {
namespace {

constexpr std::size_t kThreads = 8;
constexpr std::size_t kGenerations = 4;
constexpr std::size_t kIdentifiers = 100;

struct Results {
  std::set<std::string> texts, identifiers;
};

/// Reads a response, in a part of multipart content and with a tag in lower case, copies it and builds it.
void Work(const std::string& response, Results& results) {
  const std::string multipart =
      "Content-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: application/x-ofx\n\n" + response + "--b--\n";
  ZVFile file, copy;
  ZVMIMEParser().Parse(BufferOf(multipart).get(), &file, 1);
  const bool ownWarningOnly = TakeWarnings() == Warnings{ZVPW_LOWERCASE};
  results.texts.insert(ownWarningOnly && copy.DeepCopyFrom(&file) ? WrittenFile(copy) : "");

  for (std::size_t count = 0; count < kIdentifiers; ++count) {
    char identifier[37];
    ZVGuid::GenerateTransactionID(identifier);
    results.identifiers.insert(identifier);
  }
}

/// The first threads begin together; later ones start and end while others work.
bool ThreadsAgree() {
  std::string response = FixtureText("investment/transactions_v1_response");
  response.replace(response.find("<OFX>"), 5, "<ofx>");

  std::array<Results, kThreads> results;
  std::latch ready(kThreads);
  {
    std::vector<std::jthread> lanes;
    for (Results& own : results) {
      lanes.emplace_back([&] {
        ready.arrive_and_wait();
        for (std::size_t count = 0; count < kGenerations; ++count) std::jthread([&] { Work(response, own); });
      });
    }
  }
  Results all;
  for (Results& own : results) {
    all.texts.merge(own.texts);
    all.identifiers.merge(own.identifiers);
  }
  return all.texts.size() == 1 && !all.texts.contains("") &&
         all.identifiers.size() == kThreads * kGenerations * kIdentifiers;
}

// This style starts the program anew, so that no earlier test has used the library.
TEST(Threads, ParseCopyBuildAndMakeIdentifiersAtOnceFromTheFirstUseOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(ThreadsAgree() ? 0 : 1), testing::ExitedWithCode(0), "");
}

// With no factory installed, the threads' first use brings the default one back.
TEST(Threads, ParseAtOnceWhereNoFactoryIsInstalled) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(ZVDataObj::SetFactory(nullptr) && ThreadsAgree() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zvofx::test
