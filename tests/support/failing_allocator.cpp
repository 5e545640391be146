/*
 * Replaces the global operator new and delete with versions over malloc and free that count blocks
 * for the whole process and bytes for each thread. Only the nothrow forms can be refused: they ask
 * the thread's current FailingAllocator first. Each delete goes through Free, which lets a
 * WipeWatch look at the block while its bytes can still be read.
 */
#include <support/failing_allocator.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

namespace zvofx::test {
namespace {

constinit std::atomic<std::ptrdiff_t> g_live = 0;  // relaxed, lest it order threads and hide their races
constinit thread_local std::size_t t_count = 0;
constinit thread_local std::ptrdiff_t t_bytes = 0, t_peakBytes = 0;
constinit thread_local FailingAllocator* t_allocator = nullptr;
constinit thread_local WipeWatch* t_watch = nullptr;

void Account(void* block, std::ptrdiff_t sign) {
  if (!block) return;
  g_live.fetch_add(sign, std::memory_order_relaxed);
  // A thread that frees what another allocated counts below zero, so readings mean most when one
  // thread does both.
  t_bytes += sign * static_cast<std::ptrdiff_t>(malloc_usable_size(block));
  t_peakBytes = std::max(t_peakBytes, t_bytes);
}

// The sanitizers watch malloc and free, and so still see every block.
void* Allocate(std::size_t size) {
  // malloc(0) may answer null, which would look like exhausted memory, so one byte is asked for.
  void* block = std::malloc(size ? size : 1);
  Account(block, 1);
  return block;
}

void* AllocateOrThrow(std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}

void* AllocateUnlessRefused(std::size_t size) {
  ++t_count;
  return t_allocator && t_allocator->Refuses() ? nullptr : Allocate(size);
}

void Free(void* block) {
  if (t_watch) t_watch->Freeing(block);
  // Must come before the free, since the size is read from the live block.
  Account(block, -1);
  std::free(block);
}

}  // namespace

// Scopes nest: the newest one decides alone, and its destructor brings the outer one back.
FailingAllocator::FailingAllocator(std::size_t n, Mode mode)
    : m_n(n), m_mode(mode), m_outer(std::exchange(t_allocator, this)) {}

FailingAllocator::~FailingAllocator() { t_allocator = m_outer; }

WipeWatch::WipeWatch(const char* block, std::size_t size) : m_block(block), m_size(size) { t_watch = this; }

WipeWatch::~WipeWatch() { t_watch = nullptr; }

void WipeWatch::Freeing(const void* block) {
  if (block != m_block) return;
  m_wiped = std::all_of(m_block, m_block + m_size, [](char byte) { return byte == 0; });
  // Ends the watch, since a later block may get the same address.
  t_watch = nullptr;
}

std::ptrdiff_t LiveAllocations() { return g_live.load(std::memory_order_relaxed); }

std::size_t AllocationCount() { return t_count; }

std::ptrdiff_t TakePeakBytes() {
  // The running count restarts at zero too, so the next peak is measured from what is held now.
  t_bytes = 0;
  return std::exchange(t_peakBytes, 0);
}

}  // namespace zvofx::test

using namespace zvofx::test;

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateUnlessRefused(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateUnlessRefused(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }
