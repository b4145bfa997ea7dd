#pragma once
// Building a scene makes thousands of small allocations from the main heap. Each first touch of a
// fresh 4 KiB heap page is a page fault, and on a virtual machine a fault costs several
// microseconds: thousands of them were a large share of a first launch. Reserving the heap's
// growth up front on large pages turns those into a handful.
#include <cstddef>

namespace Engine {

/// Grows the main heap by `bytes` of address space now (nothing is touched, so nothing becomes
/// resident yet), asks the kernel to back it with large pages where it can, and keeps freed memory
/// below that size in the process rather than giving it back. Allocations of 128 KiB or more still
/// get mappings of their own. Returns false when the heap could not be set up so (the process goes
/// on, without large pages). Call it once, before the allocations it is meant for.
bool ReserveLargePageHeap(std::size_t bytes);

}  // namespace Engine
