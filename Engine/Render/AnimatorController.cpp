/*
 * Takes names while the description is built and stores positions: conditions and transitions
 * refer to parameters and states by index. Entries are appended and neither removed nor reordered
 * here, so an index stays valid once handed out. Parameters and states must therefore be added
 * before a condition or transition names them, or the call throws. Adding a transition returns a
 * builder that edits the new entry in place.
 */
#include "Engine/Render/AnimatorController.h"

#include <stdexcept>

namespace Engine {

namespace {
// Equality is accepted for ints alone, because computed floats seldom hit a threshold exactly. A
// trigger can be tested for being set but not for being clear.
bool Suits(AnimatorCompare compare, AnimatorParameterType type) {
  using C = AnimatorCompare;
  using Type = AnimatorParameterType;
  switch (type) {
    case Type::Bool:
      return compare == C::True || compare == C::False;
    case Type::Trigger:
      return compare == C::True;
    case Type::Float:
      return compare == C::Greater || compare == C::Less;
    case Type::Int:
      return compare == C::Greater || compare == C::Less || compare == C::Equal || compare == C::NotEqual;
  }
  return false;
}
}  // namespace

// Looks the transition up on each call instead of keeping a reference, because adding more states
// or transitions can move the vectors' storage.
AnimatorTransition& AnimatorController::TransitionBuilder::Get() const {
  auto& list = from_ < 0 ? controller_->anyStateTransitions_
                         : controller_->states_[static_cast<std::size_t>(from_)].transitions;
  return list[index_];
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::When(std::string_view parameter,
                                                                                   AnimatorCompare compare,
                                                                                   float threshold) {
  // Both checks come before the entry is touched, so a throw leaves the transition as it was.
  // Repeated calls add conditions, and all of them must hold.
  const int index = controller_->FindParameter(parameter);
  if (index < 0) throw std::invalid_argument("Animator condition on unknown parameter '" + std::string(parameter) + "'");
  if (!Suits(compare, controller_->parameters_[static_cast<std::size_t>(index)].type)) {
    throw std::invalid_argument("Animator comparison does not suit parameter '" + std::string(parameter) + "'");
  }
  Get().conditions.push_back(AnimatorCondition{compare, static_cast<std::size_t>(index), threshold});
  return *this;
}

// A second call replaces the earlier time, unlike When, which accumulates.
AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::ExitTime(float normalizedTime) {
  Get().exitTime = normalizedTime;
  return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::RestartsSelf(bool allowed) {
  Get().restartsSelf = allowed;
  return *this;
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float initial) {
  // The name is checked before it is moved into the list, so the message can still quote it.
  if (name.empty() || FindParameter(name) >= 0) {
    throw std::invalid_argument("Animator parameter name '" + name + "' is empty or repeated");
  }
  parameters_.push_back(AnimatorParameter{std::move(name), type, initial});
}

std::size_t AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  if (name.empty() || FindState(name) >= 0) {
    throw std::invalid_argument("Animator state name '" + name + "' is empty or repeated");
  }
  states_.push_back(AnimatorState{std::move(name), std::move(clip), speed, {}});
  // Indexes follow the order of adding, and defaultState_ starts at 0, which is why the first
  // state is the default.
  return states_.size() - 1;
}

AnimatorController::TransitionBuilder AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  // Both names are resolved before anything is appended, so an unknown one leaves no half-made
  // transition. The same name may be given twice, which makes a state lead back to itself.
  const std::size_t source = RequireState(from);
  const std::size_t destination = RequireState(to);
  auto& list = states_[source].transitions;
  list.push_back(AnimatorTransition{destination, {}, std::nullopt, false});
  return TransitionBuilder(*this, static_cast<int>(source), list.size() - 1);
}

AnimatorController::TransitionBuilder AnimatorController::AddAnyStateTransition(std::string_view to) {
  const std::size_t destination = RequireState(to);
  anyStateTransitions_.push_back(AnimatorTransition{destination, {}, std::nullopt, false});
  // The -1 tells the builder's Get to look in the any-state list instead of a state's own.
  return TransitionBuilder(*this, -1, anyStateTransitions_.size() - 1);
}

void AnimatorController::SetDefaultState(std::string_view name) { defaultState_ = RequireState(name); }

// A linear search with exact, case-sensitive comparison; AddParameter refuses repeats, so there is
// at most one match.
int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Turns the -1 of FindState into an exception, so callers can use the result as an index directly.
std::size_t AnimatorController::RequireState(std::string_view name) const {
  const int index = FindState(name);
  if (index < 0) throw std::invalid_argument("Animator has no state '" + std::string(name) + "'");
  return static_cast<std::size_t>(index);
}

}  // namespace Engine
