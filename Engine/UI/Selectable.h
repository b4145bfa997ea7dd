#pragma once
// Base of the widgets the player operates (buttons, toggles, sliders, input fields): the
// interactable flag, combined with the canvas groups above, and the colour transition of a
// target graphic between normal, pressed and disabled.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/TransitionColors.h"

namespace Engine {

class GameObject;

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  /// The own flag and every enabled canvas group above.
  bool IsInteractable() const;

  const TransitionColors& colors() const { return colors_; }
  void SetColors(const TransitionColors& colors);
  /// The graphic tinted by the transition; none uses the graphic on the widget's own object.
  Ref<Graphic> targetGraphic() const { return targetGraphic_; }
  void SetTargetGraphic(Ref<Graphic> graphic);

  /// A press that began on the widget is still down.
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEvent& event) final;
  void OnPointerUp(PointerEvent& event) final;

  /// Reapplies the state colours of every widget under `root` (its canvas groups changed).
  static void RefreshStatesUnder(GameObject& root);

 protected:
  Selectable() = default;

  void OnEnable() final;
  void OnDisable() final;
  /// Extra steps of a derived widget, after the base's.
  virtual void OnWidgetEnabled() {}
  virtual void OnWidgetDisabled() {}
  virtual void OnPress(PointerEvent& /*event*/) {}

  /// Active, enabled and interactable: the widget acts on the pointer.
  bool Responds() const { return IsActiveAndEnabled() && IsInteractable(); }
  void ApplyState();

 private:
  Graphic* Target() const;

  Ref<Graphic> targetGraphic_;
  TransitionColors colors_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace Engine
