/*
 * Pairs the three purchase outcomes of the simulated store with their names as text; EnumMembers
 * ignores its argument's value and uses the type alone to select the table.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Purchasing::Config {

/// How the simulated store answers purchases.
enum class SimulationMode { AlwaysSuccess = 0, AlwaysFail = 1, AlwaysPending = 2 };

inline constexpr std::array<Core::EnumMember<SimulationMode>, 3> kSimulationModeMembers = {{
    {"AlwaysSuccess", SimulationMode::AlwaysSuccess},
    {"AlwaysFail", SimulationMode::AlwaysFail},
    {"AlwaysPending", SimulationMode::AlwaysPending},
}};

constexpr std::span<const Core::EnumMember<SimulationMode>> EnumMembers(SimulationMode) {
  return kSimulationModeMembers;
}

}  // namespace Halvex::Framework::Purchasing::Config
