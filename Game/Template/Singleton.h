#pragma once
// Base of every game manager: one per scene, found by type on first use and cached until its
// object is destroyed, so managers need no registration step.
#include <mutex>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"

namespace Halvex::Vadozu::Pyrel::Template {

template <class T>
class Singleton : public Engine::Behaviour {
 public:
  /// The scene's T, or null (also when no engine runs); searched again on every call while
  /// none is cached.
  static T* instance() {
    std::lock_guard<std::mutex> guard(_lock);
    if (T* cached = _instance.Get()) return cached;
    const Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    _instance = runtime != nullptr ? runtime->FindObjectOfType<T>() : nullptr;
    return _instance.Get();
  }

  virtual void Init() {}

 private:
  inline static std::mutex _lock;
  inline static Engine::Ref<T> _instance;
};

}  // namespace Halvex::Vadozu::Pyrel::Template
