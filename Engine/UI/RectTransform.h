#pragma once
// The layout rectangle of an interface element, a component beside the object's Transform.
//
// The rectangle is placed relative to the parent's rectangle: the anchors are shares of the
// parent's size, the pivot is the element's own origin as a share of its size, and
// anchoredPosition is the pivot's offset from the anchor point (the anchors blended by the
// pivot). sizeDelta is how much bigger than the anchored span the element is.
//
// The computed rect and the Transform's local x and y are cached and recomputed only when a
// setting, the parent's rect, the parent itself or the Transform's position changed. Moving the
// Transform directly (or reparenting it) is taken as a new anchoredPosition. A root screen-space
// canvas drives its own rectangle: the whole screen, scaled by its scale factor.
#include <array>
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"

namespace Engine {

class GameObject;
class Canvas;
class Transform;

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  /// The object's rectangle, added when it has none.
  static RectTransform& Of(GameObject& object);
  /// Only the children of its object look a rectangle up, as their parent's.
  bool ChangesHierarchyLookups(const GameObject& owner) const override;
  /// The rectangle of the object's parent, or null.
  RectTransform* parentRect() const;

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  /// Both anchors in one layout pass (a slider's fill moves them every frame).
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  /// anchoredPosition with the Transform's local z.
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);

  /// Lower-left corner's offset from the lower-left anchor.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 value);
  /// Upper-right corner's offset from the upper-right anchor.
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 value);
  /// Resizes along one axis keeping the anchors and the pivot's place.
  void SetSize(Axis axis, float size);
  /// Anchors, then both corner offsets: the usual way a layout places a child.
  RectTransform& Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin = {}, Vector2 offsetMax = {});

  /// The rectangle in local units, relative to the pivot.
  Rect rect() const;
  /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  /// A world point in this rectangle's local units (relative to the pivot).
  Vector2 WorldToLocal(Vector3 world) const;
  bool ContainsWorldPoint(Vector3 world) const;
  /// A screen point in local units, seen through the canvas above; false when that canvas
  /// cannot see the screen (none, or a world-space canvas without a camera).
  bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
  /// The screen point of a local point; false as above.
  bool LocalPointToScreen(Vector2 local, Vector2& screen) const;
  bool ContainsScreenPoint(Vector2 screen) const;

  /// Changes whenever the computed rect changes, so dependents can tell when to lay out again.
  std::uint64_t layoutRevision() const;
  /// Brings the cached layout up to date now (it is also brought up to date on every read).
  void UpdateLayout() const { EnsureLayout(); }

 private:
  /// Scaled to zero on an axis, so it covers no area.
  bool IsCollapsed() const;

  void RefreshLookups() const;
  void EnsureLayout() const;
  void ComputeLayout(Transform& t, Vector3 local, bool moved) const;
  // Takes a new rectangle's revision when it differs from the cached one.
  void Computed(const Rect& computed) const;
  bool StampIsCurrent() const;
  void Stamp() const;
  // Applies a change made by a setter: the cached layout is recomputed from the new settings.
  void Invalidate() { dirty_ = true; }
  bool DrivenCanvas(const Canvas*& canvas) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100.0f, 100.0f};

  // Cache of the last layout.
  mutable Rect rect_{};
  mutable Vector2 anchorPoint_{};
  mutable Vector2 writtenPosition_{};
  mutable std::uint64_t revision_ = 0;
  mutable std::uint64_t parentRevision_ = 0;
  mutable Vector2 drivenScreen_{};
  mutable float drivenScale_ = 0.0f;
  // The parent's rectangle and this object's canvas, looked up again when the hierarchy changes.
  mutable std::uint64_t lookupRevision_ = 0;
  mutable RectTransform* cachedParentRect_ = nullptr;
  mutable const Canvas* cachedCanvas_ = nullptr;
  mutable bool valid_ = false;
  mutable bool dirty_ = true;
  // What the last pass saw: the layout and hierarchy revisions and the screen.
  mutable std::uint64_t stampLayout_ = 0;
  mutable std::uint64_t stampStructure_ = 0;
  mutable int stampScreenWidth_ = 0;
  mutable int stampScreenHeight_ = 0;
};

}  // namespace Engine
