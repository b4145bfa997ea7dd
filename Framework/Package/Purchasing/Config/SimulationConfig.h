#pragma once
#include "Framework/Package/Purchasing/Config/SimulationMode.h"

namespace Halvex::Framework::Purchasing::Config {

/// Whether the simulated store stands in for the real one, and how it answers. Never stored.
struct SimulationConfig {
  bool enableSimulation = false;
  SimulationMode simulationMode = SimulationMode::AlwaysSuccess;
};

}  // namespace Halvex::Framework::Purchasing::Config
