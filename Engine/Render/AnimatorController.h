#pragma once
// The shared description an Animator runs: parameters with defaults, states that each play a
// clip, and transitions between states on parameter conditions or at an exit time. Names are
// resolved as the controller is built, so a typo fails there and not in the middle of a game.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/AnimationClip.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  /// Starting value; a bool or trigger starts set when it is not 0.
  float initial = 0.0f;
};

enum class AnimatorCompare {
  /// A bool is true, or a trigger is set.
  True,
  /// A bool is false.
  False,
  /// A float or an int is above the threshold.
  Greater,
  /// A float or an int is below the threshold.
  Less,
  /// An int equals the threshold.
  Equal,
  /// An int differs from the threshold.
  NotEqual,
};

struct AnimatorCondition {
  AnimatorCompare compare = AnimatorCompare::True;
  std::size_t parameter = 0;  // index into the controller's parameters
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::size_t destination = 0;  // index into the controller's states
  std::vector<AnimatorCondition> conditions;
  /// When set, the transition also waits until the source state's normalized time reaches it
  /// (1 is the end of the first pass).
  std::optional<float> exitTime;
  /// Only for transitions from any state: whether it may restart the state it leads to.
  bool restartsSelf = false;
};

struct AnimatorState {
  std::string name;
  /// May be null: the state then only waits for its transitions.
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
  std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
 public:
  /// Adds to the transition it was made for; valid while the controller lives.
  class TransitionBuilder {
   public:
    /// A condition on a parameter; throws std::invalid_argument for an unknown parameter or a
    /// comparison that does not suit its type.
    TransitionBuilder& When(std::string_view parameter, AnimatorCompare compare, float threshold = 0.0f);
    TransitionBuilder& ExitTime(float normalizedTime);
    TransitionBuilder& RestartsSelf(bool allowed);

   private:
    friend class AnimatorController;
    TransitionBuilder(AnimatorController& controller, int from, std::size_t index)
        : controller_(&controller), from_(from), index_(index) {}
    AnimatorTransition& Get() const;
    AnimatorController* controller_;
    int from_;  // source state, or -1 for any state
    std::size_t index_;
  };

  /// Throws std::invalid_argument for an empty or repeated name.
  void AddParameter(std::string name, AnimatorParameterType type, float initial = 0.0f);
  /// Returns the state's index; the first state added is the default. Throws
  /// std::invalid_argument for an empty or repeated name.
  std::size_t AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
  /// Throws std::invalid_argument for an unknown state.
  TransitionBuilder AddTransition(std::string_view from, std::string_view to);
  /// Checked before the current state's own transitions, from whichever state is current.
  TransitionBuilder AddAnyStateTransition(std::string_view to);
  /// Throws std::invalid_argument for an unknown state.
  void SetDefaultState(std::string_view name);

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyStateTransitions_; }
  std::size_t defaultState() const { return defaultState_; }

  /// Index of a parameter or state, or -1.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;

 private:
  std::size_t RequireState(std::string_view name) const;

  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> anyStateTransitions_;
  std::size_t defaultState_ = 0;
};

}  // namespace Engine
