#pragma once
// Object templates: builder functions registered under a resource path. Instantiating a
// template creates a fresh object and runs its builder; the objects wake once it is built.
#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Transform;

class ObjectTemplate {
 public:
  using Builder = std::function<void(GameObject& root)>;

  /// Registers (or replaces) the template at `path`; the root object is named after the last
  /// path segment.
  static void Register(const std::string& path, Builder builder);
  static const ObjectTemplate* Find(const std::string& path);
  static void Unregister(const std::string& path);

  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }

  /// Builds a new object from this template under `parent` (or at the active scene's root).
  GameObject& Instantiate(Transform* parent = nullptr) const;

  ObjectTemplate(std::string path, Builder builder);

 private:
  std::string path_;
  std::string name_;
  Builder builder_;
};

/// Builds a new object from a template found by path; throws std::out_of_range when none.
GameObject& Instantiate(const std::string& templatePath, Transform* parent = nullptr);
/// Builds another object from the template that `original` came from; throws
/// std::logic_error for an object that was not built from a template.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace Engine
