/*
 * Answers what scale, sorting order and coordinate mapping apply to a canvas, given the canvases
 * above it. Nearly every query climbs through ParentCanvas, which caches its result per canvas
 * against the hierarchy revision. Scale and point conversion are then settled by the root canvas,
 * while sorting order stops at the first canvas that uses its own. Changes to render mode or scale
 * bump the layout revision.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/LayoutRevision.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

const Canvas* Canvas::ParentCanvas(const Canvas& canvas) {
  // The walk up is kept until an object gains or loses a parent, or a canvas comes or goes.
  if (canvas.parentRevision_ == GameObject::hierarchyRevision()) return canvas.parentCanvas_;
  // Cleared before the walk so that finding no canvas above is also a cached answer.
  canvas.parentCanvas_ = nullptr;
  for (const Transform* t = canvas.transform().parent(); t != nullptr; t = t->parent()) {
    // Starts above the canvas's own object and takes disabled canvases too, so switching one off
    // does not change the nesting.
    if (const auto* found = t->gameObject().GetComponent<Canvas>()) {
      canvas.parentCanvas_ = found;
      break;
    }
  }
  canvas.parentRevision_ = GameObject::hierarchyRevision();
  return canvas.parentCanvas_;
}

Canvas::Canvas() { Registry().push_back(this); }

Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == renderMode_) return;
  renderMode_ = mode;
  LayoutRevision::Bump();
}

void Canvas::SetScaleFactor(float factor) {
  if (factor <= 0.0f || factor == scaleFactor_) return;
  scaleFactor_ = factor;
  LayoutRevision::Bump();
}

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  if (&root != this) return root.scaleFactor();
  // Checked before the scaler, so a world-space root stays at 1 even with an enabled scaler.
  if (renderMode_ == RenderMode::WorldSpace) return 1.0f;
  if (const auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->Enabled()) {
    return scaler->ComputeScaleFactor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  }
  return scaleFactor_;
}

float Canvas::referencePixelsPerUnit() const {
  const Canvas& root = rootCanvas();
  if (const auto* scaler = root.GetComponent<CanvasScaler>(); scaler != nullptr && scaler->Enabled()) {
    return scaler->referencePixelsPerUnit();
  }
  return 100.0f;
}

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  while (const Canvas* parent = ParentCanvas(*root)) root = parent;
  return *root;
}

int Canvas::effectiveSortingOrder() const {
  const Canvas* parent = ParentCanvas(*this);
  if (parent == nullptr || useOwnSortingOrder_) return sortingOrder_;
  // With a root at 5 and a nested canvas using its own 9, a plain canvas inside the nested one
  // draws at 9, not 5.
  return parent->effectiveSortingOrder();
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

const Camera* Canvas::ViewCamera() const {
  // A disabled camera is passed over for the main one, which may be null; callers check.
  if (const Camera* camera = camera_.Get(); camera != nullptr && camera->Enabled()) return camera;
  return Camera::main();
}

bool Canvas::ScreenToWorldPoint(Vector2 screen, Vector3& world) const {
  const Canvas& root = rootCanvas();
  if (&root != this) return root.ScreenToWorldPoint(screen, world);
  if (renderMode_ == RenderMode::ScreenSpaceOverlay) {
    world = {screen.x, screen.y, transform().position().z};
    return true;
  }
  const Camera* camera = ViewCamera();
  if (camera == nullptr) return false;
  const float planeZ = transform().position().z;
  // The third component is the depth from the camera to the canvas plane along z: a camera at z
  // -10 and a plane at z 0 give 10. When no camera exists, the function returns earlier and leaves
  // the output untouched.
  world = camera->ScreenToWorldPoint({screen.x, screen.y, planeZ - camera->transform().position().z});
  return true;
}

bool Canvas::WorldToScreenPoint(Vector3 world, Vector2& screen) const {
  const Canvas& root = rootCanvas();
  if (&root != this) return root.WorldToScreenPoint(world, screen);
  if (renderMode_ == RenderMode::ScreenSpaceOverlay) {
    screen = {world.x, world.y};
    return true;
  }
  const Camera* camera = ViewCamera();
  if (camera == nullptr) return false;
  const Vector3 point = camera->WorldToScreenPoint(world);
  screen = {point.x, point.y};
  return true;
}

}  // namespace Engine
