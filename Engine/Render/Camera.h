#pragma once
// An orthographic camera looking along +z from its object's world position. The screen is in
// pixels with the origin at the bottom-left; a screen point's z is the distance in front of the
// camera. The aspect follows the screen.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Input/Ray.h"

namespace Engine {

class Camera final : public Component {
 public:
  Camera();
  ~Camera() override;

  /// The first enabled camera on an active object, in creation order; null when there is none.
  static Camera* main();
  /// Every camera that exists, in creation order.
  static const std::vector<Camera*>& All();

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  /// Half the visible height in world units; values that are not positive are ignored.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  /// Screen width over height (1 while the screen has no height).
  float aspect() const;
  /// Distance in front of the camera where rays through the screen begin.
  float nearPlane() const { return nearPlane_; }
  void SetNearPlane(float distance) { nearPlane_ = distance; }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// The world point under a screen point, `screen.z` world units in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// A ray from the near plane straight into the scene through a screen point.
  Ray ScreenPointToRay(Vector3 screen) const;
  /// The part of the x-y plane the camera shows, in world units.
  Rect ViewRect() const;

 private:
  float orthographicSize_ = 5.0f;
  float nearPlane_ = 0.3f;
  bool enabled_ = true;
};

}  // namespace Engine
