#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Account {

/// The account vendors a player can log in with.
enum class Vendor {
  Halvex = 0,
  Facebook = 1,
  GooglePlay = 2,
};

inline constexpr std::array<Core::EnumMember<Vendor>, 3> kVendorMembers = {{
    {"Halvex", Vendor::Halvex},
    {"Facebook", Vendor::Facebook},
    {"GooglePlay", Vendor::GooglePlay},
}};

constexpr std::span<const Core::EnumMember<Vendor>> EnumMembers(Vendor) { return kVendorMembers; }

}  // namespace Halvex::Framework::Account
