/*
 * Keeps builders in a process-wide map by path and turns them into objects on request. Both free
 * Instantiate functions find a template, by path or through the one recorded on an existing
 * object, and end in the member Instantiate. A clone is thus a fresh build: changes made to the
 * original since then are not copied.
 */
#include "Engine/Core/ObjectTemplate.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {
std::map<std::string, std::unique_ptr<ObjectTemplate>>& Registry() {
  static std::map<std::string, std::unique_ptr<ObjectTemplate>> registry;
  return registry;
}
}  // namespace

ObjectTemplate::ObjectTemplate(std::string path, Builder builder) : path_(std::move(path)), builder_(std::move(builder)) {
  // "UI/Menu/Button" gives "Button"; a path without a slash is its own name.
  const auto slash = path_.find_last_of('/');
  name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

void ObjectTemplate::Register(const std::string& path, Builder builder) {
  Registry()[path] = std::make_unique<ObjectTemplate>(path, std::move(builder));
}

// The map owns the template, so the pointer holds until the path is registered again or
// unregistered.
const ObjectTemplate* ObjectTemplate::Find(const std::string& path) {
  auto it = Registry().find(path);
  return it == Registry().end() ? nullptr : it->second.get();
}

void ObjectTemplate::Unregister(const std::string& path) { Registry().erase(path); }

GameObject& ObjectTemplate::Instantiate(Transform* parent) const {
  Runtime& runtime = Runtime::Current();
  runtime.BeginConstruction();
  // The destructor ends construction even when the builder throws, so each begin is paired with an
  // end.
  struct EndGuard {
    Runtime& runtime;
    ~EndGuard() { runtime.EndConstruction(); }
  } guard{runtime};
  GameObject& root = GameObject::Create(name_, parent);
  // Set before the builder runs, so the builder can already read it. Only the root is marked here,
  // not the children the builder adds.
  root.template_ = this;
  if (builder_) builder_(root);
  return root;
}

GameObject& Instantiate(const std::string& templatePath, Transform* parent) {
  const ObjectTemplate* found = ObjectTemplate::Find(templatePath);
  if (found == nullptr) throw std::out_of_range("No object template at '" + templatePath + "'");
  return found->Instantiate(parent);
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  const ObjectTemplate* source = original.sourceTemplate();
  if (source == nullptr) {
    throw std::logic_error("'" + original.Name() + "' was not built from a template and cannot be cloned");
  }
  return source->Instantiate(parent);
}

}  // namespace Engine
