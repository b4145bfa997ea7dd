/*
 * Runs an action now, later through an engine routine, or not at all, depending on the delay.
 */
#include "Sdk/MobileBackend/Latency.h"

#include <cmath>
#include <utility>

#include "Engine/Core/Runtime.h"

namespace Sdk::MobileBackend {

namespace {

// Parameters are taken by value because the coroutine outlives the call that starts it.
Engine::Routine RunLater(float seconds, std::function<void()> action) {
  co_await Engine::WaitForSecondsRealtime(seconds);
  action();
}

}  // namespace

void Latency::After(float seconds, std::function<void()> action) {
  // NaN and infinity count as never too: the action is dropped and its task stays pending.
  if (seconds < 0.0f || std::isnan(seconds) || std::isinf(seconds)) return;
  Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
  if (seconds == 0.0f || runtime == nullptr) {
    action();
    return;
  }
  runtime->StartRoutine(RunLater(seconds, std::move(action)));
}

}  // namespace Sdk::MobileBackend
