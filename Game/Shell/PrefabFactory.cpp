#include "Game/Shell/PrefabFactory.h"

#include "Engine/Core/Log.h"

namespace Halvex::Vadozu::Pyrel::Shell {

Engine::GameObject* PrefabFactory::GetClone(const std::string& path, Engine::Transform* parent) {
  auto it = CACHE.find(path);
  if (it == CACHE.end()) {
    const Engine::ObjectTemplate* found = Engine::ObjectTemplate::Find(path);
    if (found == nullptr) {
      // A miss is not cached: the path may still be registered later.
      Engine::Log::Error("PrefabFactory: no object template at \"" + path + "\"; nothing cloned");
      return nullptr;
    }
    // A copy, so the clone's template outlives any later change to the registry.
    it = CACHE.emplace(path, *found).first;
  }
  Engine::GameObject& clone = it->second.Instantiate(nullptr);
  if (parent != nullptr) clone.transform().SetParent(parent, false);
  return &clone;
}

void PrefabFactory::ReportMissingComponent(const std::string& path, const std::string& typeName) {
  Engine::Log::Error("PrefabFactory: the template at \"" + path + "\" has no " + typeName + " component");
}

}  // namespace Halvex::Vadozu::Pyrel::Shell
