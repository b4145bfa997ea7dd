#pragma once
// Runs an AnimatorController on its object: parameter values of its own, the current state's
// clip (curves and events as in Animation), and at most one transition per frame, checked after
// the clip has advanced: transitions from any state first, then the current state's, each in
// the order they were added; the first whose conditions all hold is taken and consumes the
// triggers it tested. Activation resets the parameters and enters the default state.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Render/AnimatorController.h"
#include "Engine/Render/ClipPlayback.h"

namespace Engine {

class Animator final : public Behaviour {
 public:
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  /// Resets the parameters and, while active, enters the default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // Parameters by name. An unknown name or a parameter of another type logs a warning; getters
  // then answer false or 0.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  int GetInt(std::string_view name) const;
  /// Stays set until a transition that tests it is taken, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  /// Enters `state` from its start now. False, with a warning, for an unknown state, and false
  /// while inactive or without a controller.
  bool Play(std::string_view state);
  /// The current state's name; empty while no state runs.
  const std::string& currentState() const;
  bool IsInState(std::string_view state) const;
  /// Completed passes of the current state's clip plus the share of the current pass; a state
  /// without a clip counts as ended (1).
  float normalizedTime() const;

  /// Multiplies every state's speed.
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Value {
    float number = 0.0f;
    int integer = 0;
    bool flag = false;
  };

  /// The parameter's value slot when `name` names a parameter of `type`, else null (warned).
  Value* Slot(std::string_view name, AnimatorParameterType type) const;
  void ResetParameters() const;
  bool Holds(const AnimatorCondition& condition) const;
  const AnimatorTransition* Choose() const;
  void Enter(std::size_t state);

  std::shared_ptr<const AnimatorController> controller_;
  mutable std::vector<Value> values_;
  int state_ = -1;
  std::int64_t enteredFrame_ = -1;
  float speed_ = 1.0f;
  ClipPlayback playback_;
};

}  // namespace Engine
