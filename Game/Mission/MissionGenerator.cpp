/*
 * Works in two stages: GenerateMissionSeed lays out a whole rank as category and value pairs, and
 * GenerateMission later turns one seed into a mission with a target, goal and progress. The first
 * stage uses the pool and the appearance counts as scratch state, reset for each plan. The second
 * reads the player's current data, so the same seed can yield different goals at different times.
 * Init must come before both.
 */
#include "Game/Mission/MissionGenerator.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "Engine/Core/Random.h"
#include "Game/Mission/MissionCalculator.h"
#include "Game/Mission/MissionCategoryDict.h"
#include "Game/Mission/MissionCategoryName.h"
#include "Game/Mission/MissionStatic.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Mission {

using UserData::MissionCategory;
using UserData::MissionData;
using UserData::MissionDataSeed;

// Keeps addresses, not copies: the three objects must outlive the generator, and new content
// assigned to them is seen at once.
void MissionGenerator::Init(const MissionStatic& missionStatic, const MissionCategoryDict& categoryDict,
                            const MissionCalculator& calculator) {
  _missionStatic = &missionStatic;
  _missionCategoryDict = &categoryDict;
  _missionCalculator = &calculator;
}

// Init sets all three pointers together, so testing one is enough.
void MissionGenerator::RequireInit() const {
  if (_missionStatic == nullptr) throw std::logic_error("MissionGenerator: used before Init");
}

std::vector<MissionDataSeed> MissionGenerator::GenerateMissionSeed(int rank, int missionCount, int tier) {
  RequireInit();
  // Starting from an empty pool and zero counts makes a plan depend on its arguments and the
  // tables alone, not on the plan before it.
  _randomPool.clear();
  _appearCount.clear();
  std::vector<MissionDataSeed> seeds;
  for (int order = 0; order < missionCount; ++order) {
    MissionDataSeed seed;
    if (const StaticMissionDB* row = _missionStatic->GetStaticMission(rank, order)) {
      // A fixed row with an unknown category name becomes a Tap mission and keeps its value.
      seed.category = MissionCategoryName::Parse(row->missionCategory).value_or(MissionCategory::Tap);
      seed.value = row->value;
    } else {
      if (_randomPool.empty()) RefillPool();
      // Still empty after a refill means that every randomizable category has reached its limit,
      // or that there are none.
      if (_randomPool.empty()) {
        throw MissionPlanException("Mission: no randomizable category is left for place " + std::to_string(order) +
                                   " of the plan of rank " + std::to_string(rank));
      }
      seed.category = _randomPool.front();
      _randomPool.pop_front();
      seed.value = _missionCategoryDict->GetTierValue(seed.category, tier);
    }
    seeds.push_back(seed);
  }
  return seeds;
}

// Adds one round: each category below its limit, once. With A limited to 1 and B unlimited, the
// first round is A, B and each later one only B, so four free places become A, B, B, B.
void MissionGenerator::RefillPool() {
  for (const MissionCategory category : _missionCategoryDict->randomizable) {
    const int maxAppear = _missionCategoryDict->GetMaxAppear(category);
    // Counts entries into the pool, not draws from it; a category seen for the first time starts
    // at 0.
    int& count = _appearCount[category];
    if (maxAppear > 0 && count >= maxAppear) continue;
    _randomPool.push_back(category);
    ++count;
  }
}

MissionData MissionGenerator::GenerateMission(const MissionDataSeed& seed) const {
  RequireInit();
  MissionData mission;
  const bool upgradesRoom =
      seed.category == MissionCategory::UpgradeRoom || seed.category == MissionCategory::UpgradeRoomExact;
  mission.targetId = upgradesRoom ? GetValidRoomID() : 0;
  // The target is chosen first because a room goal depends on it. The seed's own category is
  // passed, so an Exact one keeps its fixed value; only afterwards is it replaced by its base.
  mission.goal = _missionCalculator->CalculateMissionGoal(seed.category, seed.value, mission.targetId);
  const MissionCategoryDB* row = _missionCategoryDict->GetCategoryDB(seed.category);
  if (row != nullptr && row->isContinuous) {
    mission.progress = _missionCalculator->GetContinousMissionProgress(seed.category);
    // A staff level is reached or not: the mission is done at once or starts from nothing.
    if (seed.category == MissionCategory::OwnStaffLevel) {
      // With a goal of 5, a best level of 7 gives progress 5 and a level of 4 gives 0.
      mission.progress = mission.progress >= mission.goal ? mission.goal : 0;
    }
  }
  mission.category = GetValidMissionCategory(seed.category);
  return mission;
}

MissionCategory MissionGenerator::GetValidMissionCategory(MissionCategory category) {
  switch (category) {
    case MissionCategory::UpgradeRoomExact:
      return MissionCategory::UpgradeRoom;
    case MissionCategory::EarnMoneyExact:
      return MissionCategory::EarnMoney;
    case MissionCategory::SpentMoneyExact:
      return MissionCategory::SpentMoney;
    default:
      return category;
  }
}

// Counts the ready rooms and takes the global indexes from 0 up to that count as theirs, which
// relies on rooms becoming ready in index order. With 3 ready and room 1 already targeted, the
// choice is between 0 and 2.
int MissionGenerator::GetValidRoomID() {
  const UserData::VornProgress& data = UserData::UserDataManager::data;
  int ready = 0;
  for (const UserData::BuildingProgress& building : data.buildings) {
    ready += static_cast<int>(std::count_if(building.rooms.begin(), building.rooms.end(),
                                            [](const UserData::RoomProgress& room) { return room.isReadyToUnlock; }));
  }
  std::vector<int> candidates;
  for (int id = 0; id < ready; ++id) {
    const bool targeted = std::any_of(data.mission.activeMissions.begin(), data.mission.activeMissions.end(),
                                      [id](const MissionData& active) {
                                        // Testing the base category is enough, as GenerateMission
                                        // stores Exact missions under it.
                                        return active.category == MissionCategory::UpgradeRoom && active.targetId == id;
                                      });
    if (!targeted) candidates.push_back(id);
  }
  if (candidates.empty()) return 0;
  // The upper bound is exclusive; the size itself would be past the last candidate.
  return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
