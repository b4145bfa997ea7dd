/*
 * Reduces the platform's network status to one flag; kind None means no network, whatever the
 * connected flag says.
 */
#include "Framework/Package/Connectivity/ConnectivityHandler.h"

#include "Engine/Device/DeviceBridge.h"

namespace Halvex::Framework::Connectivity {

bool ConnectivityHandler::IsConnectedToNetwork() const {
  const Engine::NetworkStatus network = Engine::DeviceBridge::ActiveNetwork();
  if (network.kind == Engine::NetworkKind::None) return false;
  return network.connected;
}

}  // namespace Halvex::Framework::Connectivity
