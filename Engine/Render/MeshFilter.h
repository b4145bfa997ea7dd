#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Render/Mesh.h"

namespace Engine {

/// Holds the mesh its object's MeshRenderer draws; one mesh may serve several filters.
class MeshFilter final : public Component {
 public:
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace Engine
