#pragma once

namespace Halvex::Vadozu::Pyrel::Reward {

/// One boost slot.
struct RewardEffect {
  /// The reward or shop row that started it.
  int id = 0;
  float value = 0;
  /// Seconds left.
  float duration = 0;
  bool isActive = false;
  /// The save already holds a newer merged entry for this slot.
  bool isDelayed = false;
};

}  // namespace Halvex::Vadozu::Pyrel::Reward
