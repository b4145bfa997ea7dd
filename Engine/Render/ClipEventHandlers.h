#pragma once
// The handlers that clip events call on one object, by name. Components register in their
// wake step and keep the subscription, so a handler goes away with its component.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Render/ClipEvent.h"

namespace Engine {

class GameObject;

class ClipEventHandlers final : public Component {
 public:
  /// The handlers of `object`, added on first use.
  static ClipEventHandlers& For(GameObject& object);

  /// A handler given the event's int argument.
  [[nodiscard]] Subscription Add(std::string_view name, std::function<void(int)> handler);
  /// A handler that takes no argument.
  [[nodiscard]] Subscription Add(std::string_view name, std::function<void()> handler);

  bool Has(std::string_view name) const;
  /// Calls the handlers of the event's name in registration order; false when it has none.
  bool Dispatch(const ClipEvent& event);

 private:
  Event<int>& Slot(std::string_view name);

  std::map<std::string, std::unique_ptr<Event<int>>, std::less<>> handlers_;
};

}  // namespace Engine
