/*
 * Holds the on/off state and settles each change with the group before showing and reporting it.
 * Clicks and calls from code both go through Set.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/ToggleGroup.h"

namespace Engine {

Toggle::~Toggle() {
  // The group keeps plain pointers to its members, so a toggle must leave before it is gone.
  if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) {
    if (old == group) return;
    old->Unregister(*this);
  }
  group_ = group;
  if (group == nullptr) return;
  group->Register(*this);
  if (isOn_) group->NotifyToggleOn(*this, true);
}

void Toggle::SetGraphic(Ref<Graphic> graphic) {
  graphic_ = graphic;
  UpdateGraphic();
}

void Toggle::Set(bool value, bool notify) {
  if (value == isOn_) return;
  ToggleGroup* group = group_.Get();
  if (!value && group != nullptr && !group->allowSwitchOff() && !group->AnyOtherOn(*this)) return;
  // Stored before the group is told, so listeners of the toggles being turned off already see this
  // one on.
  isOn_ = value;
  // Others turn off (and report it) before this one reports, so listeners see a consistent group.
  if (value && group != nullptr) group->NotifyToggleOn(*this, notify);
  UpdateGraphic();
  if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
  if (Graphic* mark = graphic_.Get()) mark->SetStateTint(Color::White().WithAlpha(isOn_ ? 1.0f : 0.0f));
}

void Toggle::OnPointerClick(PointerEvent& /*event*/) {
  if (Responds()) SetIsOn(!isOn_);
}

}  // namespace Engine
