/*
 * Finds the box collider that a ray or a world point meets first. Colliders sit in one
 * process-wide list, entered through Register and left through Unregister; both queries scan it,
 * drop what Selectable refuses and let ContainsPoint decide on the exact spot. Consider keeps the
 * best match so far by a numeric key, distance for a ray and z for a point, and settles equal keys
 * by drawing order.
 */
#include "Engine/Input/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"

namespace Engine {

namespace {

// The pointers are not owned: a collider has to be unregistered before it is destroyed, or the
// next query reads freed memory.
std::vector<BoxCollider*>& Colliders() {
  static std::vector<BoxCollider*> colliders;
  return colliders;
}

bool Selectable(const BoxCollider& c, int layerMask) {
  if (!c.Enabled() || !c.gameObject().activeInHierarchy()) return false;
  const int layer = c.gameObject().layer();
  // Shifting a 32-bit value by a layer outside 0 to 31 would be undefined, so such a layer matches
  // no mask, not even AllLayers. Mask 5 (binary 101) selects layers 0 and 2.
  if (layer < 0 || layer > 31) return false;
  return ((static_cast<unsigned>(layerMask) >> static_cast<unsigned>(layer)) & 1u) != 0;
}

std::size_t Depth(const Transform* t) {
  std::size_t depth = 0;
  for (const Transform* p = t->parent(); p != nullptr; p = p->parent()) ++depth;
  return depth;
}

// Scenes later in the load order draw over earlier ones; objects kept across loads over all.
std::size_t SceneRank(const Scene& scene) {
  const Runtime* runtime = Runtime::TryCurrent();
  if (runtime == nullptr) return 0;
  const auto& scenes = runtime->loadedScenes();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i].get() == &scene) return i;
  }
  return scenes.size();
}

// Whether `a` comes after `b` in depth-first hierarchy order, so that it is drawn over it.
bool IsAfterInHierarchy(const GameObject& a, const GameObject& b) {
  const Transform* ta = &a.transform();
  const Transform* tb = &b.transform();
  std::size_t da = Depth(ta);
  std::size_t db = Depth(tb);
  // A child comes after its ancestors.
  for (; da > db; --da) {
    ta = ta->parent();
    if (ta == tb) return true;
  }
  for (; db > da; --db) {
    tb = tb->parent();
    if (tb == ta) return false;
  }
  // Both sit at the same depth here, so climbing in step ends at siblings, or at roots, whose
  // parents are both null.
  while (ta->parent() != tb->parent()) {
    ta = ta->parent();
    tb = tb->parent();
  }
  if (ta == tb) return false;
  if (ta->parent() == nullptr && &ta->gameObject().scene() != &tb->gameObject().scene()) {
    return SceneRank(ta->gameObject().scene()) > SceneRank(tb->gameObject().scene());
  }
  return ta->GetSiblingIndex() > tb->GetSiblingIndex();
}

struct Candidate {
  BoxCollider* collider = nullptr;
  double key = 0.0;
  Vector3 point;
};

void Consider(Candidate& best, BoxCollider& c, double key, Vector3 point) {
  // Without the tie-break the winner among equal keys would depend on registration order.
  const bool better = best.collider == nullptr || key < best.key ||
                      (key == best.key && IsAfterInHierarchy(c.gameObject(), best.collider->gameObject()));
  if (better) best = {&c, key, point};
}

}  // namespace

void Physics::Register(BoxCollider& collider) { Colliders().push_back(&collider); }

void Physics::Unregister(BoxCollider& collider) { std::erase(Colliders(), &collider); }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  const double dx = ray.direction.x;
  const double dy = ray.direction.y;
  const double dz = ray.direction.z;
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Every box lies in a plane of constant z, so a ray that never changes z meets none.
  if (length == 0.0 || dz == 0.0 || std::isnan(maxDistance)) return false;
  Candidate best;
  for (BoxCollider* c : Colliders()) {
    if (!Selectable(*c, layerMask)) continue;
    const double planeZ = c->transform().position().z;
    // With origin z -10, direction (0, 0, 2) and a box at z 0 this gives 10 / 2 * 2 = 10, whatever
    // the direction's length.
    const double t = (planeZ - ray.origin.z) / dz * length;  // world units along the ray
    // A negative t lies behind the origin. A NaN maxDistance was refused above because `t > NaN`
    // is false and would let any distance through.
    if (t < 0.0 || t > maxDistance) continue;
    const Vector3 point{static_cast<float>(ray.origin.x + dx / length * t),
                        static_cast<float>(ray.origin.y + dy / length * t), static_cast<float>(planeZ)};
    if (c->ContainsPoint(point)) Consider(best, *c, t, point);
  }
  if (best.collider == nullptr) return false;
  hit.collider = best.collider;
  hit.point = best.point;
  hit.distance = static_cast<float>(best.key);
  return true;
}

BoxCollider* Physics::OverlapPoint(Vector2 point, int layerMask) {
  Candidate best;
  for (BoxCollider* c : Colliders()) {
    if (!Selectable(*c, layerMask)) continue;
    const float z = c->transform().position().z;
    const Vector3 world{point.x, point.y, z};
    if (c->ContainsPoint(world)) Consider(best, *c, z, world);
  }
  return best.collider;
}

}  // namespace Engine
