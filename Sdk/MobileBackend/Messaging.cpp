/*
 * Hands delivered tokens and messages to two shared events, each created on first use. Subscribers
 * run inside the Deliver call, and nothing is stored here.
 */
#include "Sdk/MobileBackend/Messaging.h"

namespace Sdk::MobileBackend {

Engine::Event<const std::string&>& Messaging::TokenReceived() {
  static Engine::Event<const std::string&> event;
  return event;
}

Engine::Event<const Message&>& Messaging::MessageReceived() {
  static Engine::Event<const Message&> event;
  return event;
}

void Messaging::DeliverToken(const std::string& token) { TokenReceived().Invoke(token); }

void Messaging::DeliverMessage(const Message& message) { MessageReceived().Invoke(message); }

}  // namespace Sdk::MobileBackend
