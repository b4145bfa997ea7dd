#pragma once
// Base of the interface elements that draw something (images and text). A graphic with
// raycastTarget on takes pointer presses within its rectangle, and so hides what lies beneath.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  /// The colour a widget's state (pressed, disabled, a toggle's mark) multiplies in; white by default.
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }

  RectTransform& rectTransform() const;
  /// The nearest canvas at or above the graphic, or null.
  Canvas* canvas() const;

 protected:
  explicit Graphic(Color color = Color::White()) : color_(color) {}

 private:
  Color color_;
  Color stateTint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace Engine
