#pragma once

namespace Halvex::Vadozu::Pyrel::UserData {

/// The kind of a mission; stored in the save by number. The Exact members occur only in tables and
/// seeds: a mission made from one is stored under its base category.
enum class MissionCategory : int {
  Tap = 0,
  OwnBuilding = 1,
  OwnStaffLevel = 2,
  OwnRoom = 3,
  UpgradeRoom = 4,
  UpgradeRoomExact = 5,
  CollectFacility = 6,
  UpgradeFacility = 7,
  InviteTenant = 8,
  CollectTenant = 9,
  UpgradeTenant = 10,
  EarnMoney = 11,
  EarnMoneyExact = 12,
  SpentMoney = 13,
  SpentMoneyExact = 14,
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
