#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Framework/Package/Pattern/TypeName.h"

namespace Halvex::Framework::Pattern {

/// Like PersistentSingletonBehaviour, without the lock and without surviving scene loads.
template <class T>
class SingletonBehaviour : public Engine::Behaviour {
 public:
  static T& Instance() {
    if (T* live = instance_.Get()) return *live;
    if (T* found = Engine::FindObjectOfType<T>()) {
      instance_ = found;
      return *found;
    }
    Engine::GameObject& object = Engine::GameObject::Create(FullTypeName<T>());
    T& created = object.template AddComponent<T>();
    instance_ = &created;
    return created;
  }

 protected:
  SingletonBehaviour() = default;

 private:
  inline static Engine::Ref<T> instance_;
};

}  // namespace Halvex::Framework::Pattern
