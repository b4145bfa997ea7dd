#pragma once
// Counts heap allocations so a benchmark can report how many its measured step makes. Include
// from exactly one file of a benchmark executable: it replaces the global allocator.
#include <atomic>
#include <cstdlib>
#include <new>

namespace Bench {
inline std::atomic<long long> allocations{0};
}  // namespace Bench

// This file is the allocator: free() pairs with the malloc() below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  Bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
