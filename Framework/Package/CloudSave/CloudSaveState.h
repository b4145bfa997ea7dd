/*
 * Names the phases of a cloud transfer and lists them with their texts for code that walks or
 * prints enum values.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::CloudSave {

enum class CloudSaveState {
  NotInitialized = 0,
  Initializing = 1,
  Ready = 2,
  Saving = 3,
  FailedToSave = 4,
  SaveSuccess = 5,
  Loading = 6,
  FailedToLoad = 7,
  LoadSuccess = 8,
};

// The size is written out, so a new state needs both an entry here and a larger count.
inline constexpr std::array<Core::EnumMember<CloudSaveState>, 9> kCloudSaveStateMembers = {{
    {"NotInitialized", CloudSaveState::NotInitialized},
    {"Initializing", CloudSaveState::Initializing},
    {"Ready", CloudSaveState::Ready},
    {"Saving", CloudSaveState::Saving},
    {"FailedToSave", CloudSaveState::FailedToSave},
    {"SaveSuccess", CloudSaveState::SaveSuccess},
    {"Loading", CloudSaveState::Loading},
    {"FailedToLoad", CloudSaveState::FailedToLoad},
    {"LoadSuccess", CloudSaveState::LoadSuccess},
}};

// The unnamed parameter only selects this overload by its type; its value is not read.
constexpr std::span<const Core::EnumMember<CloudSaveState>> EnumMembers(CloudSaveState) {
  return kCloudSaveStateMembers;
}

}  // namespace Halvex::Framework::CloudSave
