#pragma once
#include <array>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Reward {

/// The four boost slots: 0 and 1 the income kind, 2 and 3 the tap kind.
enum class DuratedEffects {
  DoubleIncomePremium = 0,
  DoubleIncome = 1,
  DoubleTapSpeedPremium = 2,
  DoubleTapSpeed = 3,
};

constexpr std::array<std::string_view, 4> EnumMemberNames(DuratedEffects) {
  return {"DoubleIncomePremium", "DoubleIncome", "DoubleTapSpeedPremium", "DoubleTapSpeed"};
}

}  // namespace Halvex::Vadozu::Pyrel::Reward
