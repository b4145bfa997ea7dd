/*
 * Steps a state machine once per frame: Update advances the current clip, asks Choose for a
 * transition, clears the triggers that transition tested and enters its destination. The current
 * state is an index into the controller's states, with -1 for none. Parameter values sit in a list
 * parallel to the controller's parameters, so a condition's index addresses both. OnEnable,
 * SetController and Play also start states through Enter, and OnDisable goes back to none. The
 * controller is shared and read-only here, while values and playback belong to each Animator.
 */
#include "Engine/Render/Animator.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {

namespace {
// currentState returns a reference, so its answer for no state needs a string that outlives the
// call.
const std::string kNoState;

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}
}  // namespace

// The old state index means nothing in the new controller, so it is cleared before the default
// state is entered. While inactive, entering is left to OnEnable.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  ResetParameters();
  playback_.Reset();
  state_ = -1;
  if (controller_ != nullptr && !controller_->states().empty() && Enabled() && gameObject().activeInHierarchy()) {
    Enter(controller_->defaultState());
  }
}

// Rebuilds the whole list, so values set earlier return to their initial ones. Each slot gets all
// three forms of the one number: 2.7 gives number 2.7, integer 2 and a set flag. It is const
// because getters reach it through Slot.
void Animator::ResetParameters() const {
  values_.clear();
  if (controller_ == nullptr) return;
  for (const AnimatorParameter& parameter : controller_->parameters()) {
    values_.push_back(Value{parameter.initial, static_cast<int>(parameter.initial), parameter.initial != 0.0f});
  }
}

// The pointer leads into values_ and holds only until the next reset, so callers use it at once
// and do not keep it.
Animator::Value* Animator::Slot(std::string_view name, AnimatorParameterType type) const {
  const int index = controller_ != nullptr ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    Log::Warning("Animator on '" + gameObject().Name() + "': no parameter '" + std::string(name) + "'");
    return nullptr;
  }
  const AnimatorParameter& parameter = controller_->parameters()[static_cast<std::size_t>(index)];
  if (parameter.type != type) {
    Log::Warning("Animator on '" + gameObject().Name() + "': parameter '" + std::string(name) + "' is a " +
                 TypeName(parameter.type) + ", not a " + TypeName(type));
    return nullptr;
  }
  // The controller may have gained parameters since they were reset.
  if (values_.size() != controller_->parameters().size()) ResetParameters();
  return &values_[static_cast<std::size_t>(index)];
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Value* slot = Slot(name, AnimatorParameterType::Bool)) slot->flag = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Value* slot = Slot(name, AnimatorParameterType::Bool);
  return slot != nullptr && slot->flag;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Value* slot = Slot(name, AnimatorParameterType::Float)) slot->number = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Value* slot = Slot(name, AnimatorParameterType::Float);
  return slot != nullptr ? slot->number : 0.0f;
}
void Animator::SetInt(std::string_view name, int value) {
  if (Value* slot = Slot(name, AnimatorParameterType::Int)) slot->integer = value;
}
int Animator::GetInt(std::string_view name) const {
  const Value* slot = Slot(name, AnimatorParameterType::Int);
  return slot != nullptr ? slot->integer : 0;
}
// Setting a trigger again before it is consumed changes nothing: it is one flag, not a count.
void Animator::SetTrigger(std::string_view name) {
  if (Value* slot = Slot(name, AnimatorParameterType::Trigger)) slot->flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* slot = Slot(name, AnimatorParameterType::Trigger)) slot->flag = false;
}

// Naming the state that already runs restarts it, since no comparison with state_ is made.
bool Animator::Play(std::string_view state) {
  if (controller_ == nullptr || !Enabled() || !gameObject().activeInHierarchy()) return false;
  const int index = controller_->FindState(state);
  if (index < 0) {
    Log::Warning("Animator on '" + gameObject().Name() + "': no state '" + std::string(state) + "'");
    return false;
  }
  Enter(static_cast<std::size_t>(index));
  return true;
}

const std::string& Animator::currentState() const {
  if (controller_ == nullptr || state_ < 0) return kNoState;
  return controller_->states()[static_cast<std::size_t>(state_)].name;
}

bool Animator::IsInState(std::string_view state) const { return state_ >= 0 && currentState() == state; }

