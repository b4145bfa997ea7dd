#pragma once
#include "Engine/Render/Renderer.h"

namespace Engine {

/// Draws the mesh of the MeshFilter on the same object with its material.
class MeshRenderer final : public Renderer {
 public:
  /// The mesh's bounds after the object's transform (a point at the object without a mesh).
  Bounds bounds() const override;
};

}  // namespace Engine
