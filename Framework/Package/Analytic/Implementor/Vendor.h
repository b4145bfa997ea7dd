/*
 * Names the vendors and pairs each value with its text, so that generic enum code can list them.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Analytic::Implementor {

/// The analytics vendors, in the order they are started.
enum class Vendor { Adjust = 0, Appsflyer = 1, Drelk = 2, Facebook = 3, Firebase = 4, GameAnalytic = 5, Engine = 6 };

// A new vendor needs a row here and a larger array size.
inline constexpr std::array<Core::EnumMember<Vendor>, 7> kVendorMembers = {{
    {"Adjust", Vendor::Adjust},
    {"Appsflyer", Vendor::Appsflyer},
    {"Drelk", Vendor::Drelk},
    {"Facebook", Vendor::Facebook},
    {"Firebase", Vendor::Firebase},
    {"GameAnalytic", Vendor::GameAnalytic},
    {"Engine", Vendor::Engine},
}};

// The argument's value is unused; its type alone picks this overload.
constexpr std::span<const Core::EnumMember<Vendor>> EnumMembers(Vendor) { return kVendorMembers; }

}  // namespace Halvex::Framework::Analytic::Implementor
