#pragma once
// A viewport onto larger content that the pointer drags. After a drag the content glides on
// with its velocity, slowed by decelerationRate (the share of velocity left after a second).
// Past the content's edges it either springs back (Elastic, taking about `elasticity`
// seconds), stops at the edge (Clamped) or goes on (Unrestricted). Positions are in the
// viewport's units; the content must be a child of the viewport.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class ScrollRect final : public Behaviour,
                         public IDragCandidateHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content() const { return content_; }
  void SetContent(Ref<RectTransform> content) { content_ = content; }
  /// The visible area; none uses the scroll view's own rectangle.
  Ref<RectTransform> viewport() const { return viewport_; }
  void SetViewport(Ref<RectTransform> viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float seconds);
  bool inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  float decelerationRate() const { return decelerationRate_; }
  /// Clamped to 0..1.
  void SetDecelerationRate(float rate);

  /// Content units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  bool isDragging() const { return dragging_; }

  /// 0 at the left or bottom end of the content, 1 at the right or top end.
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  /// The normalized position, whenever the content moved or either rectangle changed.
  Event<Vector2>& onValueChanged() { return onValueChanged_; }

  void OnDragCandidate(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform* ViewRect() const;
  void UpdateBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  bool AxisEnabled(int axis) const { return axis == 0 ? horizontal_ : vertical_; }

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  Vector2 velocity_{};
  bool dragging_ = false;
  Vector2 pointerStart_{};
  Vector2 contentStart_{};

  // Bounds in the viewport's local units, refreshed before use.
  mutable Rect viewBounds_{};
  mutable Rect contentBounds_{};
  Rect previousView_{};
  Rect previousContent_{};
  Vector2 previousPosition_{};
  bool hasPrevious_ = false;
  Event<Vector2> onValueChanged_;
};

}  // namespace Engine
