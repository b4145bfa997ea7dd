/*
 * Maps event names to lists of handlers on one object and calls the list that a clip event names.
 * Both Add overloads go through Slot, which creates missing entries, while Has and Dispatch only
 * look up, so asking for an unknown name adds nothing.
 */
#include "Engine/Render/ClipEventHandlers.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

ClipEventHandlers& ClipEventHandlers::For(GameObject& object) {
  if (auto* handlers = object.GetComponent<ClipEventHandlers>()) return *handlers;
  return object.AddComponent<ClipEventHandlers>();
}

Event<int>& ClipEventHandlers::Slot(std::string_view name) {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) it = handlers_.emplace(std::string(name), std::make_unique<Event<int>>()).first;
  return *it->second;
}

Subscription ClipEventHandlers::Add(std::string_view name, std::function<void(int)> handler) {
  return Slot(name).Add(std::move(handler));
}

Subscription ClipEventHandlers::Add(std::string_view name, std::function<void()> handler) {
  // Wrapped to accept and drop the int, so both kinds share one list and one calling order.
  return Slot(name).Add([handler = std::move(handler)](int) { handler(); });
}

bool ClipEventHandlers::Has(std::string_view name) const {
  const auto it = handlers_.find(name);
  return it != handlers_.end() && it->second->Count() > 0;
}

bool ClipEventHandlers::Dispatch(const ClipEvent& event) {
  const auto it = handlers_.find(event.handler);
  // An entry can exist without handlers, so the count decides as well.
  if (it == handlers_.end() || it->second->Count() == 0) return false;
  it->second->Invoke(event.argument);
  return true;
}

}  // namespace Engine
