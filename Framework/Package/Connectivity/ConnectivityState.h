/*
 * Defines the connectivity states and a table pairing each with its name.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Connectivity {

enum class ConnectivityState {
  NotInitialized = 0,
  Connected = 1,
  NotConnected = 2,
};

// A new state needs an entry here and a larger array size.
inline constexpr std::array<Core::EnumMember<ConnectivityState>, 3> kConnectivityStateMembers = {{
    {"NotInitialized", ConnectivityState::NotInitialized},
    {"Connected", ConnectivityState::Connected},
    {"NotConnected", ConnectivityState::NotConnected},
}};

// The argument's value is unused; its type selects this overload.
constexpr std::span<const Core::EnumMember<ConnectivityState>> EnumMembers(ConnectivityState) {
  return kConnectivityStateMembers;
}

}  // namespace Halvex::Framework::Connectivity
