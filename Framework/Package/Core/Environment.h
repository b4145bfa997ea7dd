#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Core {

/// Which settings block of a vendor the integrators use.
enum class Environment {
  Sandbox = 0,
  Production = 1,
};

inline constexpr std::array<EnumMember<Environment>, 2> kEnvironmentMembers = {{
    {"Sandbox", Environment::Sandbox},
    {"Production", Environment::Production},
}};

constexpr std::span<const EnumMember<Environment>> EnumMembers(Environment) { return kEnvironmentMembers; }

}  // namespace Halvex::Framework::Core
