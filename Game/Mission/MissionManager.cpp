/*
 * Runs the missions' life cycle: loading the tables, planning a rank, putting missions into play,
 * recording progress and paying out claims. The plan and the active missions live in the shared
 * user data, not here, while this class holds the tables, the calculator and the generator.
 * LoadDatabase must run before a plan is made; GenerateMissionSeed then lays out the rank, and
 * GenerateNewMissionFromSeed takes from it one mission at a time. Changes to the active missions
 * are followed by RefreshMissionView, so that the display and an open popup agree with the data.
 */
#include "Game/Mission/MissionManager.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <memory>
#include <optional>

#include "Engine/Core/Random.h"
#include "Game/Database/DatabaseContentException.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Database/TableSource.h"
#include "Game/Mission/MissionPlanRules.h"
#include "Game/Mission/MissionPopop.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Mission {

using Database::TableSource;
using UserData::MissionCategory;
using UserData::MissionData;
using UserData::UserDataManager;

namespace {

// Stands in as the row check for tables that have no rule of their own at this point.
template <class T>
void AcceptAll(const std::vector<T>&) {}

void CheckRankMissions(const std::vector<RankMissionDB>& rows) {
  // Every rank reads a row of this table, clamped to its last.
  if (rows.empty()) throw Database::DatabaseContentException::ForRow("RankMission", std::nullopt, "", "has no rows");
}

// Compares progress too, so two missions with the same goal but different progress are told apart.
bool SameMission(const MissionData& a, const MissionData& b) {
  return a.category == b.category && a.targetId == b.targetId && a.goal == b.goal && a.progress == b.progress;
}

int RankLevel() {
  const auto& rank = UserDataManager::data.rank;
  return rank ? rank->level : 0;
}

}  // namespace

MissionManager::MissionManager() {
  // Read at the moment a mission is made, so the scene's current economy sizes its goal.
  _missionCalculator.SetIncomeSource([](float seconds) {
    // Without a value getter the income counts as 0, and the rank's floor alone sizes the goal.
    const Vorn::VornValueGetter* value = Shell::PQ::Vorn::Value();
    return value != nullptr ? value->GetUnlockedRoomIncomes(true, seconds) : 0.0;
  });
  _missionCalculator.SetUpgradeCountSource([](const Room::RoomMain& room, double budget) {
    const Room::RoomUpgrader* upgrader = room.upgrader();
    return upgrader != nullptr ? upgrader->GetMaxableUpgradeCount(budget) : 0;
  });
  // The generator keeps the addresses of these members, so they have to stay where they are for as
  // long as it is used.
  _missionGenerator.Init(_missionStatic, _missionCategoryDict, _missionCalculator);
}

void MissionManager::LoadTables() {
  // Every table is read before anything is replaced, so a failed load keeps the earlier tables.
  const auto tiers = TableSource::Load<TierDB>("Tier", AcceptAll<TierDB>);
  const auto statics = TableSource::Load<StaticMissionDB>("StaticMission", AcceptAll<StaticMissionDB>);
  const auto categories = TableSource::Load<MissionCategoryDB>("MissionCategory", AcceptAll<MissionCategoryDB>);
  const auto rankMissions = TableSource::Load<RankMissionDB>("RankMission", CheckRankMissions);
  const auto rankNames = TableSource::Load<RankNameDB>("RankTier", AcceptAll<RankNameDB>);

  // Built as locals, so that the plan rules can be checked on the new tables while the members
  // still hold the old ones. A check that throws leaves the manager unchanged.
  MissionStatic missionStatic;
  missionStatic.Init(statics);
  MissionCategoryDict categoryDict;
  categoryDict.Init(categories);
  MissionPlanRules::Check(rankMissions, missionStatic, categoryDict);

  // Each member gets a fresh object before Init, so no row of an earlier load stays behind.
  _missionTier = MissionTier{};
  _missionTier.Init(tiers);
  // Moved into the existing members, not swapped for new objects: the generator's pointers stay
  // valid and see the new tables.
  _missionStatic = std::move(missionStatic);
  _missionCategoryDict = std::move(categoryDict);
  rank = MissionRank{};
  rank.Init(rankMissions);
  _rankData = RankData{};
  _rankData.Init(rankNames);
}

