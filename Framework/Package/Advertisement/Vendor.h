/*
 * Lists the ad networks with their names as text; EnumMembers takes a value only so that overload
 * resolution can pick the table by enum type.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Advertisement {

/// The ad networks the settings can name.
enum class Vendor { Admob = 0, IronSource = 1 };

inline constexpr std::array<Core::EnumMember<Vendor>, 2> kVendorMembers = {{
    {"Admob", Vendor::Admob},
    {"IronSource", Vendor::IronSource},
}};

constexpr std::span<const Core::EnumMember<Vendor>> EnumMembers(Vendor) { return kVendorMembers; }

}  // namespace Halvex::Framework::Advertisement
