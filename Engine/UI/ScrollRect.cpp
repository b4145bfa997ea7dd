/*
 * Moves a content rectangle behind a view by dragging, gliding and springing back from the edges.
 * UpdateBounds puts both rectangles in the view's local units, and CalculateOffset works from
 * those cached bounds, so they must be fresh whenever it is called. A drag places the content from
 * where it began, while LateUpdate measures the speed; once the drag ends, LateUpdate moves the
 * content by that speed or by the spring. It then compares with the previous frame and reports a
 * change to listeners.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/UIMath.h"

namespace Engine {

namespace {
// Below this speed, in units per second, the content is at rest.
constexpr float kRestSpeed = 1.0f;
// Closer than this to its spring's target the content has arrived.
constexpr float kArrived = 0.01f;

// How far content dragged `overshoot` past an edge shows: less and less of each further unit,
// never more than the view's size.
float RubberBand(float overshoot, float viewSize) {
  // Written as a negation so that a NaN size is turned away along with zero and negative ones.
  if (!(viewSize > 0.0f)) return 0.0f;
  const float x = std::fabs(overshoot) * 0.55f / viewSize;
  return std::copysign(viewSize * x / (1.0f + x), overshoot);
}

// A critically damped spring from `current` toward `target` that settles in about
// `smoothTime`; `speed` carries over from frame to frame.
float Spring(float current, float target, float& speed, float smoothTime, float dt) {
  // Keeps omega finite when the elasticity is 0; the content then snaps back almost at once.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float pull = (speed + omega * change) * dt;
  speed = (speed - omega * pull) * decay;
  float result = target + (change + pull) * decay;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    speed = 0.0f;
  }
  return result;
}

Rect BoundsOf(const std::array<Vector3, 4>& corners, const RectTransform& space) {
  Vector2 low = space.WorldToLocal(corners[0]);
  Vector2 high = low;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Vector2 p = space.WorldToLocal(corners[i]);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}
}  // namespace

void ScrollRect::SetElasticity(float seconds) { elasticity_ = std::max(0.0f, seconds); }

// The rate is the share of speed left after one second: at 0.25, half the speed is left after half
// a second. 0 stops a glide at once and 1 never slows it.
void ScrollRect::SetDecelerationRate(float rate) { decelerationRate_ = std::clamp(rate, 0.0f, 1.0f); }

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* view = viewport_.Get()) return view;
  return &RectTransform::Of(gameObject());
}

void ScrollRect::UpdateBounds() const {
  const RectTransform* view = ViewRect();
  viewBounds_ = view->rect();
  const RectTransform* content = content_.Get();
  if (content == nullptr) {
    contentBounds_ = {};
    return;
  }
  Rect bounds = BoundsOf(content->GetWorldCorners(), *view);
  // Content smaller than the view counts as view-sized, placed by its pivot, so it rests
  // against the edge its pivot names.
  const Vector2 pivot = content->pivot();
  for (int a = 0; a < 2; ++a) {
    const float viewSize = a == 0 ? viewBounds_.width : viewBounds_.height;
    const float size = a == 0 ? bounds.width : bounds.height;
    const float excess = viewSize - size;
    if (excess <= 0.0f) continue;
    // A view 200 high with content 120 high leaves 80 to add. Pivot y 1 puts it all below, keeping
    // the top edge in place; pivot 0 puts it all above.
    const float grow = excess * UIMath::Get(pivot, a);
    if (a == 0) {
      bounds.x -= grow;
      bounds.width = viewSize;
    } else {
      bounds.y -= grow;
      bounds.height = viewSize;
    }
  }
  contentBounds_ = bounds;
}

// Returns what must be added to bring the content back to the edges once moved by `delta`. For a
// view from 0 to 100 and content from 0 to 300, a delta of 20 leaves a gap at the low edge and
// gives -20. UpdateBounds makes the content at least view-sized, so one edge per axis is enough to
// correct.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{};
  if (movementType_ == MovementType::Unrestricted) return offset;
  const Vector2 low = contentBounds_.min() + delta;
  const Vector2 high = contentBounds_.max() + delta;
  const Vector2 viewLow = viewBounds_.min();
  const Vector2 viewHigh = viewBounds_.max();
  if (horizontal_) {
    if (low.x > viewLow.x) {
      offset.x = viewLow.x - low.x;
    } else if (high.x < viewHigh.x) {
      offset.x = viewHigh.x - high.x;
    }
  }
  if (vertical_) {
    if (high.y < viewHigh.y) {
      offset.y = viewHigh.y - high.y;
    } else if (low.y > viewLow.y) {
      offset.y = viewLow.y - low.y;
    }
  }
  return offset;
}

// An axis that may not scroll keeps its current value. The bounds are refreshed after a move
// because later steps in the same frame read them.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  const Vector2 current = content->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position == current) return;
  content->SetAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (content == nullptr) return;
  UpdateBounds();
  const float dt = Time::UnscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (dt > 0.0f && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
    const Vector2 start = content->anchoredPosition();
    Vector2 position = start;
    for (int a = 0; a < 2; ++a) {
      float speed = UIMath::Get(velocity_, a);
      float p = UIMath::Get(position, a);
      const float off = UIMath::Get(offset, a);
      if (movementType_ == MovementType::Elastic && off != 0.0f) {
        const float target = p + off;
        p = Spring(p, target, speed, elasticity_, dt);
        // The spring brings its own speed to rest at the target; only the last hair is cut.
        if (std::fabs(target - p) < kArrived) {
          p = target;
          speed = 0.0f;
        }
      } else if (inertia_) {
        speed *= std::pow(decelerationRate_, dt);
        if (std::fabs(speed) < kRestSpeed) speed = 0.0f;
        p += speed * dt;
      } else {
        speed = 0.0f;
      }
      UIMath::Set(velocity_, a, speed);
      UIMath::Set(position, a, p);
    }
    if (movementType_ == MovementType::Clamped) {
      // The bounds still belong to `start`, so the step is passed as the delta.
      const Vector2 clamp = CalculateOffset(position - start);
      // Content stopped by an edge has nowhere left to glide.
      if (clamp.x != 0.0f) velocity_.x = 0.0f;
      if (clamp.y != 0.0f) velocity_.y = 0.0f;
      position = position + clamp;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0.0f) {
    const Vector2 moved = content->anchoredPosition() - previousPosition_;
    const Vector2 measured{moved.x / dt, moved.y / dt};
    // Blends in a tenth of a second's worth of measured speed: a frame of 0.02 s takes 20 percent
    // of it, which smooths out uneven pointer samples.
    velocity_ = UIMath::Lerp(velocity_, measured, std::min(1.0f, dt * 10.0f));
  }
  const Vector2 now = content->anchoredPosition();
  // The first pass has nothing to compare with and reports nothing. `now` is read before the
  // listeners run, so content that one of them moves is reported again next frame.
  if (hasPrevious_ && (viewBounds_ != previousView_ || contentBounds_ != previousContent_ || now != previousPosition_)) {
    onValueChanged_.Invoke(normalizedPosition());
  }
  previousView_ = viewBounds_;
  previousContent_ = contentBounds_;
  previousPosition_ = now;
  hasPrevious_ = true;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

// With content 300 long in a view of 100, 200 is hidden; a content edge 50 below the view's low
// edge gives 0.25. When nothing is hidden the answer is only 0 or 1.
float ScrollRect::NormalizedPosition(int axis) const {
  UpdateBounds();
  const float contentLow = UIMath::Get(contentBounds_.min(), axis);
  const float viewLow = UIMath::Get(viewBounds_.min(), axis);
  const float hidden = UIMath::Get(contentBounds_.size(), axis) - UIMath::Get(viewBounds_.size(), axis);
  if (hidden <= 0.0f) return viewLow > contentLow ? 1.0f : 0.0f;
  return (viewLow - contentLow) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

// Inverts NormalizedPosition for one axis. NaN is refused, but values outside 0 to 1 are not
// clamped. Even when the shift is too small to apply, the glide on that axis stops.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = content_.Get();
  if (content == nullptr || std::isnan(value)) return;
  UpdateBounds();
  const float hidden = UIMath::Get(contentBounds_.size(), axis) - UIMath::Get(viewBounds_.size(), axis);
  const float targetLow = UIMath::Get(viewBounds_.min(), axis) - value * hidden;
  const float shift = targetLow - UIMath::Get(contentBounds_.min(), axis);
  if (std::fabs(shift) > kArrived) {
    Vector2 position = content->anchoredPosition();
    UIMath::Set(position, axis, UIMath::Get(position, axis) + shift);
    // Bypasses SetContentAnchoredPosition, so this works on an axis locked against scrolling too.
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
  UIMath::Set(velocity_, axis, 0.0f);
}

void ScrollRect::OnDragCandidate(PointerEvent& /*event*/) { velocity_ = {}; }