void MissionManager::LoadDatabase() {
  LoadTables();
  selectedViewMissionIndex = 0;
}

bool MissionManager::ProgressMission(MissionCategory category, double value, int targetID) {
  const bool reached = UserDataManager::data.mission.ProgressMission(category, value, targetID);
  // Views are refreshed whether or not the mission reached its goal, since a partial step moves
  // the bars as well.
  RefreshMissionView();
  return reached;
}

void MissionManager::RefreshMissionView() {
  if (UI::UIMain* display = Shell::PQ::UI::Main()) {
    display->UpdateRankProgressBar();
    display->UpdateMissionProgress();
    display->CheckForRankNotification();
  }
  if (MissionPopop* popup = MissionPopop::instance()) popup->RefreshMissionList();
}

// Replaces the current rank's plan and drops the active missions, finished ones included. It puts
// none into play itself; that is left to GenerateNewMissionFromSeed.
void MissionManager::GenerateMissionSeed() {
  const int level = RankLevel();
  auto& mission = UserDataManager::data.mission;
  // The load refuses tables that cannot plan a rank; should one get through, the rank has no
  // missions and the game goes on.
  std::vector<UserData::MissionDataSeed> seeds;
  if (rank.rankList.empty()) {
    Shell::PyrelDebug::LogError("Mission: the table \"RankMission\" is not loaded; rank " + std::to_string(level) +
                                " has no missions");
  } else {
    try {
      seeds = _missionGenerator.GenerateMissionSeed(level, rank.GetMissionCount(level), _missionTier.GetTier(level));
    } catch (const MissionPlanException& error) {
      // `seeds` is assigned only when the call succeeds, so after the exception it is still empty
      // and the rank gets an empty plan.
      Shell::PyrelDebug::LogError(std::string(error.what()) + "; rank " + std::to_string(level) + " has no missions");
    }
  }
  mission.missionDataSeeds = std::move(seeds);
  mission.currentSeed = 0;
  mission.activeMissions.clear();
  UserDataManager::Save(true);
}

// Returns false once the plan is used up, and then changes and saves nothing.
bool MissionManager::GenerateNewMissionFromSeed() {
  auto& mission = UserDataManager::data.mission;
  const std::optional<UserData::MissionDataSeed> seed = mission.GetNextSeed();
  if (!seed) {
    RefreshMissionView();
    return false;
  }
  // The mission is made before it is added, so the room choice sees the missions already active
  // and avoids their targets. Adding can move the list's storage, so earlier pointers to entries
  // must not be kept across this call.
  mission.activeMissions.push_back(_missionGenerator.GenerateMission(*seed));
  UserDataManager::Save(true);
  RefreshMissionView();
  return true;
}

void MissionManager::GenerateNewMissionFromSeed(int missionCount) {
  // Ignores the result: when the plan runs out early, the remaining rounds only refresh the views.
  for (int i = 0; i < missionCount; ++i) GenerateNewMissionFromSeed();
}

void MissionManager::ForceResetMission(int forceSeedIndex) {
  GenerateMissionSeed();
  // Has to follow GenerateMissionSeed, which sets the position back to 0, and come before the
  // missions are drawn.
  UserDataManager::data.mission.currentSeed = forceSeedIndex;
  GenerateNewMissionFromSeed(ACTIVE_MISSION_COUNT);
  RefreshMissionView();
}

// Works with or without a live manager. Without one the index is kept for ApplyPendingReset, and a
// later request replaces an earlier one.
void MissionManager::RequestReset(int forceSeedIndex) {
  if (MissionManager* manager = instance()) {
    manager->ForceResetMission(forceSeedIndex);
  } else {
    _pendingReset = forceSeedIndex;
  }
}

