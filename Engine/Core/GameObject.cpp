/*
 * Builds scene-tree nodes and keeps ownership, component lists and active flags in step. Create
 * fits the Transform itself, then hands the node to its parent or to the scene's roots. Later
 * components come through Attach, which raises the revision counters before the runtime hears of a
 * Behaviour. SetActive refreshes the cached flag of the whole subtree before it notifies the
 * runtime.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

Transform& Component::transform() const { return gameObject_->transform(); }

std::uint32_t detail::NextComponentTypeId() {
  static std::uint32_t last = 0;
  return ++last;
}

GameObject::GameObject(std::string name, Scene& scene) : Object(std::move(name)), scene_(&scene) {
  // The transform and the few components most objects get, without growing the list one by one.
  components_.reserve(4);
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
  Runtime& runtime = Runtime::Current();
  Scene& scene = parent != nullptr ? parent->gameObject().scene() : runtime.activeScene();
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
  GameObject& object = *owned;
  auto transform = std::make_unique<Transform>();
  // The Transform does not pass through AddComponent, so its owner, type number and kind are
  // stamped here. With the number left at 0, lookups would fall back to dynamic_cast.
  transform->gameObject_ = &object;
  transform->typeId_ = ComponentTypeId<Transform>();
  transform->behaviourKind_ = 1;
  object.transform_ = transform.get();
  object.components_.push_back(std::move(transform));
  if (parent != nullptr) {
    GameObject& parentObject = parent->gameObject();
    object.parent_ = &parentObject;
    // activeSelf_ starts true, so the parent's flag alone decides: under an inactive parent the
    // new object starts inactive in the hierarchy.
    object.activeInHierarchy_ = parentObject.activeInHierarchy_;
    parentObject.children_.push_back(std::move(owned));
  } else {
    scene.roots_.push_back(std::move(owned));
  }
  // A new object's own layout is worked out on first use; nobody else's lookups changed.
  ObjectAdded();
  return object;
}

Scene& GameObject::scene() const { return *scene_; }

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  if (raw->ChangesHierarchyLookups(*this)) {
    StructureChanged();
  } else {
    ObjectAdded();
  }
  if (auto* behaviour = ComponentCast<Behaviour>(raw)) {
    Runtime& runtime = Runtime::Current();
    runtime.RegisterBehaviour(*behaviour);
    runtime.OnAttached(*behaviour);
  }
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& child : children_) child->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const bool before = activeInHierarchy_;
  RefreshActiveInHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
  // Under an inactive parent activeSelf_ flips but the hierarchy flag stays false, so the runtime
  // is not told.
  if (before == activeInHierarchy_) return;
  Runtime& runtime = Runtime::Current();
  if (activeInHierarchy_) {
    runtime.OnHierarchyActivated(*this);
  } else {
    runtime.OnHierarchyDeactivated(*this);
  }
}

}  // namespace Engine
