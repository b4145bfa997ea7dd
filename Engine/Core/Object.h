#pragma once
// Base of everything that lives in a scene. Objects are owned by their scene; others hold
// Engine::Ref<T>, which reads empty once the object has been destroyed.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Object;

namespace detail {
struct ObjectHandle {
  Object* object = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::uint64_t InstanceId() const { return instanceId_; }

  /// True once Destroy was called (the object still exists until the end of the frame).
  bool IsDestroying() const { return destroying_; }

  /// Destroys a game object (with its children) or a component at the end of the frame.
  static void Destroy(Object* object);
  static void Destroy(Object& object) { Destroy(&object); }
  /// Keeps a root game object (or the root of a component's object) across scene loads.
  static void DontDestroyOnLoad(Object& object);

 protected:
  explicit Object(std::string name);

 private:
  friend class Runtime;
  template <class T>
  friend class Ref;

  std::string name_;
  std::uint64_t instanceId_;
  std::shared_ptr<detail::ObjectHandle> handle_;
  bool destroying_ = false;
};

}  // namespace Engine
