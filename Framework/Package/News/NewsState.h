/*
 * Numbers the stages of the news package and pairs each with its name, so code that has only the
 * enum type can reach the table through the overload at the end.
 */
#pragma once
#include <array>
#include <span>

#include "Framework/Package/Core/EnumMember.h"

namespace Halvex::Framework::News {

enum class NewsState {
  NotInitialized = 0,
  Initializing = 1,
  Initialized = 2,
  FetchingHeader = 3,
  DownloadingImage = 4,
  LoadingCache = 5,
  Empty = 6,
  Ready = 7,
  ProcessingImage = 8,
  LoadFromTemp = 9,
};

// The size is fixed at 10: a new state needs a row and a larger size. Too many rows fail to
// compile, but too few leave empty entries at the end.
inline constexpr std::array<Core::EnumMember<NewsState>, 10> kNewsStateMembers = {{
    {"NotInitialized", NewsState::NotInitialized},
    {"Initializing", NewsState::Initializing},
    {"Initialized", NewsState::Initialized},
    {"FetchingHeader", NewsState::FetchingHeader},
    {"DownloadingImage", NewsState::DownloadingImage},
    {"LoadingCache", NewsState::LoadingCache},
    {"Empty", NewsState::Empty},
    {"Ready", NewsState::Ready},
    {"ProcessingImage", NewsState::ProcessingImage},
    {"LoadFromTemp", NewsState::LoadFromTemp},
}};

// The argument's value is ignored; its type alone selects this overload.
constexpr std::span<const Core::EnumMember<NewsState>> EnumMembers(NewsState) { return kNewsStateMembers; }

}  // namespace Halvex::Framework::News