// dragging_ is set last, so a drag whose start could not be placed in the view is ignored by
// OnDrag.
void ScrollRect::OnBeginDrag(PointerEvent& event) {
  RectTransform* content = content_.Get();
  if (content == nullptr || !IsActiveAndEnabled()) return;
  UpdateBounds();
  if (!ViewRect()->ScreenPointToLocal(event.position, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEvent& event) {
  RectTransform* content = content_.Get();
  if (!dragging_ || content == nullptr || !IsActiveAndEnabled()) return;
  Vector2 cursor{};
  if (!ViewRect()->ScreenPointToLocal(event.position, cursor)) return;
  UpdateBounds();
  // Counted from the start of the drag, not from the last event, so overshoot is not lost and
  // pulling back retraces it.
  Vector2 position = contentStart_ + (cursor - pointerStart_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position = position + offset;
  if (movementType_ == MovementType::Elastic) {
    // The offset has already put the content on the edge; this lets part of the overshoot show.
    // Dragged 100 past the edge of a view 200 wide, it shows about 43.
    if (offset.x != 0.0f) position.x -= RubberBand(offset.x, viewBounds_.width);
    if (offset.y != 0.0f) position.y -= RubberBand(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

// The measured velocity is kept, so LateUpdate can carry on from it.
void ScrollRect::OnEndDrag(PointerEvent& /*event*/) { dragging_ = false; }

}  // namespace Engine
