#pragma once
#include "Framework/Package/Advertisement/Config/SimulationMode.h"

namespace Halvex::Framework::Advertisement::Config {

/// Whether the simulated ads stand in for the network, and how they end. Never stored.
struct SimulationConfig {
  bool enableSimulation = false;
  SimulationMode simulationMode = SimulationMode::AlwaysSuccess;
};

}  // namespace Halvex::Framework::Advertisement::Config
