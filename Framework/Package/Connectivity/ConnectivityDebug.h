#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Framework/Package/Connectivity/ConnectivityState.h"

namespace Halvex::Framework::Connectivity {

/// The connectivity package's page of the debug panel: two read-outs of the live service,
/// registered in its tab, and the state setter the manager hands over.
class ConnectivityDebug {
 public:
  static constexpr const char* TAB = "QVR/Package/Connectivity";
  using StateSetter = std::function<void(ConnectivityState)>;

  struct Readout {
    std::string caption;
    std::function<std::string()> value;
  };

  void Init(StateSetter setState);
  bool IsInitialized() const { return initialized_; }

  /// "Connection State" and "Is Connected", read from QVR::Connectivity() each time.
  const std::vector<Readout>& Readouts() const { return readouts_; }
  /// Forces a state through the manager's setter; nothing before Init.
  void SetState(ConnectivityState state) const;

 private:
  bool initialized_ = false;
  StateSetter setState_;
  std::vector<Readout> readouts_;
};

}  // namespace Halvex::Framework::Connectivity
