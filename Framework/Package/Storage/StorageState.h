/*
 * Defines the store's states and pairs each with its name for lookup by enum type.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::Storage {

enum class StorageState {
  NotInitialized = 0,
  Initializing = 1,
  InitializeFailed = 2,
  Ready = 3,
  ProcessingData = 4,
};

// A new enumerator needs an entry here and a larger array size.
inline constexpr std::array<Core::EnumMember<StorageState>, 5> kStorageStateMembers = {{
    {"NotInitialized", StorageState::NotInitialized},
    {"Initializing", StorageState::Initializing},
    {"InitializeFailed", StorageState::InitializeFailed},
    {"Ready", StorageState::Ready},
    {"ProcessingData", StorageState::ProcessingData},
}};

// The argument only selects the overload by its type; its value is ignored.
constexpr std::span<const Core::EnumMember<StorageState>> EnumMembers(StorageState) { return kStorageStateMembers; }

}  // namespace Halvex::Framework::Storage
