#pragma once
// Ray casts against the box colliders of the scene. A collider takes part while it is enabled
// and its object is active in the hierarchy; a layer mask selects objects by `1 << layer`.
// Among colliders at the same distance the one later in the hierarchy (drawn on top) wins.
#include <limits>

#include "Engine/Core/Math.h"
#include "Engine/Input/BoxCollider.h"
#include "Engine/Input/Ray.h"
#include "Engine/Input/RaycastHit.h"

namespace Engine {

class Physics {
 public:
  static constexpr int AllLayers = ~0;

  /// The nearest collider the ray crosses within maxDistance; false, with `hit` untouched,
  /// when there is none.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                      int layerMask = AllLayers);
  /// The collider under a world point as seen along +z (the smallest z first), or null.
  static BoxCollider* OverlapPoint(Vector2 point, int layerMask = AllLayers);

 private:
  friend class BoxCollider;
  static void Register(BoxCollider& collider);
  static void Unregister(BoxCollider& collider);
};

}  // namespace Engine
