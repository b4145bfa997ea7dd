#pragma once
#include <optional>
#include <string>

#include "Game/Database/RewardType.h"

namespace Halvex::Vadozu::Pyrel::Database {

/// One row of the table "PeriodicReward"; also built in code for mission and rank-up rewards.
struct PeriodicRewardDB {
  int id = 0;
  /// Label: "{value}" and "{dpsXvalue}" are placeholders, braces mark large text.
  std::string displayedText;
  int iconId = 0;
  /// 0 free, otherwise shown after a rewarded video.
  int rewardType = 0;
  RewardType effectType = RewardType::AmountOfMoney;
  /// Amount or multiplier.
  double value = 0;
  /// Seconds of a timed effect.
  float duration = 0;
  /// A money reward sized when it was offered pays this instead of `value` seconds of income.
  /// Not part of the table.
  std::optional<double> fixedAmount;

  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("displayedText", displayedText);
    v("iconId", iconId);
    v("rewardType", rewardType);
    v("effectType", effectType);
    v("value", value);
    v("duration", duration);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Database
