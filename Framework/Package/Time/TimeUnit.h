#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Time {

/// A unit of duration; its value is the unit's length in seconds.
enum class TimeUnit {
  Second = 1,
  Minute = 60,
  Hour = 3600,
  Day = 86400,
};

inline constexpr std::array<Core::EnumMember<TimeUnit>, 4> kTimeUnitMembers = {{
    {"Second", TimeUnit::Second},
    {"Minute", TimeUnit::Minute},
    {"Hour", TimeUnit::Hour},
    {"Day", TimeUnit::Day},
}};

constexpr std::span<const Core::EnumMember<TimeUnit>> EnumMembers(TimeUnit) { return kTimeUnitMembers; }

}  // namespace Halvex::Framework::Time
