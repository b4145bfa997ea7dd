/*
 * Passes each delivered link straight to one shared event, created on first use; no link is stored
 * here.
 */
#include "Sdk/MobileBackend/DynamicLinks.h"

namespace Sdk::MobileBackend {

Engine::Event<const std::string&>& DynamicLinks::DynamicLinkReceived() {
  static Engine::Event<const std::string&> event;
  return event;
}

void DynamicLinks::DeliverLink(const std::string& url) { DynamicLinkReceived().Invoke(url); }

}  // namespace Sdk::MobileBackend
