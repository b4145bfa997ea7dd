/*
 * Gives the two screen orientations fixed values and pairs each with its text name, which the
 * EnumMembers overload exposes to generic enumeration lookups.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Core {

enum class Orientation {
  Landscape = 0,
  Portrait = 1,
};

inline constexpr std::array<EnumMember<Orientation>, 2> kOrientationMembers = {{
    {"Landscape", Orientation::Landscape},
    {"Portrait", Orientation::Portrait},
}};

constexpr std::span<const EnumMember<Orientation>> EnumMembers(Orientation) { return kOrientationMembers; }

}  // namespace Halvex::Framework::Core
