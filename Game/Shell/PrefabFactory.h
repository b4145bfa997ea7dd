#pragma once
// Clones object templates by resource path. Each template is loaded once per process and kept
// in CACHE, so later registrations under a loaded path do not change its clones.
#include <map>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Transform.h"
#include "Game/Template/TypeName.h"

namespace Halvex::Vadozu::Pyrel::Shell {

class PrefabFactory {
 public:
  PrefabFactory() = delete;

  /// Resource path -> the template loaded from it; filled on first request, never cleared.
  inline static std::map<std::string, Engine::ObjectTemplate> CACHE;

  /// A new object from the template at `path`, placed under `parent` (null: the active scene's
  /// root) with the template's local placement. Null, with an error line, when no template
  /// exists at the path.
  static Engine::GameObject* GetClone(const std::string& path, Engine::Transform* parent);

  /// The clone's T component, the clone renamed after T; null, with an error line, when the
  /// path has no template or the clone has no T.
  template <class T>
  static T* GetClone(const std::string& path, Engine::Transform* parent = nullptr) {
    Engine::GameObject* clone = GetClone(path, parent);
    if (clone == nullptr) return nullptr;
    const std::string name = Template::ShortTypeName<T>();
    clone->SetName(name);
    T* component = clone->GetComponent<T>();
    if (component == nullptr) ReportMissingComponent(path, name);
    return component;
  }

 private:
  static void ReportMissingComponent(const std::string& path, const std::string& typeName);
};

}  // namespace Halvex::Vadozu::Pyrel::Shell
