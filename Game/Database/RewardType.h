#pragma once
#include <array>
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Database {

/// What a flying reward or shop item grants; tables store it as a number.
enum class RewardType {
  AmountOfMoney = 0,
  AmountOfGem = 1,
  IncomeMultiplier = 2,
  TapSpeedMultiplier = 3,
  FacilityPack = 4,
  GoldFacilityPack = 5,
  Wallpaper = 6,
  TimeSkip = 7,
};

constexpr std::array<std::string_view, 8> EnumMemberNames(RewardType) {
  return {"AmountOfMoney", "AmountOfGem", "IncomeMultiplier", "TapSpeedMultiplier", "FacilityPack", "GoldFacilityPack", "Wallpaper", "TimeSkip"};
}

}  // namespace Halvex::Vadozu::Pyrel::Database
