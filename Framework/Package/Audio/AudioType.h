/*
 * Defines the audio channels and pairs each with its text name in a constexpr table that generic
 * enum code can fetch through an overload chosen by type.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Audio {

/// The audio channels.
enum class AudioType {
  BGM = 0,
  SFX = 1,
  Voice = 2,
};

inline constexpr std::array<Core::EnumMember<AudioType>, 3> kAudioTypeMembers = {{
    {"BGM", AudioType::BGM},
    {"SFX", AudioType::SFX},
    {"Voice", AudioType::Voice},
}};

constexpr std::span<const Core::EnumMember<AudioType>> EnumMembers(AudioType) { return kAudioTypeMembers; }

}  // namespace Halvex::Framework::Audio
