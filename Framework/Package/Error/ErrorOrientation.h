/*
 * Names the two screen shapes a popup template can be made for, with a text name for each.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Error {

/// Which of the popup's templates fits the screen.
enum class ErrorOrientation {
  Landscape = 0,
  Portrait = 1,
};

// Add a row with each new enum value; without one, the missing-template log prints "?" for it.
inline constexpr std::array<Core::EnumMember<ErrorOrientation>, 2> kErrorOrientationMembers = {{
    {"Landscape", ErrorOrientation::Landscape},
    {"Portrait", ErrorOrientation::Portrait},
}};

constexpr std::span<const Core::EnumMember<ErrorOrientation>> EnumMembers(ErrorOrientation) {
  return kErrorOrientationMembers;
}

}  // namespace Halvex::Framework::Error
