#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Framework/Package/Pattern/TypeName.h"

namespace Halvex::Framework::Pattern {

/// The held live T, else the first T in the loaded scenes, else a new object named after T's
/// full type name (kept across scene loads when asked). What it returns is held.
template <class T>
T& FindOrCreateInstance(Engine::Ref<T>& held, bool keepAcrossLoads) {
  if (T* live = held.Get()) return *live;
  if (T* found = Engine::FindObjectOfType<T>()) {
    held = found;
    return *found;
  }
  Engine::GameObject& object = Engine::GameObject::Create(FullTypeName<T>());
  T& created = object.template AddComponent<T>();
  held = &created;
  if (keepAcrossLoads) Engine::Object::DontDestroyOnLoad(object);
  return created;
}

}  // namespace Halvex::Framework::Pattern
