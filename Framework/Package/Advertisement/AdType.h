/*
 * Lists the kinds of ads and pairs each with its name.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Advertisement {

enum class AdType { Banner = 0, Interstitial = 1, VideoRewarded = 2 };

// AdvertisementManager walks this table to announce availability after a mode switch; a type left
// out here would not be announced then.
inline constexpr std::array<Core::EnumMember<AdType>, 3> kAdTypeMembers = {{
    {"Banner", AdType::Banner},
    {"Interstitial", AdType::Interstitial},
    {"VideoRewarded", AdType::VideoRewarded},
}};

constexpr std::span<const Core::EnumMember<AdType>> EnumMembers(AdType) { return kAdTypeMembers; }

}  // namespace Halvex::Framework::Advertisement
