/*
 * Combines the group flags found on an object and its ancestors, and refreshes the selectables
 * below when a change may alter the result. The answer is worked out by a fresh walk on each call.
 */
#include "Engine/UI/CanvasGroup.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

namespace {
template <class F>
void ForEachEnabledGroup(const GameObject& object, F&& visit) {
  // Begins at the object itself, so its own groups count, and visits every enabled group on each
  // object up to the top.
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      if (const auto* group = ComponentCast<const CanvasGroup>(component.get()); group != nullptr && group->Enabled()) {
        visit(*group);
      }
    }
  }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  Selectable::RefreshStatesUnder(gameObject());
}

// The state colours of the widgets below follow the group's interactable flag.
void CanvasGroup::OnEnable() {
  // An interactable group never changes the combined answer, so only a blocking one needs a
  // refresh.
  if (!interactable_) Selectable::RefreshStatesUnder(gameObject());
}

void CanvasGroup::OnDisable() {
  if (!interactable_) Selectable::RefreshStatesUnder(gameObject());
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
  // With no enabled group the answer stays true.
  bool result = true;
  ForEachEnabledGroup(object, [&](const CanvasGroup& group) { result = result && group.interactable_; });
  return result;
}

}  // namespace Engine
