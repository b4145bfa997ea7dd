#include "Game/Mission/MissionManager.h"

#include <optional>

#include "Game/Database/DatabaseContentException.h"
#include "Game/Database/TableSource.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Mission {

using Database::TableSource;
using UserData::MissionCategory;
using UserData::MissionData;
using UserData::UserDataManager;

namespace {

template <class T>
void AcceptAll(const std::vector<T>&) {}

void CheckRankMissions(const std::vector<RankMissionDB>& rows) {
  // Every rank reads a row of this table, clamped to its last.
  if (rows.empty()) throw Database::DatabaseContentException::ForRow("RankMission", std::nullopt, "", "has no rows");
}

int RankLevel() {
  const auto& rank = UserDataManager::data.rank;
  return rank ? rank->level : 0;
}

}  // namespace

void MissionManager::LoadDatabase() {
  // Every table is read before anything is replaced, so a failed load keeps the earlier tables.
  const auto tiers = TableSource::Load<TierDB>("Tier", AcceptAll<TierDB>);
  const auto statics = TableSource::Load<StaticMissionDB>("StaticMission", AcceptAll<StaticMissionDB>);
  const auto categories = TableSource::Load<MissionCategoryDB>("MissionCategory", AcceptAll<MissionCategoryDB>);
  const auto rankMissions = TableSource::Load<RankMissionDB>("RankMission", CheckRankMissions);
  const auto rankNames = TableSource::Load<RankNameDB>("RankTier", AcceptAll<RankNameDB>);

  _missionTier = MissionTier{};
  _missionTier.Init(tiers);
  _missionStatic = MissionStatic{};
  _missionStatic.Init(statics);
  _missionCategoryDict = MissionCategoryDict{};
  _missionCategoryDict.Init(categories);
  rank = MissionRank{};
  rank.Init(rankMissions);
  _rankData = RankData{};
  _rankData.Init(rankNames);
  _missionGenerator.Init(_missionStatic, _missionCategoryDict, _missionCalculator);
  selectedViewMissionIndex = 0;
}

bool MissionManager::ProgressMission(MissionCategory category, double value, int targetID) {
  const bool reached = UserDataManager::data.mission.ProgressMission(category, value, targetID);
  RefreshMissionView();
  return reached;
}

void MissionManager::RefreshMissionView() {
  // The header's rank bar, mission buttons and rank notification, and the mission popup's list,
  // are refreshed here once the scene has those views.
}

void MissionManager::GenerateMissionSeed() {
  const int level = RankLevel();
  auto& mission = UserDataManager::data.mission;
  mission.missionDataSeeds =
      _missionGenerator.GenerateMissionSeed(level, rank.GetMissionCount(level), _missionTier.GetTier(level));
  mission.currentSeed = 0;
  mission.activeMissions.clear();
  UserDataManager::Save(true);
}

bool MissionManager::GenerateNewMissionFromSeed() {
  auto& mission = UserDataManager::data.mission;
  const std::optional<UserData::MissionDataSeed> seed = mission.GetNextSeed();
  if (!seed) {
    RefreshMissionView();
    return false;
  }
  mission.activeMissions.push_back(_missionGenerator.GenerateMission(*seed));
  UserDataManager::Save(true);
  RefreshMissionView();
  return true;
}

void MissionManager::GenerateNewMissionFromSeed(int missionCount) {
  for (int i = 0; i < missionCount; ++i) GenerateNewMissionFromSeed();
}

void MissionManager::ForceResetMission(int forceSeedIndex) {
  GenerateMissionSeed();
  UserDataManager::data.mission.currentSeed = forceSeedIndex;
  GenerateNewMissionFromSeed(ACTIVE_MISSION_COUNT);
  RefreshMissionView();
}

void MissionManager::FinishActiveMission() {
  for (MissionData& active : UserDataManager::data.mission.activeMissions) {
    if (active.IsComplete()) continue;
    active.progress = active.goal;
    break;
  }
  RefreshMissionView();
}

void MissionManager::FinishAllActiveMission() {
  for (MissionData& active : UserDataManager::data.mission.activeMissions) {
    if (!active.IsComplete()) active.progress = active.goal;
  }
  RefreshMissionView();
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
