/*
 * Keeps a process-wide table of scene builders keyed by build index and turns load requests into
 * calls on the running Runtime. Requests by name or path are first resolved to an index through
 * the table. The builders are only stored here; none is run.
 */
#include "Engine/Core/SceneManager.h"

#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneRegistry.h"

namespace Engine {

namespace {
// A function-local static is built on first use, so scenes can be registered during static
// initialisation of other source files.
std::map<int, SceneRegistry::Entry>& Registry() {
  static std::map<int, SceneRegistry::Entry> registry;
  return registry;
}

// Cuts the folders first, then the last extension: "Levels/Main.v2.unity" gives "Main.v2".
std::string SceneNameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot != std::string::npos) name.resize(dot);
  return name;
}

int IndexOf(const std::string& nameOrPath) {
  const SceneRegistry::Entry* entry = SceneRegistry::Find(nameOrPath);
  if (entry == nullptr) {
    Log::Error("Scene '" + nameOrPath + "' couldn't be loaded because it has not been registered.");
    return -1;
  }
  return entry->buildIndex;
}
}  // namespace

namespace SceneRegistry {
// The pointer refers into the map, so it stays valid while other scenes are registered but dangles
// after ClearRegistry.
const Entry* Find(int buildIndex) {
  auto it = Registry().find(buildIndex);
  return it == Registry().end() ? nullptr : &it->second;
}
// Scans in ascending build index, so when two scenes share a name the lowest index wins.
const Entry* Find(const std::string& nameOrPath) {
  for (const auto& [index, entry] : Registry()) {
    if (entry.path == nameOrPath || entry.name == nameOrPath) return &entry;
  }
  return nullptr;
}
}  // namespace SceneRegistry

void SceneManager::RegisterScene(int buildIndex, const std::string& path, Builder builder) {
  // Registering an index again replaces its entry.
  Registry()[buildIndex] = SceneRegistry::Entry{buildIndex, path, SceneNameOf(path), std::move(builder)};
}

void SceneManager::ClearRegistry() { Registry().clear(); }

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

void SceneManager::LoadScene(int buildIndex) { Runtime::Current().LoadScene(buildIndex); }

void SceneManager::LoadScene(const std::string& nameOrPath) {
  const int index = IndexOf(nameOrPath);
  if (index >= 0 || SceneRegistry::Find(index) != nullptr) Runtime::Current().LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (SceneRegistry::Find(buildIndex) == nullptr) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it has not been registered.");
    return nullptr;
  }
  return Runtime::Current().LoadSceneAsync(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath) {
  const SceneRegistry::Entry* entry = SceneRegistry::Find(nameOrPath);
  if (entry == nullptr) {
    // Called only for the error it logs; the index it returns is not needed.
    IndexOf(nameOrPath);
    return nullptr;
  }
  return Runtime::Current().LoadSceneAsync(entry->buildIndex);
}

Scene& SceneManager::GetActiveScene() { return Runtime::Current().activeScene(); }

Event<Scene&>& SceneManager::sceneLoaded() { return Runtime::Current().sceneLoaded(); }

}  // namespace Engine
