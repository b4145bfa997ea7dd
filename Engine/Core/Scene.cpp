/*
 * Builds a scene and lists its roots as non-owning pointers.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

Scene::Scene(std::string name, std::string path, int buildIndex)
    : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}

// Defined here because destroying roots_ needs the complete GameObject type, which the header only
// forward-declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& root : roots_) out.push_back(root.get());
  return out;
}

}  // namespace Engine
