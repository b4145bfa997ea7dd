#pragma once
// The root of a tree of interface elements, or a nested canvas inside one. A screen-space canvas
// covers the screen, its world units are screen pixels; a world-space canvas is a flat object in
// the world, hit through its camera. Canvases draw in sorting order (overlays above the world);
// a nested canvas shares its root's order unless it overrides it. Switching the component off
// hides its whole subtree from drawing and from the pointer.
#include <cstdint>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/RenderMode.h"

namespace Engine {

class RectTransform;

class Canvas final : public Behaviour {
 public:
  Canvas();
  ~Canvas() override;
  /// Its object's rectangle and every canvas below look canvases up.
  bool ChangesHierarchyLookups(const GameObject&) const override { return true; }

  /// Every canvas that exists, in creation order.
  static const std::vector<Canvas*>& All();

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  /// Draw order among canvases: higher draws later, on top.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  /// A nested canvas with this set draws at its own sorting order instead of its root's.
  bool useOwnSortingOrder() const { return useOwnSortingOrder_; }
  void SetUseOwnSortingOrder(bool value) { useOwnSortingOrder_ = value; }
  /// The camera a world-space canvas is seen through; none uses the main camera.
  Ref<Camera> camera() const { return camera_; }
  void SetCamera(Ref<Camera> camera) { camera_ = camera; }

  /// Screen pixels per canvas unit of a root screen-space canvas: its scaler's when it has an
  /// enabled one, else the value set here. Nested canvases use their root's.
  float scaleFactor() const;
  void SetScaleFactor(float factor);
  /// Sprite pixels per canvas unit at native size: the scaler's, 100 without one.
  float referencePixelsPerUnit() const;

  /// No canvas on any object above this one.
  bool isRootCanvas() const;
  const Canvas& rootCanvas() const;
  /// The sorting order this canvas draws at: its own when root or using its own, else its parent canvas's.
  int effectiveSortingOrder() const;
  RectTransform& rectTransform() const;

  /// The world point in this (root) canvas's plane under a screen point; false when a
  /// world-space canvas has no camera to see it through.
  bool ScreenToWorldPoint(Vector2 screen, Vector3& world) const;
  /// The screen point of a world point of this canvas; false as above.
  bool WorldToScreenPoint(Vector3 world, Vector2& screen) const;

 private:
  const Camera* ViewCamera() const;
  static const Canvas* ParentCanvas(const Canvas& canvas);

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool useOwnSortingOrder_ = false;
  float scaleFactor_ = 1.0f;
  Ref<Camera> camera_;
  mutable const Canvas* parentCanvas_ = nullptr;
  mutable std::uint64_t parentRevision_ = 0;
};

}  // namespace Engine
