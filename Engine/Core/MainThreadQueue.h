#pragma once
// Work handed from other threads to the main thread. The frame loop runs what was posted at
// the start of each frame, in posting order; other threads never touch scene state directly.
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadQueue {
 public:
  /// Safe from any thread.
  static void Post(std::function<void()> action);
  /// Runs everything posted so far (main thread; the frame loop calls it). Returns how many ran.
  static std::size_t Drain();
  static std::size_t Pending();
};

}  // namespace Engine
