#pragma once

#include <cstddef>

// The test program replaces the global operator new and operator delete, to count allocations and to make them fail.

namespace zvofx::test {

/// While it lives, makes allocations of the calling thread fail. Only the library's kind, `new (std::nothrow)`, is
/// counted and failed, so assertions and standard containers work as ever inside its scope.
class FailingAllocator {
 public:
  enum Mode { kOnce, kFromThenOn };

  /// Fails the n-th allocation from now, counting from 1.
  explicit FailingAllocator(std::size_t n = 1, Mode mode = kOnce);
  FailingAllocator(const FailingAllocator&) = delete;
  FailingAllocator& operator=(const FailingAllocator&) = delete;
  ~FailingAllocator();

  /// Whether the n-th allocation was reached. A loop over n ends when it was not.
  bool HasFailed() const { return m_seen >= m_n; }
  /// Counts one allocation, and tells whether it is to fail.
  bool Refuses() { return ++m_seen == m_n || (m_mode == kFromThenOn && HasFailed()); }

 private:
  std::size_t m_n;
  Mode m_mode;
  std::size_t m_seen = 0;
  FailingAllocator* m_outer;
};

/// While it lives, watches the calling thread free one block. One watch at a time.
class WipeWatch {
 public:
  WipeWatch(const char* block, std::size_t size);
  WipeWatch(const WipeWatch&) = delete;
  WipeWatch& operator=(const WipeWatch&) = delete;
  ~WipeWatch();

  /// Whether the block has been freed, and held only zeros at that moment.
  bool WasWipedAndFreed() const { return m_wiped; }
  void Freeing(const void* block);

 private:
  const char* m_block;
  std::size_t m_size;
  bool m_wiped = false;
};

/// Allocations of every kind and thread that have not been freed. Compare two readings to find a leak; the parse log
/// and the default factory hold some.
std::ptrdiff_t LiveAllocations();

/// How many `new (std::nothrow)` allocations the calling thread has asked for so far.
std::size_t AllocationCount();

/// The most that the calling thread has held on the heap since the last call, beyond what it held then.
std::ptrdiff_t TakePeakBytes();

}  // namespace zvofx::test
