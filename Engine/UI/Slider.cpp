/*
 * Keeps a value inside its range and mirrors it in the anchors of the fill and the handle. Presses
 * and drags are turned into a fraction of the track, then into a value through SetNormalizedValue,
 * and end in Set like a call from code. Set is the one place that stores the value, so clamping,
 * snapping and reporting are the same for both.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/UIMath.h"

namespace Engine {

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

// The ends are put in order first because std::clamp needs low <= high, while minValue_ may exceed
// maxValue_. With whole numbers in 0.4..2.6, 0.3 clamps to 0.4, rounds to 0 and is brought back to
// 0.4.
float Slider::Clamp(float value) const {
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  float v = std::clamp(value, low, high);
  // Snapping may step past an end that is not whole itself; the range wins.
  if (wholeNumbers_) v = std::clamp(std::nearbyint(v), low, high);
  return v;
}

void Slider::Set(float value, bool notify) {
  // NaN would pass through the clamp and never equal the stored value, so it has to stop here.
  if (std::isnan(value)) return;
  const float v = Clamp(value);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float value) {
  if (value == minValue_) return;
  minValue_ = value;
  Set(value_, true);
  // Set leaves the visuals alone when the value stays the same, yet its place may have moved: 5 in
  // 0..10 sits at 0.5, but at 0.375 once the minimum is -10 and the maximum 30.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (value == maxValue_) return;
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  if (value == wholeNumbers_) return;
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(Ref<RectTransform> rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

float Slider::normalizedValue() const { return UIMath::InverseLerp(minValue_, maxValue_, value_); }

void Slider::SetNormalizedValue(float value) {
  const float t = UIMath::Clamp01(value);
  // A backwards range works as well: from 10 to 0, t = 0.25 gives 7.5.
  SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 low = fill->anchorMin();
    Vector2 high = fill->anchorMax();
    // The fill grows from the end where the value is lowest. At n = 0.25 it spans 0..0.25, or
    // 0.75..1 when reversed; the anchors of the other axis are kept.
    UIMath::Set(low, a, reversed() ? 1.0f - n : 0.0f);
    UIMath::Set(high, a, reversed() ? 1.0f : n);
    fill->SetAnchors(low, high);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    const float at = reversed() ? 1.0f - n : n;
    Vector2 low = handle->anchorMin();
    Vector2 high = handle->anchorMax();
    UIMath::Set(low, a, at);
    UIMath::Set(high, a, at);
    handle->SetAnchors(low, high);
  }
}

RectTransform* Slider::Track() const {
  if (const RectTransform* handle = handleRect_.Get()) {
    if (RectTransform* parent = handle->parentRect()) return parent;
  }
  if (const RectTransform* fill = fillRect_.Get()) return fill->parentRect();
  return nullptr;
}

void Slider::UpdateDrag(Vector2 screen) {
  RectTransform* track = Track();
  if (track == nullptr) return;
  const Rect r = track->rect();
  const int a = axis();
  const float length = a == 0 ? r.width : r.height;
  // Written as a negation so that a NaN length is turned away along with zero, before the
  // division.
  if (!(length > 0.0f)) return;
  Vector2 local{};
  if (!track->ScreenPointToLocal(screen, local)) return;
  // Measured from the track's low edge. With r.x = -100, width 200, no grab offset and a local x
  // of 50, along is 150 and t is 0.75, or 0.25 when reversed.
  const float along = UIMath::Get(local - grabOffset_, a) - (a == 0 ? r.x : r.y);
  const float t = UIMath::Clamp01(along / length);
  SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPress(PointerEvent& event) {
  // Cleared on each press, or a press beside the handle would reuse the offset of an earlier grab.
  grabOffset_ = {};
  if (const RectTransform* handle = handleRect_.Get(); handle != nullptr && handle->ContainsScreenPoint(event.position)) {
    // Keep the handle under the finger where it was grabbed.
    Vector2 onHandle{};
    if (handle->ScreenPointToLocal(event.position, onHandle)) grabOffset_ = onHandle;
    return;
  }
  UpdateDrag(event.position);
}

void Slider::OnDrag(PointerEvent& event) {
  // Checked on every movement, since the widget may stop responding during a drag.
  if (Responds()) UpdateDrag(event.position);
}

void Slider::OnDragCandidate(PointerEvent& event) { event.dragThresholdApplies = false; }

}  // namespace Engine
