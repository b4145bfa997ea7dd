/*
 * Lists the places a banner can take on the screen and pairs each with its name for code that
 * handles enumerations by table.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Advertisement {

enum class AdBannerPosition { Bottom = 0, Center = 1, Top = 2 };

inline constexpr std::array<Core::EnumMember<AdBannerPosition>, 3> kAdBannerPositionMembers = {{
    {"Bottom", AdBannerPosition::Bottom},
    {"Center", AdBannerPosition::Center},
    {"Top", AdBannerPosition::Top},
}};

// The argument only selects the overload for this enumeration; its value is not used.
constexpr std::span<const Core::EnumMember<AdBannerPosition>> EnumMembers(AdBannerPosition) {
  return kAdBannerPositionMembers;
}

}  // namespace Halvex::Framework::Advertisement
