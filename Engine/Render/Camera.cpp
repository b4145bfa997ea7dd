/*
 * Converts between world units and screen pixels for an orthographic view, and tracks the cameras
 * that exist. Constructors and destructors maintain one shared registry, which main() searches for
 * the first usable camera. The conversions derive one scale from the screen height and the
 * orthographic size, so they follow a resized screen without any update call.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"

namespace Engine {

namespace {
// A function-local static is created on first use, so the list exists before the first camera
// enters it.
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }

Camera::~Camera() {
  auto& cameras = Registry();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::main() {
  for (Camera* camera : Registry()) {
    if (camera->enabled_ && !camera->IsDestroying() && camera->gameObject().activeInHierarchy()) return camera;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::All() { return Registry(); }

void Camera::SetOrthographicSize(float size) {
  // The size stays above zero because WorldToScreenPoint divides by it; a NaN fails this
  // comparison too.
  if (size > 0.0f) orthographicSize_ = size;
}

namespace {
float ScreenWidth() { return static_cast<float>(std::max(Screen::Width(), 0)); }
float ScreenHeight() { return static_cast<float>(std::max(Screen::Height(), 0)); }
}  // namespace

float Camera::aspect() const {
  const float height = ScreenHeight();
  return height > 0.0f ? ScreenWidth() / height : 1.0f;
}

// The camera's position lands on the middle of the screen. With a 1920 x 1080 screen and size 5
// the scale is 1080 / 10 = 108 pixels per unit, so a point one unit to the right of the camera has
// x = 960 + 108 = 1068.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 eye = transform().position();
  const float height = ScreenHeight();
  // One world unit covers the same number of pixels on both axes.
  const float pixelsPerUnit = height > 0.0f ? height / (2.0f * orthographicSize_) : 0.0f;
  return {(world.x - eye.x) * pixelsPerUnit + ScreenWidth() * 0.5f,
          (world.y - eye.y) * pixelsPerUnit + height * 0.5f, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 eye = transform().position();
  const float height = ScreenHeight();
  // Without a screen height the scale is 0, so every screen point maps to the camera's own x and y
  // instead of dividing by zero.
  const float unitsPerPixel = height > 0.0f ? 2.0f * orthographicSize_ / height : 0.0f;
  return {eye.x + (screen.x - ScreenWidth() * 0.5f) * unitsPerPixel,
          eye.y + (screen.y - height * 0.5f) * unitsPerPixel, eye.z + screen.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return Ray{ScreenToWorldPoint({screen.x, screen.y, nearPlane_}), {0.0f, 0.0f, 1.0f}};
}

Rect Camera::ViewRect() const {
  const Vector3 eye = transform().position();
  const float halfHeight = orthographicSize_;
  const float halfWidth = orthographicSize_ * aspect();
  // The rectangle starts at its lower-left corner. On a 2000 x 1000 screen with size 5 it is 20
  // units wide and 10 high.
  return {eye.x - halfWidth, eye.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

}  // namespace Engine
