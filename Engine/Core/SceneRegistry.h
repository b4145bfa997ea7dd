#pragma once
// Registered scene builders, by build index (internal to the engine).
#include <string>

#include "Engine/Core/SceneManager.h"

namespace Engine::SceneRegistry {

struct Entry {
  int buildIndex;
  std::string path;
  std::string name;
  SceneManager::Builder builder;
};

const Entry* Find(int buildIndex);
/// By scene name (last path segment without extension) or full path.
const Entry* Find(const std::string& nameOrPath);

}  // namespace Engine::SceneRegistry
