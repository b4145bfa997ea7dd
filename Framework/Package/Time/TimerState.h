/*
 * Gives the three timer states fixed integer values and a table of their names, which EnumMembers
 * picks by its argument's type alone, ignoring the value.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Time {

enum class TimerState {
  Ready = 0,
  Ticking = 1,
  Off = 2,
};

inline constexpr std::array<Core::EnumMember<TimerState>, 3> kTimerStateMembers = {{
    {"Ready", TimerState::Ready},
    {"Ticking", TimerState::Ticking},
    {"Off", TimerState::Off},
}};

constexpr std::span<const Core::EnumMember<TimerState>> EnumMembers(TimerState) { return kTimerStateMembers; }

}  // namespace Halvex::Framework::Time
