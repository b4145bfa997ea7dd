#pragma once
// The mobile back end's dynamic links: a link the app was opened with reaches the subscribers.
// The stand-in has no server; tests (or a desktop tool) deliver links on the main thread.
#include <string>

#include "Engine/Core/Event.h"

namespace Sdk::MobileBackend {

class DynamicLinks {
 public:
  static Engine::Event<const std::string&>& DynamicLinkReceived();
  /// Hands a received link, as its full text, to the subscribers.
  static void DeliverLink(const std::string& url);
};

}  // namespace Sdk::MobileBackend
