#pragma once
#include "Engine/Core/Ref.h"
#include "Framework/Package/Pattern/SceneInstance.h"

namespace Halvex::Framework::Pattern {

/// Like PersistentSingletonBehaviour, without the lock and without surviving scene loads.
template <class T>
class SingletonBehaviour : public Engine::Behaviour {
 public:
  static T& Instance() {
    return FindOrCreateInstance(instance_, false);
  }

 protected:
  SingletonBehaviour() = default;

 private:
  inline static Engine::Ref<T> instance_;
};

}  // namespace Halvex::Framework::Pattern
