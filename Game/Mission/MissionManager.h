#pragma once
// The game's mission and rank facade, PQ::MissionManager(): loads the mission tables, plans the
// missions of the current rank, keeps the active ones fed from the plan and counts game events
// into them. The mission state itself is the saved progress (UserDataManager::data).
//
// The tables are process-wide, like the other game tables: the loading scene reads them before
// the game scene, and with it its manager, exists.
#include <cstddef>
#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Mission/MissionCalculator.h"
#include "Game/Mission/MissionCategoryDict.h"
#include "Game/Mission/MissionGenerator.h"
#include "Game/Mission/MissionRank.h"
#include "Game/Mission/MissionStatic.h"
#include "Game/Mission/MissionTier.h"
#include "Game/Mission/RankData.h"
#include "Game/Mission/RankDetail.h"
#include "Game/Template/Singleton.h"
#include "Game/UserData/MissionCategory.h"

namespace Halvex::Vadozu::Pyrel::Mission {

class MissionManager : public Template::Singleton<MissionManager> {
 public:
  /// Missions active at once while the plan lasts.
  static constexpr int ACTIVE_MISSION_COUNT = 3;

  /// Goals are sized from the scene's room income and the rooms' affordable upgrades.
  MissionManager();

  /// Reads "Tier", "StaticMission", "MissionCategory", "RankMission" and "RankTier", in this
  /// order, replacing what an earlier load held. A shipped table that is missing or malformed,
  /// or tables that cannot draw up some rank's plan, throw a DatabaseException.
  static void LoadTables();
  /// LoadTables, and the mission popup opens at the first mission again.
  void LoadDatabase();
  /// The tables have been read in this process.
  static bool IsLoaded() { return !rank.rankList.empty(); }

  /// Adds `value` to the active missions of `category` (room-upgrade missions only on room
  /// `targetID`); true when one of them reached its goal. Does not save.
  bool ProgressMission(UserData::MissionCategory category, double value, int targetID);
  void RefreshMissionView();
  /// Plans the saved rank afresh with no mission active, and saves. Tables that cannot plan the
  /// rank leave it without missions, with an error line.
  void GenerateMissionSeed();
  /// Activates the next planned mission and saves; false when the plan is used up.
  bool GenerateNewMissionFromSeed();
  void GenerateNewMissionFromSeed(int missionCount);
  /// Replans the rank and activates three missions from place `forceSeedIndex` on.
  void ForceResetMission(int forceSeedIndex);
  /// ForceResetMission on the scene's manager; before the game scene has one (the save is checked
  /// in the loading scene) the reset waits for ApplyPendingReset, so goals are sized from the
  /// complex the player will see.
  static void RequestReset(int forceSeedIndex);
  /// Carries out a reset requested before this manager existed; called once the complex stands.
  void ApplyPendingReset();
  /// Completes the first active mission that is not complete.
  void FinishActiveMission();
  void FinishAllActiveMission();
  /// Takes a complete active mission off the list and rewards it: one rank step, 30 seconds of
  /// the rooms' income as a "Periodic" popup, and facility cards of the rarities the rank allows;
  /// then saves. `mission` is an entry of the active list (or equal to one); a mission that is
  /// not active or not complete changes nothing.
  void ClaimMission(const UserData::MissionData& mission);
  void SetSelectedMissionIndex(int index) { selectedViewMissionIndex = index; }

  RankDetail GetRankData() const { return _rankData.GetCurrentRankDetail(); }
  RankDetail GetRankData(int rankLevel) const { return _rankData.GetRankDetail(rankLevel); }

  /// Index = rank.
  static const std::vector<RankMissionDB>& ranks() { return rank.rankList; }
  static MissionTier& tier() { return _missionTier; }
  MissionCalculator& calculator() { return _missionCalculator; }
  static const MissionStatic& missionStatic() { return _missionStatic; }
  static const MissionCategoryDict& categoryDict() { return _missionCategoryDict; }
  static const RankData& rankData() { return _rankData; }

  static inline MissionRank rank;
  /// Raised when a claimed mission has been rewarded.
  Engine::Event<> OnMissionFinishedEvent;
  /// The mission the mission popup opens at.
  int selectedViewMissionIndex = 0;

 private:
  static inline MissionStatic _missionStatic;
  static inline MissionCategoryDict _missionCategoryDict;
  MissionCalculator _missionCalculator;
  static inline MissionTier _missionTier;
  MissionGenerator _missionGenerator;
  static inline RankData _rankData;
  static inline std::optional<int> _pendingReset;
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
