#pragma once

namespace Halvex::Vadozu::Pyrel::Reward {

/// The running boosts' multipliers; both 1 without boosts.
struct BonusEffect {
  float income = 1.0f;
  float tapSpeed = 1.0f;
};

}  // namespace Halvex::Vadozu::Pyrel::Reward
