/*
 * Places objects in a tree and converts between local and world space. Only local values are
 * stored; world values are composed from the parent chain on every query, so moving a parent needs
 * no update of its children. Rotation is composed about z only. The tree links live in GameObject:
 * a parent owns its children, a scene owns its roots, and reparenting moves that ownership before
 * placement and active state are brought up to date.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

namespace Engine {

namespace {
// Positive angles turn x towards y: (1, 0) by 90 degrees becomes about (0, 1). Zero returns early,
// so unrotated points keep their exact values.
Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// A zero scale has no inverse; giving 0 keeps infinities and NaNs out of the stored local values.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// A transform's world position, scale and rotation about z, composed from the root down in one
// pass (asking each parent for its position, scale and rotation apart walks the chain once per
// level). The arithmetic is the same, step for step.
struct WorldPlacement {
  Vector3 position;
  Vector3 scale;
  float rotation;
};

// The local offset is scaled, then rotated, then moved by the parent's placement. With a parent at
// (10, 0), scale 2 and rotation 90, a child at local (1, 0) becomes (2, 0), then (0, 2), and ends
// at (10, 2).
WorldPlacement PlacementOf(const Transform& t) {
  const Transform* p = t.parent();
  if (p == nullptr) return {t.localPosition(), t.localScale(), t.localEulerAngles().z};
  const WorldPlacement above = PlacementOf(*p);
  return {above.position + RotateZ(Vector3::Scale(t.localPosition(), above.scale), above.rotation),
          Vector3::Scale(above.scale, t.localScale()), above.rotation + t.localEulerAngles().z};
}
}  // namespace

// The list that owns the object, chosen by its current parent_ and scene_; fetch it before
// changing either.
std::vector<std::unique_ptr<GameObject>>& Transform::SiblingsOf(GameObject& object) {
  return object.parent_ != nullptr ? object.parent_->children_ : object.scene_->roots_;
}

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent_;
  return p != nullptr ? &p->transform() : nullptr;
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p != nullptr ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

float Transform::worldRotationZ() const {
  const Transform* p = parent();
  return p != nullptr ? p->worldRotationZ() + localEuler_.z : localEuler_.z;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const WorldPlacement world = PlacementOf(*this);
  return world.position + RotateZ(Vector3::Scale(local, world.scale), world.rotation);
}

// Undoes TransformPoint in reverse order: move, rotate, scale. On an axis with zero world scale
// the result is 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const WorldPlacement placement = PlacementOf(*this);
  const Vector3 unrotated = RotateZ(world - placement.position, -placement.rotation);
  const Vector3 scale = placement.scale;
  return {SafeDivide(unrotated.x, scale.x), SafeDivide(unrotated.y, scale.y), SafeDivide(unrotated.z, scale.z)};
}

Vector3 Transform::position() const { return PlacementOf(*this).position; }

// The position is stored in the parent's space, so the parent's inverse is applied and this
// object's own rotation and scale play no part.
void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  localPosition_ = p != nullptr ? p->InverseTransformPoint(world) : world;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& self = gameObject();
  if (newParent == parent()) return;
  // Walking up from the new parent finds this transform if the move would close a loop, which
  // would make every later walk to the root endless. A null parent skips the check.
  for (const Transform* t = newParent; t != nullptr; t = t->parent()) {
    if (t == this) {
      Log::Error("Cannot make '" + self.Name() + "' a child of itself or of one of its children.");
      return;
    }
  }
  // Read before unlinking, because these values depend on the old parent chain.
  const Vector3 world = position();
  const float worldRotation = worldRotationZ();
  const Vector3 worldScale = lossyScale();

  auto& from = SiblingsOf(self);
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &self; });
  // Holds ownership while the object is in neither list; erasing the slot without this move would
  // destroy the object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);

  if (newParent != nullptr) {
    GameObject& parentObject = newParent->gameObject();
    self.parent_ = &parentObject;
    parentObject.children_.push_back(std::move(owned));
    // Every descendant carries its own scene_, so the whole subtree is rewritten; a stale one
    // would later send a detached object to the old scene's roots.
    if (&parentObject.scene() != self.scene_) {
      // The subtree moves to its new parent's scene.
      std::vector<GameObject*> stack{&self};
      while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = &parentObject.scene();
        for (auto& c : g->children_) stack.push_back(c.get());
      }
    }
  } else {
    self.parent_ = nullptr;
    self.scene_->roots_.push_back(std::move(owned));
  }
  GameObject::StructureChanged();

  if (worldPositionStays) {
    // Adds the difference between the old and new world angle. With local and world both 90, a new
    // parent at 30 gives a world angle of 120, so the local angle drops to 60.
    localEuler_.z += worldRotation - worldRotationZ();
    const Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3::One();
    // Dividing by the parent's scale restores the old one: world scale 2 under a parent of scale 4
    // gives local 0.5.
    localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)};
    SetPosition(world);
  }

  // Activation is handled last, so the runtime sees the final links and placement, and it is told
  // only if the state really changed.
  const bool before = self.activeInHierarchy_;
  self.RefreshActiveInHierarchy(self.parent_ == nullptr || self.parent_->activeInHierarchy_);
  if (before != self.activeInHierarchy_) {
    if (self.activeInHierarchy_) {
      Runtime::Current().OnHierarchyActivated(self);
    } else {
      Runtime::Current().OnHierarchyDeactivated(self);
    }
  }
}

std::size_t Transform::childCount() const { return gameObject().children_.size(); }

Transform& Transform::GetChild(std::size_t index) const {
  const auto& children = gameObject().children_;
  if (index >= children.size()) throw std::out_of_range("Transform child index out of range");
  return children[index]->transform();
}

std::size_t Transform::GetSiblingIndex() const {
  GameObject& self = gameObject();
  const auto& siblings = SiblingsOf(self);
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == &self) return i;
  }
  return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
  GameObject& self = gameObject();
  auto& siblings = SiblingsOf(self);
  const std::size_t current = GetSiblingIndex();
  // Past-the-end requests are clamped to the last place. The list contains this object, so its
  // size is at least 1 and the subtraction cannot wrap.
  const std::size_t target = std::min(index, siblings.size() - 1);
  if (current == target) return;
  std::unique_ptr<GameObject> owned = std::move(siblings[current]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
  // The target is the index after removal: moving A from 0 to 2 in A B C D leaves B C D, then
  // gives B C A D.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(target), std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(SiblingsOf(gameObject()).size() - 1); }

// Descends one path segment at a time through direct children, inactive ones included, taking the
// first with a matching name. "Arm/Hand" looks for Arm here, then Hand under it; a missing segment
// gives null.
Transform* Transform::Find(const std::string& path) const {
  const Transform* current = this;
  std::size_t start = 0;
  // Allowing start to equal the size means a trailing slash looks up one more, empty name.
  while (current != nullptr && start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (const auto& child : current->gameObject().children_) {
      if (child->Name() == name) {
        next = &child->transform();
        break;
      }
    }
    current = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(current);
}

Transform& Transform::root() const {
  const Transform* t = this;
  while (t->parent() != nullptr) t = t->parent();
  return const_cast<Transform&>(*t);
}

}  // namespace Engine
