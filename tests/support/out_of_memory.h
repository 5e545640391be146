#pragma once

#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/log.h>

namespace zvofx::test {

/// Calls `run(allocator)` with its first allocation failing, then its second, and so on, both once and from then on.
/// No run may leave an allocation behind.
template <class Run>
void FailEachAllocation(Run run) {
  for (const auto mode : {FailingAllocator::kOnce, FailingAllocator::kFromThenOn}) {
    bool failed = true;
    for (std::size_t n = 1; failed; ++n) {
      ClearLog();
      const std::ptrdiff_t live = LiveAllocations();
      {
        const FailingAllocator allocator(n, mode);
        run(allocator);
        failed = allocator.HasFailed();
      }
      ClearLog();
      ASSERT_TRUE(!testing::Test::HasFailure() && LiveAllocations() == live)
          << "allocation " << n << (mode == FailingAllocator::kOnce ? " failed" : " and all after it failed");
    }
  }
}

}  // namespace zvofx::test
