#pragma once
// Base of every game manager: one per scene, found by type on first use and cached until its
// object is destroyed, so managers need no registration step.
#include <algorithm>
#include <mutex>
#include <vector>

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
    if (runtime == nullptr) return nullptr;
    // A search finds only a manager on an active object; while no manager of this type is on
    // one (a popup kept inactive, asked for on every collected rent), there is nothing to search.
    const bool anyActive = std::any_of(_all.begin(), _all.end(), [](const Singleton* each) {
      return each->attached() && each->gameObject().activeInHierarchy();
    });
    if (!anyActive) return nullptr;
    _instance = runtime->FindObjectOfType<T>();
    return _instance.Get();
  }

  virtual void Init() {}

 protected:
  Singleton() {
    std::lock_guard<std::mutex> guard(_lock);
    _all.push_back(this);
  }
  ~Singleton() override {
    std::lock_guard<std::mutex> guard(_lock);
    std::erase(_all, this);
  }

 private:
  inline static std::mutex _lock;
  inline static Engine::Ref<T> _instance;
  // Every manager of this type that exists, in or out of a scene.
  inline static std::vector<const Singleton*> _all;
};

}  // namespace Halvex::Vadozu::Pyrel::Template
