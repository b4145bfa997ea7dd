/*
 * Pairs each scheduling call with a routine that waits and then runs the callback, if there is
 * one. The public calls only build and start these routines, so all waiting happens in the
 * coroutine bodies.
 */
#include "Framework/Package/Core/CoroutineHelper.h"

namespace Halvex::Framework::Core {

Engine::RoutineHandle CoroutineHelper::WaitForSeconds(float time, Action Callback, bool isRealtime) {
  return StartCoroutine(WaitForSecond(time, std::move(Callback), isRealtime));
}

Engine::RoutineHandle CoroutineHelper::CallNextFrame(Action Callback) {
  return StartCoroutine(DelayTillNextFrame(std::move(Callback)));
}

Engine::RoutineHandle CoroutineHelper::AsyncProcess(std::vector<Action> Process, Action Callback) {
  return StartCoroutine(DoAsync(std::move(Process), std::move(Callback)));
}

Engine::RoutineHandle CoroutineHelper::WaitUntilReady(Predicate Checker, Action Callback) {
  // An already true checker needs no polling, and both branches still leave a frame before the
  // callback. Calling an empty Checker throws std::bad_function_call.
  if (Checker()) return CallNextFrame(std::move(Callback));
  return StartCoroutine(WaitTillReady(std::move(Checker), std::move(Callback)));
}

// Arguments are taken by value so that they live in the coroutine frame; references could dangle
// once the caller returns.
Engine::Routine CoroutineHelper::WaitForSecond(float time, Action Callback, bool isRealtime) {
  if (isRealtime) {
    co_await Engine::WaitForSecondsRealtime(time);
  } else {
    co_await Engine::WaitForSeconds(time);
  }
  if (Callback) Callback();
}

Engine::Routine CoroutineHelper::DelayTillNextFrame(Action Callback) {
  co_await Engine::NextFrame();
  if (Callback) Callback();
}

Engine::Routine CoroutineHelper::DoAsync(std::vector<Action> Process, Action Callback) {
  for (auto& action : Process) {
    if (action) action();
  }
  co_await Engine::NextFrame();
  if (Callback) Callback();
}

Engine::Routine CoroutineHelper::WaitTillReady(Predicate Checker, Action Callback) {
  co_await Engine::WaitUntil(std::move(Checker));
  co_await Engine::NextFrame();
  if (Callback) Callback();
}

}  // namespace Halvex::Framework::Core
