/*
 * Keeps per-vertex lists and triangle indices consistent with the vertex list. Vertices go in
 * first, because the other setters check their input against the current vertex count and throw on
 * a mismatch. Replacing the vertices then discards what no longer fits and refreshes the bounds.
 */
#include "Engine/Render/Mesh.h"

#include <stdexcept>

namespace Engine {

void Mesh::SetVertices(std::span<const Vector3> vertices) {
  vertices_.assign(vertices.begin(), vertices.end());
  if (uv_.size() != vertices_.size()) uv_.clear();
  if (colors_.size() != vertices_.size()) colors_.clear();
  // One index past the end drops the whole list: going from 4 vertices to 3 clears {0,1,2, 0,2,3}
  // because of the 3.
  for (int index : triangles_) {
    if (index >= static_cast<int>(vertices_.size())) {
      triangles_.clear();
      break;
    }
  }
  RecalculateBounds();
}

void Mesh::SetUV(std::span<const Vector2> uv) {
  if (!uv.empty() && uv.size() != vertices_.size()) {
    throw std::invalid_argument("Mesh '" + name_ + "': " + std::to_string(uv.size()) + " UVs for " +
                                std::to_string(vertices_.size()) + " vertices");
  }
  uv_.assign(uv.begin(), uv.end());
}

void Mesh::SetColors(std::span<const Color> colors) {
  if (!colors.empty() && colors.size() != vertices_.size()) {
    throw std::invalid_argument("Mesh '" + name_ + "': " + std::to_string(colors.size()) + " colours for " +
                                std::to_string(vertices_.size()) + " vertices");
  }
  colors_.assign(colors.begin(), colors.end());
}

void Mesh::SetTriangles(std::span<const int> triangles) {
  if (triangles.size() % 3 != 0) {
    throw std::invalid_argument("Mesh '" + name_ + "': " + std::to_string(triangles.size()) +
                                " triangle indices is not a multiple of three");
  }
  // Checking before assigning leaves the old triangles in place when this throws.
  for (int index : triangles) {
    if (index < 0 || index >= static_cast<int>(vertices_.size())) {
      throw std::invalid_argument("Mesh '" + name_ + "': triangle index " + std::to_string(index) +
                                  " outside the " + std::to_string(vertices_.size()) + " vertices");
    }
  }
  triangles_.assign(triangles.begin(), triangles.end());
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starts from a zero-size box at the first vertex; starting from the default box could stretch
  // the result to a place no vertex occupies.
  bounds_ = {vertices_.front(), {}};
  for (const Vector3& v : vertices_) bounds_.Include(v);
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  colors_.clear();
  triangles_.clear();
  bounds_ = {};
}

}  // namespace Engine
