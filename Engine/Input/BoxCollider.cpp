#include "Engine/Input/BoxCollider.h"

#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Input/Physics.h"

namespace Engine {

BoxCollider::BoxCollider() { Physics::Register(*this); }

BoxCollider::~BoxCollider() { Physics::Unregister(*this); }

bool BoxCollider::ContainsPoint(Vector3 world) const {
  const Transform& t = transform();
  const Vector3 scale = t.lossyScale();
  // A box squashed flat on an axis has no area to hit.
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  world.z = t.position().z;
  const Vector3 local = t.InverseTransformPoint(world);
  return std::abs(local.x - offset_.x) <= std::abs(size_.x) * 0.5f &&
         std::abs(local.y - offset_.y) <= std::abs(size_.y) * 0.5f;
}

}  // namespace Engine
