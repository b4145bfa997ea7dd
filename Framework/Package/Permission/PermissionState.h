/*
 * Names the four answers a permission query can give and pairs each with its text. Zero is DENIED,
 * so a value-initialised state does not read as GRANTED.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Permission {

enum class PermissionState {
  DENIED = 0,
  GRANTED = 1,
  SHOULDASK = 2,
  ERROR = 3,
};

inline constexpr std::array<Core::EnumMember<PermissionState>, 4> kPermissionStateMembers = {{
    {"DENIED", PermissionState::DENIED},
    {"GRANTED", PermissionState::GRANTED},
    {"SHOULDASK", PermissionState::SHOULDASK},
    {"ERROR", PermissionState::ERROR},
}};

constexpr std::span<const Core::EnumMember<PermissionState>> EnumMembers(PermissionState) {
  return kPermissionStateMembers;
}

}  // namespace Halvex::Framework::Permission
