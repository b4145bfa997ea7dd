#pragma once
#include <cstdint>
#include <string>

#include "Engine/Core/ComponentType.h"
#include "Engine/Core/Object.h"

namespace Engine {

class Behaviour;
class GameObject;
class Transform;

/// A part of a game object. Created only through GameObject::AddComponent.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  /// False only while the component is being made, before AddComponent attached it.
  bool attached() const { return gameObject_ != nullptr; }
  Transform& transform() const;

  template <class T>
  T* GetComponent() const;

  /// Whether this component, added to `owner`, changes what lookups along the hierarchy found
  /// before (the layout's parent rectangles and canvases).
  virtual bool ChangesHierarchyLookups(const GameObject& owner) const {
    (void)owner;
    return false;
  }

 protected:
  Component() : Object("") {}

 private:
  friend class GameObject;
  template <class T>
  friend T* ComponentCast(Component* component);

  GameObject* gameObject_ = nullptr;
  std::uint32_t typeId_ = 0;  // ComponentTypeId of the concrete type; 0 when not known
  // Whether the concrete type is a Behaviour, the runtime's most frequent question: 0 not known,
  // 1 no, 2 yes.
  std::uint8_t behaviourKind_ = 0;
};

template <class T>
T* ComponentCast(Component* component) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return component;
  } else if constexpr (std::is_same_v<std::remove_cv_t<T>, Behaviour>) {
    if (component->behaviourKind_ == 0) return dynamic_cast<T*>(component);
    return component->behaviourKind_ == 2 ? static_cast<T*>(component) : nullptr;
  } else {
    constexpr bool derived = std::is_base_of_v<Component, T>;
    const std::uint32_t id = component->typeId_;
    if constexpr (derived) {
      if (id != 0 && id == ComponentTypeId<std::remove_cv_t<T>>()) return static_cast<T*>(component);
      if constexpr (std::is_final_v<T>) {
        if (id != 0) return nullptr;
      }
    }
    if (id == 0) return dynamic_cast<T*>(component);
    // Whether concrete type `id` is a T: 0 not yet asked, 1 no, 2 yes.
    static std::vector<std::uint8_t> known;
    if (id >= known.size()) known.resize(id + 1, 0);
    if (known[id] == 0) known[id] = dynamic_cast<T*>(component) != nullptr ? 2 : 1;
    if (known[id] == 1) return nullptr;
    if constexpr (derived) {
      return static_cast<T*>(component);
    } else {
      return dynamic_cast<T*>(component);  // an interface beside Component: the cast moves the pointer
    }
  }
}

}  // namespace Engine
