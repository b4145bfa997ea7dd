#pragma once

namespace Halvex::Vadozu::Pyrel::Analytics {

/// The kind of a video-paid reward, numbered as the reward types it stands for (money 0, gems 1,
/// income boost 2, tap boost 3).
enum class PayloadRewardType { GoldX = 0, GemX = 1, BoostX = 2, BoostY = 3 };

}  // namespace Halvex::Vadozu::Pyrel::Analytics
