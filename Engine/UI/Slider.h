#pragma once
// A value between minValue and maxValue, shown by a fill rectangle and a handle and set by
// pressing or dragging along the slider. The handle's container (or the fill's, without a
// handle) is the track the pointer is measured against.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Slider final : public Selectable, public IDragHandler, public IDragCandidateHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect() const { return fillRect_; }
  void SetFillRect(Ref<RectTransform> rect);
  Ref<RectTransform> handleRect() const { return handleRect_; }
  void SetHandleRect(Ref<RectTransform> rect);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

  float minValue() const { return minValue_; }
  /// The value is clamped again (and reported when that changes it).
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  /// Values snap to whole numbers, halves to even.
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);

  float value() const { return value_; }
  /// Clamps (and snaps) the value; listeners hear only a real change, and nothing when
  /// `notify` is off.
  void SetValue(float value, bool notify = true) { Set(value, notify); }
  /// The value's place between minValue and maxValue, 0..1 (0 when they are equal).
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  Event<float>& onValueChanged() { return onValueChanged_; }

  void OnDrag(PointerEvent& event) override;
  /// A slider follows the pointer from the first movement.
  void OnDragCandidate(PointerEvent& event) override;

 protected:
  void OnPress(PointerEvent& event) override;
  void OnWidgetEnabled() override { UpdateVisuals(); }

 private:
  int axis() const;
  bool reversed() const;
  float Clamp(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void UpdateDrag(Vector2 screen);
  RectTransform* Track() const;

  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  // Where on the handle the press landed, so grabbing the handle does not make it jump.
  Vector2 grabOffset_{};
  Event<float> onValueChanged_;
};

}  // namespace Engine
