/*
 * Passes callables to the main thread through two vectors: Post appends to pending under the
 * mutex, and Drain swaps the batch into running and calls it with the lock released. An action
 * that posts another therefore does not deadlock, and the new one waits for the next Drain.
 */
#include "Engine/Core/MainThreadQueue.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {
struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
  std::vector<std::function<void()>> running;
};
Queue& TheQueue() {
  static Queue queue;
  return queue;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.pending.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain() {
  Queue& q = TheQueue();
  {
    std::lock_guard lock(q.mutex);
    if (q.pending.empty()) return 0;
    q.running.swap(q.pending);
  }
  const std::size_t count = q.running.size();
  for (auto& action : q.running) Runtime::Guard(action);
  q.running.clear();
  return count;
}

std::size_t MainThreadQueue::Pending() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.pending.size();
}

}  // namespace Engine
