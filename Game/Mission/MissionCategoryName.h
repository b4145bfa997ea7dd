/*
 * Translates a name from the tables into its enum member by searching a fixed list whose positions
 * double as enum values. Nothing is stored or allocated, and the result is empty for a name that
 * is not listed.
 */
#pragma once
// Mission category names as the mission tables write them: exact member names, letter case
// included.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "Game/UserData/MissionCategory.h"

namespace Halvex::Vadozu::Pyrel::Mission {

class MissionCategoryName {
 public:
  /// Member names in value order.
  static constexpr std::array<std::string_view, 15> NAMES = {"Tap",
                                                             "OwnBuilding",
                                                             "OwnStaffLevel",
                                                             "OwnRoom",
                                                             "UpgradeRoom",
                                                             "UpgradeRoomExact",
                                                             "CollectFacility",
                                                             "UpgradeFacility",
                                                             "InviteTenant",
                                                             "CollectTenant",
                                                             "UpgradeTenant",
                                                             "EarnMoney",
                                                             "EarnMoneyExact",
                                                             "SpentMoney",
                                                             "SpentMoneyExact"};

  /// The member named exactly `name`, or none.
  static std::optional<UserData::MissionCategory> Parse(std::string_view name) {
    // The position found is cast straight to the enum, so NAMES must follow the enum's values from
    // 0 without gaps. "OwnRoom" stands at index 3 and becomes the member with value 3; a name
    // inserted in the middle would shift all those after it.
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
      if (NAMES[i] == name) return static_cast<UserData::MissionCategory>(i);
    }
    // Case counts: "tap" does not match "Tap" and ends here.
    return std::nullopt;
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
