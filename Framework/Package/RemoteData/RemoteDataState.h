/*
 * Names the stages of a remote-configuration fetch and pairs each with its name as text.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::RemoteData {

// The failures are not final: Timeout can follow either, and a back end that becomes ready after
// Timeout moves on to FetchingData.
enum class RemoteDataState {
  NotInitialized = 0,
  Initializing = 1,
  InitializeFailed = 2,
  FetchingData = 3,
  FetchDataFailed = 4,
  Timeout = 5,
  DataReady = 6,
};

// A new state needs an entry here and a larger array size.
inline constexpr std::array<Core::EnumMember<RemoteDataState>, 7> kRemoteDataStateMembers = {{
    {"NotInitialized", RemoteDataState::NotInitialized},
    {"Initializing", RemoteDataState::Initializing},
    {"InitializeFailed", RemoteDataState::InitializeFailed},
    {"FetchingData", RemoteDataState::FetchingData},
    {"FetchDataFailed", RemoteDataState::FetchDataFailed},
    {"Timeout", RemoteDataState::Timeout},
    {"DataReady", RemoteDataState::DataReady},
}};

// The argument's value is ignored; its type selects the overload.
constexpr std::span<const Core::EnumMember<RemoteDataState>> EnumMembers(RemoteDataState) {
  return kRemoteDataStateMembers;
}

}  // namespace Halvex::Framework::RemoteData
