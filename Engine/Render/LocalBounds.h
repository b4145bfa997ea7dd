#pragma once
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Bounds.h"

namespace Engine {

struct LocalBounds {
  /// The world box around a local box after the transform's position, scale and rotation.
  static Bounds ToWorld(const Transform& transform, Vector3 min, Vector3 max) {
    Bounds out{transform.TransformPoint(min), {}};
    for (int corner = 1; corner < 8; ++corner) {
      out.Include(transform.TransformPoint({(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                                                (corner & 4) ? max.z : min.z}));
    }
    return out;
  }
};

}  // namespace Engine
