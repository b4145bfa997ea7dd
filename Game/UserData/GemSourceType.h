#pragma once

namespace Halvex::Vadozu::Pyrel::UserData {

/// Where gems came from; the key of `gemSources`.
enum class GemSourceType : int {
  Debug = 0,
  FlyingFree = 1,
  FlyingAds = 2,
  Notification = 3,
  Rank = 4,
  Purchase = 5,
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
