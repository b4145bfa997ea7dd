#pragma once
// The goal arithmetic of missions, sized from the player's rank and economy at the moment a
// mission is made.
#include <cstdint>
#include <functional>
#include <utility>

#include "Game/UserData/MissionCategory.h"

namespace Halvex::Vadozu::Pyrel::Room {
class RoomMain;
}

namespace Halvex::Vadozu::Pyrel::Mission {

class MissionCalculator {
 public:
  /// Income of the unlocked rooms over a number of seconds.
  using IncomeSource = std::function<double(float seconds)>;
  /// Consecutive level upgrades of a room that a budget pays for.
  using UpgradeCountSource = std::function<int(const Room::RoomMain& room, double budget)>;

  /// Where the room income comes from; without a source there is no income.
  void SetIncomeSource(IncomeSource source) { incomeSource_ = std::move(source); }
  /// Where a room's affordable upgrades come from; without a source none is affordable.
  void SetUpgradeCountSource(UpgradeCountSource source) { upgradeCountSource_ = std::move(source); }

  double CalculateMissionGoal(UserData::MissionCategory category, int benchmark, int targetID) const;
  /// Levels to buy on room `targetID` (building × 5 + slot); 19 when that room is not unlocked.
  double CalculateGoalRoom(int benchmark, int targetID) const;
  /// `benchmark` times a minute of room income, but at least the rank's floor times `minConstant`.
  double GetMoneyRequired(int benchmark, double minConstant) const;
  double CalculateGoalMoney(int benchmark) const { return GetMoneyRequired(benchmark, 1000); }
  /// The rank's money floor factor: 1, 10, then (r × (r − 1) / 2) × 10 + 10.
  static std::int64_t GetMinimumValueVariable(int rank);
  /// The player's current count that a continuous mission of `category` starts from.
  double GetContinousMissionProgress(UserData::MissionCategory category) const;

  /// Seconds of income a money goal is measured in.
  static constexpr float MONEY_GOAL_SECONDS = 60;
  /// Goal of a room-upgrade mission whose room is not unlocked.
  static constexpr double ROOM_GOAL_WITHOUT_ROOM = 19;

 private:
  IncomeSource incomeSource_;
  UpgradeCountSource upgradeCountSource_;
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
