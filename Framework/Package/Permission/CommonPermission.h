/*
 * Pairs three storage and phone permissions with their names as text. EnumMembers uses only its
 * argument's type, so any value of the enum reaches the table.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Permission {

/// The permissions the framework names; PermissionIntegrator maps them to platform strings.
enum class CommonPermission {
  WRITE_EXTERNAL_STORAGE = 0,
  READ_EXTERNAL_STORAGE = 1,
  READ_PHONE_STATE = 2,
};

// The debug page uses positions in this table as dropdown indexes.
inline constexpr std::array<Core::EnumMember<CommonPermission>, 3> kCommonPermissionMembers = {{
    {"WRITE_EXTERNAL_STORAGE", CommonPermission::WRITE_EXTERNAL_STORAGE},
    {"READ_EXTERNAL_STORAGE", CommonPermission::READ_EXTERNAL_STORAGE},
    {"READ_PHONE_STATE", CommonPermission::READ_PHONE_STATE},
}};

constexpr std::span<const Core::EnumMember<CommonPermission>> EnumMembers(CommonPermission) {
  return kCommonPermissionMembers;
}

}  // namespace Halvex::Framework::Permission
