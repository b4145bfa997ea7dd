#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

/// A rectangle in its object's plane that taps and ray casts can hit. It lies on its object's
/// layer and follows the object's position, scale and rotation.
class BoxCollider final : public Component {
 public:
  BoxCollider();
  ~BoxCollider() override;

  /// Width and height in the object's local units.
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  /// Centre of the box from the object's origin, in local units.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  /// Whether the world point, seen along the z axis, falls inside the box (edges included).
  bool ContainsPoint(Vector3 world) const;

 private:
  Vector2 size_{1.0f, 1.0f};
  Vector2 offset_{};
  bool enabled_ = true;
};

}  // namespace Engine
