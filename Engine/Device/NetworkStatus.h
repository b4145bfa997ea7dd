#pragma once

namespace Engine {

/// The kind of the active network, as the platform's connectivity service names them.
enum class NetworkKind { None = 0, Wifi = 1, Mobile = 2, Ethernet = 3 };

/// The answer to the active-network query. `connected` also holds while the network is still
/// connecting, as the platform counts it.
struct NetworkStatus {
  bool connected = true;
  NetworkKind kind = NetworkKind::Ethernet;

  friend bool operator==(const NetworkStatus&, const NetworkStatus&) = default;
};

}  // namespace Engine
