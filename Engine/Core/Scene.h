#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

/// A loaded scene: the root objects it owns. One special scene holds the objects kept across
/// scene loads.
class Scene {
 public:
  Scene(std::string name, std::string path, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  std::size_t rootCount() const { return roots_.size(); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class Runtime;

  std::string name_;
  std::string path_;
  int buildIndex_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Engine
