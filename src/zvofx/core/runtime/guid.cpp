#include <zvofx/core/runtime/guid.h>

#include <zvofx/core/runtime/guid_generator.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <random>

#if defined(__unix__) || defined(__APPLE__)
#include <pthread.h>
#include <unistd.h>
#define ZV_HAS_FORK
#endif

namespace zvofx {
namespace {

constexpr std::int64_t kSecondsBefore1970 = 2'208'988'800 + 10'004'083'200;  // Since 1582-12-26.
constexpr std::int64_t kCountsPerSecond = 10'000;

constinit std::mutex generatorMutex;
constinit GuidGenerator generator;

#ifdef ZV_HAS_FORK
// The lock is held across a fork, so that the child never inherits it from a thread that the child does not have.
[[maybe_unused]] const int kForkHandlers =
    pthread_atfork([] { generatorMutex.lock(); }, [] { generatorMutex.unlock(); },
                   [] {
                     generator.Diverge(static_cast<std::uint32_t>(getpid()));
                     generatorMutex.unlock();
                   });
#endif

std::uint32_t RandomBits() {
  try {
    return std::random_device()();
  } catch (const std::exception&) {  // The machine offers no entropy.
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
}

char* PutHex(char* out, std::int64_t value, int digits, char after) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) *out++ = "0123456789ABCDEF"[(value >> shift) & 0xF];
  *out = after;
  return out + 1;
}

}  // namespace

void GuidGenerator::Generate(std::int64_t now, char* buffer) {
  // The count only ever rises, even when a busy second runs into the next or the clock is set back.
  lastCount = std::max(lastCount + 1, (now + kSecondsBefore1970) * kCountsPerSecond);
  if (clockSequence == 0) {
    clockSequence = static_cast<std::uint16_t>(1 + RandomBits() % kSequenceMask);
  } else if (now < lastTime) {
    clockSequence = (clockSequence + 1) & kSequenceMask;
  }
  lastTime = now;
  if (node == Node::kUnset) {
    node = Node::kRandom;
    node25 = RandomBits() | 0x8000'0000;
    node01 = RandomBits() & 0x7FFF;
  }

  buffer = PutHex(buffer, lastCount, 8, '-');
  buffer = PutHex(buffer, lastCount >> 32, 4, '-');
  buffer = PutHex(buffer, 0x1000 | ((lastCount >> 48) & 0xFFF), 4, '-');
  buffer = PutHex(buffer, 0x8000 | clockSequence, 4, '-');
  PutHex(buffer, std::int64_t{node25} << 16 | node01, 12, '\0');
}

void GuidGenerator::Diverge(std::uint32_t processId) {
  if (node != Node::kFromHost) {
    node = Node::kUnset;
  } else if (clockSequence != 0) {
    // The host's node has to stay, so the sequence moves: never by a whole turn, and never to 0.
    const std::uint32_t step = 1 + processId % (kSequenceMask - 1);
    clockSequence = static_cast<std::uint16_t>(1 + (clockSequence - 1U + step) % kSequenceMask);
  }
}

}  // namespace zvofx

using zvofx::generator;
using zvofx::generatorMutex;

ZVFlag ZVGuid::GenerateTransactionID(char* buffer) {
  if (!buffer) return 0;
  const std::lock_guard lock(generatorMutex);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  generator.Generate(std::chrono::floor<std::chrono::seconds>(now).count(), buffer);
  return 1;
}

std::uint16_t ZVGuid::GetGUIDClockSequence() {
  const std::lock_guard lock(generatorMutex);
  return generator.clockSequence;
}

void ZVGuid::SetGUIDClockSequence(std::uint16_t sequence) {
  const std::lock_guard lock(generatorMutex);
  generator.clockSequence = sequence & zvofx::GuidGenerator::kSequenceMask;
}

void ZVGuid::GetGUIDNode(std::uint16_t* node01, std::uint32_t* node25) {
  if (!node01 || !node25) return;
  const std::lock_guard lock(generatorMutex);
  *node01 = generator.node01;
  *node25 = generator.node25;
}

void ZVGuid::SetGUIDNode(std::uint16_t node01, std::uint32_t node25) {
  const std::lock_guard lock(generatorMutex);
  generator.node = zvofx::GuidGenerator::Node::kFromHost;
  generator.node01 = node01;
  generator.node25 = node25;
}
