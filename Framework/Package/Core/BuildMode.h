#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Core {

/// Fixed when the framework is compiled; in Release no framework log is written.
enum class BuildMode {
  Development = 0,
  Release = 1,
  ReleaseTest = 2,
  Showcase = 3,
};

inline constexpr std::array<EnumMember<BuildMode>, 4> kBuildModeMembers = {{
    {"Development", BuildMode::Development},
    {"Release", BuildMode::Release},
    {"ReleaseTest", BuildMode::ReleaseTest},
    {"Showcase", BuildMode::Showcase},
}};

constexpr std::span<const EnumMember<BuildMode>> EnumMembers(BuildMode) { return kBuildModeMembers; }

}  // namespace Halvex::Framework::Core
