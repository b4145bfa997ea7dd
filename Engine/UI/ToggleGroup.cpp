/*
 * Tracks member toggles by plain pointer and switches the others off when one turns on. Toggle
 * calls in here to join, leave, announce itself and ask whether it may turn off.
 */
#include "Engine/UI/ToggleGroup.h"

#include <algorithm>

#include "Engine/UI/Toggle.h"

namespace Engine {

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

bool ToggleGroup::AnyOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(), [&](const Toggle* t) { return t != &toggle && t->isOn(); });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
  // A listener may move toggles between groups; walk a copy.
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* other : members) {
    // Tested at each step, because a listener called earlier in the loop may have changed this
    // toggle.
    if (other == &toggle || !other->isOn()) continue;
    // Written directly rather than through Set, whose refusal to empty a group has no place here.
    other->isOn_ = false;
    other->UpdateGraphic();
    if (notify) other->onValueChanged_.Invoke(false);
  }
}

void ToggleGroup::Start() {
  if (!allowSwitchOff_ && !toggles_.empty() && !AnyOn()) toggles_.front()->SetIsOn(true);
}

}  // namespace Engine
