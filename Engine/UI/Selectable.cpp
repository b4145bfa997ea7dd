/*
 * Turns a widget's state into one tint on its target graphic. Each change of flag, colours,
 * target, press or enabling ends in ApplyState, which works the tint out afresh, so callers need
 * not know the earlier state. Derived widgets add their steps through OnPress and the OnWidget
 * hooks, called after the base has updated itself.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::EffectiveInteractable(gameObject()); }

void Selectable::SetColors(const TransitionColors& colors) {
  colors_ = colors;
  ApplyState();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
  // ApplyState only reaches the current target, so the graphic being left must lose its tint here.
  if (Graphic* old = Target(); old != nullptr && old != graphic.Get()) old->SetStateTint(Color::White());
  targetGraphic_ = graphic;
  ApplyState();
}

Graphic* Selectable::Target() const {
  if (Graphic* target = targetGraphic_.Get()) return target;
  return GetComponent<Graphic>();
}

void Selectable::ApplyState() {
  Graphic* target = Target();
  if (target == nullptr) return;
  if (!IsActiveAndEnabled()) {
    target->SetStateTint(Color::White());
  } else if (!IsInteractable()) {
    target->SetStateTint(colors_.disabled);
  } else {
    target->SetStateTint(pressed_ ? colors_.pressed : colors_.normal);
  }
}

void Selectable::OnPointerDown(PointerEvent& event) {
  if (!IsActiveAndEnabled()) return;
  pressed_ = true;
  ApplyState();
  // A press is recorded on a widget that is not interactable too; it keeps the disabled tint, and
  // only OnPress is withheld.
  if (IsInteractable()) OnPress(event);
}

void Selectable::OnPointerUp(PointerEvent& /*event*/) {
  pressed_ = false;
  ApplyState();
}

void Selectable::OnEnable() {
  ApplyState();
  OnWidgetEnabled();
}

void Selectable::OnDisable() {
  // A press does not survive the widget being switched off.
  pressed_ = false;
  ApplyState();
  OnWidgetDisabled();
}

void Selectable::RefreshStatesUnder(GameObject& root) {
  for (Selectable* widget : root.GetComponentsInChildren<Selectable>(true)) widget->ApplyState();
}

}  // namespace Engine
