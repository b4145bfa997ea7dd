#pragma once
// Fades, disables and lets the pointer through a whole subtree at once. Groups above an
// element combine: alphas multiply, and the element is interactable (or blocks the pointer)
// only when every enabled group above it says so.
#include "Engine/Core/Behaviour.h"

namespace Engine {

class GameObject;

class CanvasGroup final : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  /// Clamped to 0..1.
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  /// False lets pointer presses pass through every element under the group.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

  /// Whether every enabled group on `object` and above it is interactable.
  static bool EffectiveInteractable(const GameObject& object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace Engine
