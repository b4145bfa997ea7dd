/*
 * Passes enable changes and coroutine requests on to the current Runtime, which does the actual
 * work.
 */
#include "Engine/Core/Behaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before waking or on an inactive object only the flag changes; no hook runs.
  if (!awoken_ || !gameObject().activeInHierarchy()) return;
  Runtime& runtime = Runtime::Current();
  if (enabled) {
    runtime.Enable(*this);
  } else {
    runtime.Disable(*this);
  }
}

// Follows the hooks, not the flag, so it can differ from Enabled().
bool Behaviour::IsActiveAndEnabled() const { return enabledCalled_; }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  return Runtime::Current().StartRoutineOn(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { Runtime::Current().StopRoutine(handle); }

void Behaviour::StopAllCoroutines() { Runtime::Current().StopRoutinesOf(*this); }

}  // namespace Engine
