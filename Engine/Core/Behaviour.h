#pragma once
// A component that the engine steps. Hooks are called by the engine only; overrides never
// need to call the base. Order for one behaviour: Awake, OnEnable, Start (before its first
// frame), Update and LateUpdate every frame, OnDisable, OnDestroy.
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
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Runtime;
  friend class GameObject;

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool queuedForStart_ = false;
  std::size_t slot_ = 0;  // index in the runtime's behaviour list
};

}  // namespace Engine
