#pragma once
// Procedural geometry: vertices with optional UVs and colours, and triangles as index triples.
// Setters copy into the mesh's own storage, so refilling a mesh of the same size every frame
// does not allocate.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Bounds.h"

namespace Engine {

class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  /// Replaces the vertices and recalculates the bounds. Triangles that would point past the new
  /// vertices are dropped, like every per-vertex list whose length no longer matches.
  void SetVertices(std::span<const Vector3> vertices);
  const std::vector<Vector2>& uv() const { return uv_; }
  /// Throws std::invalid_argument unless there is one UV per vertex (or none).
  void SetUV(std::span<const Vector2> uv);
  const std::vector<Color>& colors() const { return colors_; }
  /// Throws std::invalid_argument unless there is one colour per vertex (or none).
  void SetColors(std::span<const Color> colors);
  const std::vector<int>& triangles() const { return triangles_; }
  /// Throws std::invalid_argument unless the count is a multiple of three and every index names
  /// a vertex; the mesh is unchanged then.
  void SetTriangles(std::span<const int> triangles);

  /// The box around the vertices, in the mesh's own units.
  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  /// Removes every vertex, list and triangle.
  void Clear();

 private:
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<int> triangles_;
  Bounds bounds_;
};

}  // namespace Engine
