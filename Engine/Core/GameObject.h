#pragma once
#include <cstdint>
// A node of the scene tree: a name, an active flag, a layer, a Transform, components, and the
// children it owns in sibling order.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"

namespace Engine {

class Scene;
class Behaviour;
class ObjectTemplate;

class GameObject final : public Object {
 public:
  /// Creates an active object under `parent`, or at the root of the active scene.
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  /// Changes whenever an object gains or loses a component or a parent, so lookups along the
  /// hierarchy can be kept while it stays the same.
  static std::uint64_t structureRevision() { return structureRevision_; }
  /// Changes whenever an object gains or loses a parent, loses a component, or gains one that
  /// changes lookups already made (a canvas, or a rectangle on an object with children): what the
  /// layout's lookups depend on. A new object or another new component changes none of them.
  static std::uint64_t hierarchyRevision() { return hierarchyRevision_; }

  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  Scene& scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->typeId_ = ComponentTypeId<T>();
    component->behaviourKind_ = std::is_base_of_v<Behaviour, T> ? 2 : 1;
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
  }
  /// Depth first from this object, in sibling order; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* go = this; go != nullptr; go = go->parent_) {
      if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// The template this object was built from, if any.
  const ObjectTemplate* sourceTemplate() const { return template_; }

 private:
  static void StructureChanged() {
    ++structureRevision_;
    ++hierarchyRevision_;
  }
  /// An object or component was added where it changes no existing lookup along the hierarchy.
  static void ObjectAdded() { ++structureRevision_; }
  inline static std::uint64_t structureRevision_ = 1;
  inline static std::uint64_t hierarchyRevision_ = 1;

  friend class Transform;
  friend class Scene;
  friend class Runtime;
  friend class ObjectTemplate;

  GameObject(std::string name, Scene& scene);

  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
  }

  Scene* scene_;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  int layer_ = 0;
  const ObjectTemplate* template_ = nullptr;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace Engine
