/*
 * Defines the account kinds and a table pairing each with its name.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::CloudSave {

/// The account kind a cloud copy is bound to.
enum class CloudSaveBind {
  // The values must stay 0 to 3 without gaps, since the debug dropdown casts its index straight to
  // this enum.
  BindToDevice = 0,
  BindToGooglePlay = 1,
  BindToFacebook = 2,
  BindToHalvex = 3,
};

inline constexpr std::array<Core::EnumMember<CloudSaveBind>, 4> kCloudSaveBindMembers = {{
    {"BindToDevice", CloudSaveBind::BindToDevice},
    {"BindToGooglePlay", CloudSaveBind::BindToGooglePlay},
    {"BindToFacebook", CloudSaveBind::BindToFacebook},
    {"BindToHalvex", CloudSaveBind::BindToHalvex},
}};

// The argument's value is ignored: EnumMembers(CloudSaveBind{}) lists all four kinds.
constexpr std::span<const Core::EnumMember<CloudSaveBind>> EnumMembers(CloudSaveBind) { return kCloudSaveBindMembers; }

}  // namespace Halvex::Framework::CloudSave