void MissionManager::ApplyPendingReset() {
  if (!_pendingReset) return;
  const int seed = *_pendingReset;
  // Cleared before the reset runs, so a request is carried out once only.
  _pendingReset.reset();
  ForceResetMission(seed);
}

// Completes only the first unfinished mission in list order; with none unfinished it just
// refreshes the views.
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

// Takes a finished mission off the list, counts it towards the rank, saves, and then lines up the
// rewards: a money popup and, where the rank allows any rarities, random facilities.
void MissionManager::ClaimMission(const MissionData& mission) {
  auto& active = UserDataManager::data.mission.activeMissions;
  // The widgets hand in their own entry; a copy finds the first equal entry.
  auto found = std::find_if(active.begin(), active.end(), [&mission](const MissionData& entry) { return &entry == &mission; });
  if (found == active.end()) {
    // The address test comes first so that, of two equal missions, the one clicked is removed and
    // not merely the first.
    found = std::find_if(active.begin(), active.end(), [&mission](const MissionData& entry) { return SameMission(entry, mission); });
  }
  // Only a complete mission can be claimed; the claim buttons are enabled for nothing else.
  if (found == active.end() || !found->IsComplete()) return;
  // `mission` may refer to the entry just erased or to the one that moved into its place, so
  // nothing below may read it.
  active.erase(found);

  // The rank step is saved with the claim, so a quit right after it loses neither.
  if (!UserDataManager::data.rank) UserDataManager::data.rank = std::make_unique<UserData::RankProgress>();
  UserDataManager::data.rank->completedCount += 1;
  UserDataManager::Save(true);

  using Shell::PQ;
  UI::Popop::UIPopupMain* popup = PQ::UI::Popop();
  if (popup != nullptr) {
    const Vorn::VornValueGetter* value = PQ::Vorn::Value();
    // Half a minute of income, matching the reward's value of 30 below. Without a value getter the
    // popup pays 0.
    const double income = value != nullptr ? value->GetUnlockedRoomIncomes(true, 30.0f) : 0.0;
    Database::PeriodicRewardDB reward;
    reward.id = 9;
    reward.iconId = 5;
    reward.effectType = Database::RewardType::AmountOfMoney;
    reward.value = 30;
    reward.displayedText = "{" + Shell::Formatter::DoubleToCurrency(income, false) + "}";
    // Cards revealed before this popup can raise the income: it pays what it shows.
    reward.fixedAmount = income;
    // Only queued here; showing it waits until everything else has been lined up behind it.
    popup->EnqueuePopUp("Periodic", 0, reward);
  }

  Database::DatabaseMain* database = PQ::Database();
  const int level = RankLevel();
  // No database means no rarities, which is handled like a rank that has none.
  const std::vector<int> included =
      database != nullptr ? database->queries().GetFacilityRaritiesForRandom(level) : std::vector<int>{};
  if (popup != nullptr && popup->lastPopop == "Mission") {
    // The mission popup steps aside for the rewards and opens again after them.
    popup->ShowPopUp(false, true, false, std::nullopt);
    // Queued after the money reward, so the mission list comes back behind it.
    popup->EnqueuePopUp("Mission", 0, {});
  }
  // With no facility to hand out, nothing further joins the queue, so it is started here.
  if (included.empty()) {
    if (popup != nullptr) popup->ShowQueuedPopUp();
  } else if (Vorn::VornMain* complex = PQ::Vorn::Main()) {
    // Range leaves out its upper bound, so the roll is 2 to 6. Tier 0 gives 2 to 6 facilities;
    // tier 2 multiplies by 3 and gives 6 to 18.
    const int count = Engine::Random::Range(2, 7) * (_missionTier.GetTier(level) + 1);
    complex->AddRandomFacilityByRarity(true, false, count, included);
  }
  RefreshMissionView();
  // Raised last, so listeners find the mission gone, the rank count raised and the views up to
  // date.
  OnMissionFinishedEvent.Invoke();
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
