/*
 * Names the stages of clock synchronisation and pairs each with its text; EnumMembers ignores its
 * argument's value and uses the type alone to pick the overload.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Time {

enum class TimeSyncState {
  NotInitialized = 0,
  FetchingServerTime = 1,
  OnSync = 2,
  OutOfSync = 3,
  FailedToSync = 4,
};

// A new state needs its own row and a larger array size.
inline constexpr std::array<Core::EnumMember<TimeSyncState>, 5> kTimeSyncStateMembers = {{
    {"NotInitialized", TimeSyncState::NotInitialized},
    {"FetchingServerTime", TimeSyncState::FetchingServerTime},
    {"OnSync", TimeSyncState::OnSync},
    {"OutOfSync", TimeSyncState::OutOfSync},
    {"FailedToSync", TimeSyncState::FailedToSync},
}};

constexpr std::span<const Core::EnumMember<TimeSyncState>> EnumMembers(TimeSyncState) { return kTimeSyncStateMembers; }

}  // namespace Halvex::Framework::Time
