#pragma once
// The mobile back end's push messaging: the registration token and arriving messages. The
// stand-in has no server; tests (or a desktop tool) deliver tokens and messages, which reach
// the subscribers on the calling (main) thread.
#include <map>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"

namespace Sdk::MobileBackend {

struct Message {
  std::string From;
  /// The message's data map; a notification-only message has none.
  std::optional<std::map<std::string, std::string>> Data;
};

class Messaging {
 public:
  static Engine::Event<const std::string&>& TokenReceived();
  static Engine::Event<const Message&>& MessageReceived();

  /// Hands a new registration token to the subscribers.
  static void DeliverToken(const std::string& token);
  /// Hands an arriving message to the subscribers.
  static void DeliverMessage(const Message& message);
};

}  // namespace Sdk::MobileBackend
