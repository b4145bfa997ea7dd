#pragma once
// Position, rotation and scale relative to the parent, and the parent/child links in sibling
// order. Rotation is kept as Euler angles in degrees; world positions compose the parents'
// scale and rotation about the z axis (the scenes are 2D).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Transform final : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 lossyScale() const;
  /// World rotation about z, in degrees.
  float worldRotationZ() const;
  /// World Euler angles: the local x and y tilt with the composed rotation about z.
  Vector3 eulerAngles() const { return {localEuler_.x, localEuler_.y, worldRotationZ()}; }
  void SetEulerAngles(Vector3 world) {
    const Transform* p = parent();
    localEuler_ = {world.x, world.y, p != nullptr ? world.z - p->worldRotationZ() : world.z};
  }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const;
  /// Moves under `parent` (null: to the root of its scene), as the last sibling. With
  /// worldPositionStays the world position is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const;
  Transform& GetChild(std::size_t index) const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// The direct or deeper child at a '/'-separated path of names, or null.
  Transform* Find(const std::string& path) const;
  Transform& root() const;

 private:
  friend class Runtime;
  static std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& object);

  Vector3 localPosition_{};
  Vector3 localScale_ = Vector3::One();
  Vector3 localEuler_{};
};

}  // namespace Engine
