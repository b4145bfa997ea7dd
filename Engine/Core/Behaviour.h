#pragma once
// A component that the engine steps. Hooks are called by the engine only; overrides never
// need to call the base. Order for one behaviour: Awake, OnEnable, Start (before its first
// frame), Update and LateUpdate every frame, OnDisable, OnDestroy. A subclass overrides Update
// and LateUpdate in its own protected section.
#include <cstddef>
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {

class Behaviour : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, and woken.
  bool IsActiveAndEnabled() const;

  /// Runs `routine` on this behaviour until it ends, is stopped, or the behaviour's object is
  /// deactivated or destroyed. The routine runs at once up to its first wait.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

 protected:
  Behaviour() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Runtime;
  friend class GameObject;

  // The frame hooks. Their empty defaults are private, so no override can call them; reaching
  // one tells the runtime that this behaviour has no such hook, and it is not called again.
  virtual void Update() { hasUpdate_ = false; }
  virtual void LateUpdate() { hasLateUpdate_ = false; }

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool queuedForStart_ = false;
  bool hasUpdate_ = true;
  bool hasLateUpdate_ = true;
  std::size_t slot_ = 0;  // index in the runtime's behaviour list
  std::size_t updateSlot_ = 0;      // index in its list of Update hooks
  std::size_t lateUpdateSlot_ = 0;  // index in its list of LateUpdate hooks
  // The deactivation pass that last disabled it, and the last routine id at that moment: its
  // routines up to that id stop when the pass ends.
  std::uint64_t deactivationPass_ = 0;
  std::uint64_t routinesStopBound_ = 0;
};

}  // namespace Engine
