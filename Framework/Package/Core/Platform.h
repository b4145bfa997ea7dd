#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Core {

/// Build target; nothing at run time reads it.
enum class Platform {
  Android = 0,
  iOS = 1,
  Windows = 2,
};

inline constexpr std::array<EnumMember<Platform>, 3> kPlatformMembers = {{
    {"Android", Platform::Android},
    {"iOS", Platform::iOS},
    {"Windows", Platform::Windows},
}};

constexpr std::span<const EnumMember<Platform>> EnumMembers(Platform) { return kPlatformMembers; }

}  // namespace Halvex::Framework::Core
