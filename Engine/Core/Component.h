#pragma once
#include <string>

#include "Engine/Core/Object.h"

namespace Engine {

class GameObject;
class Transform;

/// A part of a game object. Created only through GameObject::AddComponent.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  template <class T>
  T* GetComponent() const;

 protected:
  Component() : Object("") {}

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace Engine
