#include "Engine/Core/LargePageHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace Engine {

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
// The allocator's own default, restored once the reservation is made.
constexpr int kDefaultMmapThreshold = 128 * 1024;

}  // namespace

bool ReserveLargePageHeap(std::size_t bytes) {
  if (bytes < 2 * kLargePage || bytes > (std::size_t{1} << 30)) return false;
  // Freed memory at the top of the heap stays (a trim would undo the reservation).
  if (mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes)) == 0) return false;
  // The block must come from the heap itself, not from a mapping of its own.
  if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes + kLargePage)) == 0) return false;
  void* block = std::malloc(bytes);
  mallopt(M_MMAP_THRESHOLD, kDefaultMmapThreshold);
  if (block == nullptr) return false;
  // Only whole large pages inside the heap can be backed so; the stretch before the first edge
  // keeps small pages.
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(block) + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kLargePage - 1);
  bool large = false;
  if (end > begin) large = madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) == 0;
  // Back into the heap's free top, where the next allocations are carved from.
  std::free(block);
  return large;
}

}  // namespace Engine
