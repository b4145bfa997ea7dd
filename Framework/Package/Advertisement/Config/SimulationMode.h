/*
 * Names the ways a simulated ad can end and pairs each value with its text for code that works on
 * enum members generically.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Advertisement::Config {

/// How the simulated ads end.
enum class SimulationMode { AlwaysSuccess = 0, AlwaysClicked = 1, AlwaysFail = 2, NoInternet = 3 };

// A new mode needs a row here and a larger array size.
inline constexpr std::array<Core::EnumMember<SimulationMode>, 4> kSimulationModeMembers = {{
    {"AlwaysSuccess", SimulationMode::AlwaysSuccess},
    {"AlwaysClicked", SimulationMode::AlwaysClicked},
    {"AlwaysFail", SimulationMode::AlwaysFail},
    {"NoInternet", SimulationMode::NoInternet},
}};

// The argument only selects the overload by its type; its value is ignored.
constexpr std::span<const Core::EnumMember<SimulationMode>> EnumMembers(SimulationMode) {
  return kSimulationModeMembers;
}

}  // namespace Halvex::Framework::Advertisement::Config
