#pragma once
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/BoxCollider.h"

namespace Engine {

/// What a ray cast hit: the collider, where, and how far along the ray in world units.
struct RaycastHit {
  Ref<BoxCollider> collider;
  Vector3 point;
  float distance = 0.0f;
};

}  // namespace Engine
