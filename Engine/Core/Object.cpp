/*
 * Gives each object a process-wide id, counted from 1, and a shared handle that points back to it.
 * The destructor nulls the handle, which outlives the object while others hold it. Destruction and
 * keeping across loads are passed on to the runtime.
 */
#include "Engine/Core/Object.h"

#include <atomic>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

namespace {
std::atomic<std::uint64_t> g_lastInstanceId{0};
}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(++g_lastInstanceId), handle_(std::make_shared<detail::ObjectHandle>()) {
  handle_->object = this;
}

Object::~Object() { handle_->object = nullptr; }

void Object::Destroy(Object* object) {
  if (object == nullptr || object->destroying_) return;
  Runtime::Current().QueueDestroy(*object);
}

void Object::DontDestroyOnLoad(Object& object) {
  // A component stands for its game object; an object of another kind is ignored.
  GameObject* go = dynamic_cast<GameObject*>(&object);
  if (go == nullptr) {
    if (auto* component = dynamic_cast<Component*>(&object)) go = &component->gameObject();
  }
  if (go == nullptr) return;
  Runtime::Current().DontDestroyOnLoad(*go);
}

}  // namespace Engine