float Animator::normalizedTime() const {
  if (state_ < 0) return 0.0f;
  // The 1 for a state without a clip lets exit times up to 1 pass at once; a later exit time does
  // not pass there.
  return playback_.clip() != nullptr ? playback_.normalizedTime() : 1.0f;
}

// Needs values_ to match the controller's parameters in length, which Update ensures before it
// calls Choose.
bool Animator::Holds(const AnimatorCondition& condition) const {
  const AnimatorParameter& parameter = controller_->parameters()[condition.parameter];
  const Value& value = values_[condition.parameter];
  const bool isInt = parameter.type == AnimatorParameterType::Int;
  // Ints are compared as floats, which is exact up to 16777216 in either direction.
  const float number = isInt ? static_cast<float>(value.integer) : value.number;
  switch (condition.compare) {
    case AnimatorCompare::True:
      return value.flag;
    case AnimatorCompare::False:
      return !value.flag;
    case AnimatorCompare::Greater:
      return number > condition.threshold;
    case AnimatorCompare::Less:
      return number < condition.threshold;
    case AnimatorCompare::Equal:
      return number == condition.threshold;
    case AnimatorCompare::NotEqual:
      return number != condition.threshold;
  }
  return false;
}

const AnimatorTransition* Animator::Choose() const {
  const auto ready = [&](const AnimatorTransition& transition) {
    // The time counts whole passes, so an exit time of 1.5 waits until the middle of the second
    // pass. With neither exit time nor conditions, a transition is ready at the first check.
    if (transition.exitTime && normalizedTime() < *transition.exitTime) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
      if (!Holds(condition)) return false;
    }
    return true;
  };
  for (const AnimatorTransition& transition : controller_->anyStateTransitions()) {
    // Without this skip, a condition that stays true would restart the clip on every frame.
    if (static_cast<int>(transition.destination) == state_ && !transition.restartsSelf) continue;
    if (ready(transition)) return &transition;
  }
  // A state's own transition back to itself is not skipped; restartsSelf is not read here.
  for (const AnimatorTransition& transition : controller_->states()[static_cast<std::size_t>(state_)].transitions) {
    if (ready(transition)) return &transition;
  }
  return nullptr;
}

// The index must be valid, as it is not checked. Recording the frame lets Update add no time to a
// state entered earlier in the same frame.
void Animator::Enter(std::size_t state) {
  state_ = static_cast<int>(state);
  enteredFrame_ = Time::FrameCount();
  const auto& clip = controller_->states()[state].clip;
  if (clip != nullptr) {
    playback_.Start(clip, gameObject());
  } else {
    playback_.Reset();
  }
}

void Animator::OnEnable() {
  ResetParameters();
  state_ = -1;
  if (controller_ != nullptr && !controller_->states().empty()) Enter(controller_->defaultState());
}

// Parameter values survive this call but not the next OnEnable, which resets them.
void Animator::OnDisable() {
  playback_.Reset();
  state_ = -1;
}

void Animator::Update() {
  if (controller_ == nullptr || state_ < 0) return;
  if (values_.size() != controller_->parameters().size()) ResetParameters();
  const float stateSpeed = controller_->states()[static_cast<std::size_t>(state_)].speed;
  // For a delta time of 0.02, an animator speed of 2 and a state speed of 0.5, the clip moves by
  // 0.02.
  const float delta = enteredFrame_ == Time::FrameCount() ? 0.0f : Time::DeltaTime() * speed_ * stateSpeed;
  const int before = state_;
  if (!playback_.Advance(delta, gameObject()) || state_ != before || state_ < 0) return;  // a handler took over

  const AnimatorTransition* transition = Choose();
  if (transition == nullptr) return;
  // Only triggers of the taken transition are cleared; one tested by a transition that was not
  // ready stays set for later frames.
  for (const AnimatorCondition& condition : transition->conditions) {
    if (controller_->parameters()[condition.parameter].type == AnimatorParameterType::Trigger) {
      values_[condition.parameter].flag = false;
    }
  }
  Enter(transition->destination);
  // The next frame's Update adds a full delta, so this zero step is what plays the new clip at its
  // very start.
  playback_.Advance(0.0f, gameObject());
}

}  // namespace Engine
