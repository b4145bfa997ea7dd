/*
 * Forwards every call to the one CoroutineHelper instance, so that code without a component of its
 * own can schedule work. Routines and callables are moved along, and the host is looked up on each
 * call instead of being kept here.
 */
#include "Framework/Package/Core/GeneralCoroutine.h"

#include "Framework/Package/Core/CoroutineHelper.h"

namespace Halvex::Framework::Core {

Engine::RoutineHandle GeneralCoroutine::StartCoroutine(Engine::Routine routine) {
  return CoroutineHelper::Instance().StartCoroutine(std::move(routine));
}

// Meant for handles returned by the functions here, since they all start their routines on this
// same host.
void GeneralCoroutine::StopCoroutine(Engine::RoutineHandle routine) { CoroutineHelper::Instance().StopCoroutine(routine); }

Engine::RoutineHandle GeneralCoroutine::WaitForSeconds(float time, std::function<void()> Callback, bool isRealtime) {
  return CoroutineHelper::Instance().WaitForSeconds(time, std::move(Callback), isRealtime);
}

Engine::RoutineHandle GeneralCoroutine::CallNextFrame(std::function<void()> Callback) {
  return CoroutineHelper::Instance().CallNextFrame(std::move(Callback));
}

Engine::RoutineHandle GeneralCoroutine::AsyncProcess(std::vector<std::function<void()>> Process,
                                                     std::function<void()> Callback) {
  return CoroutineHelper::Instance().AsyncProcess(std::move(Process), std::move(Callback));
}

// The predicate is first tested inside this call, but even when it is already true the callback
// waits for the next frame.
Engine::RoutineHandle GeneralCoroutine::WaitUntilReady(std::function<bool()> isReadyFunction,
                                                       std::function<void()> Callback) {
  return CoroutineHelper::Instance().WaitUntilReady(std::move(isReadyFunction), std::move(Callback));
}

}  // namespace Halvex::Framework::Core
