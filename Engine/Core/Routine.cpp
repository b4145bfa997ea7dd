/*
 * Records in the shared RoutineState what a suspended coroutine is waiting for, which
 * Runtime::RunRoutines later reads to decide whether to resume it. Nested routines share the state
 * of the routine that awaits them, so a wait at any depth suspends the whole chain.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/Runtime.h"

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  auto& promise = finished.promise();
  if (promise.continuation) {
    // A nested routine has ended: the resume point moves back to its parent, which continues at
    // once, within the same step.
    promise.state->resumePoint = promise.continuation;
    return promise.continuation;
  }
  promise.state->wait = RoutineWait::Finished;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  child.state->resumePoint = handle_;
  return handle_;
}

void Routine::await_resume() {
  // An exception kept by the child surfaces in the parent at its co_await. The handle can be
  // empty, because await_ready lets an empty routine pass straight through.
  if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void NextFrame::await_suspend(Routine::Handle handle) const {
  Runtime& runtime = Runtime::Current();
  RoutineState& state = runtime.CurrentRoutine(handle);
  state.wait = RoutineWait::NextFrame;
  state.frame = runtime.frameCount_ + 1;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const {
  Runtime& runtime = Runtime::Current();
  RoutineState& state = runtime.CurrentRoutine(handle);
  state.wait = RoutineWait::EndOfFrame;
  // Asked for during Update of frame 7, the wait ends in frame 7; asked for while idle or from the
  // end-of-frame step on, it ends in frame 8.
  const bool beforeEnd = runtime.phase_ != FramePhase::Idle && runtime.phase_ < FramePhase::EndOfFrame;
  state.frame = beforeEnd ? runtime.frameCount_ : runtime.frameCount_ + 1;
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
  Runtime& runtime = Runtime::Current();
  RoutineState& state = runtime.CurrentRoutine(handle);
  state.wait = RoutineWait::ScaledTime;
  state.frame = runtime.frameCount_ + 1;
  state.until = runtime.scaledTime_ + static_cast<double>(seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const {
  Runtime& runtime = Runtime::Current();
  RoutineState& state = runtime.CurrentRoutine(handle);
  state.wait = RoutineWait::RealTime;
  state.frame = runtime.frameCount_ + 1;
  state.until = runtime.realtimeSinceStartup() + static_cast<double>(seconds);
}

void WaitUntil::await_suspend(Routine::Handle handle) {
  Runtime& runtime = Runtime::Current();
  RoutineState& state = runtime.CurrentRoutine(handle);
  state.wait = RoutineWait::Until;
  state.frame = runtime.frameCount_ + 1;
  state.condition = std::move(condition);
}

}  // namespace Engine
