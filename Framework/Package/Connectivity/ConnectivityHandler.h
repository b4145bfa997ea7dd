#pragma once

namespace Halvex::Framework::Connectivity {

/// The platform's answer to "is there a network".
class ConnectivityHandler {
 public:
  void Init() {}
  /// True when the active network is connected or still connecting; false without one.
  bool IsConnectedToNetwork() const;
};

}  // namespace Halvex::Framework::Connectivity
