#pragma once
#include <mutex>

#include "Engine/Core/Ref.h"
#include "Framework/Package/Pattern/SceneInstance.h"

namespace Halvex::Framework::Pattern {

/// A scene component with one instance: the live one held, else one found in the loaded
/// scenes, else a new object named after T's full type name and kept across scene loads.
template <class T>
class PersistentSingletonBehaviour : public Engine::Behaviour {
 public:
  static T& Instance() {
    // Recursive: T's own wake step may read Instance while it is being created.
    std::lock_guard<std::recursive_mutex> lock(padlock_);
    return FindOrCreateInstance(instance_, true);
  }

 protected:
  PersistentSingletonBehaviour() = default;

 private:
  inline static Engine::Ref<T> instance_;
  inline static std::recursive_mutex padlock_;
};

}  // namespace Halvex::Framework::Pattern
