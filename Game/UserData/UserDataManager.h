#pragma once
// The game's static owner of the saved progress: loads, checks and migrates it at start-up, saves it
// through the framework store, and carries out the state changes several subsystems share (money and
// gems with their ledgers, collected tenants and facilities, the rank-up sequence, timed boosts).
// A stored document that cannot be read whole is never saved over: its text is kept aside under a
// key of its own, the player is told through the error pipeline, and the game starts afresh.
#include <string>

#include "Game/Database/FacilityDB.h"
#include "Game/Database/ShopDB.h"
#include "Game/Database/TenantDB.h"
#include "Game/UserData/FacilityProgress.h"
#include "Game/UserData/GemPurposeType.h"
#include "Game/UserData/GemSourceType.h"
#include "Game/UserData/TenantProgress.h"
#include "Game/UserData/VornProgress.h"

namespace Halvex::Vadozu::Pyrel::UserData {

class UserDataManager {
 public:
  /// Distinct tenants a rank-up draws its shards from.
  static constexpr int TENANTTYPELIMIT = 4;
  /// Distinct facilities a rank-up draws its shards from.
  static constexpr int FACILITYTYPELIMIT = 4;
  /// Rooms every saved building holds, index = slot.
  static constexpr int ROOMS_PER_BUILDING = 5;

  /// The live progress; replaced by assignment, never re-pointed.
  inline static VornProgress data;

  /// Loads, validates and migrates `data`; does not save.
  static void CheckData();
  /// Writes the progress, but only in a scene with a tutorial manager and no tutorial step running.
  /// A failed save is retried later; `force` tries even while that retry waits (the player leaves).
  static void Save(bool alsoSaveToCloudSave, bool force = false);
  /// Writes the progress through the framework store whatever the tutorial state. A failure is
  /// logged and retried later (SaveRetry); `force` tries even while a retry waits. True when written.
  static bool SaveToStore(bool alsoSaveToCloudSave, bool force = false);

  static void AddMoney(double value);
  static void ReduceMoney(double value);
  static void AddGem(double value, GemSourceType sourceType);
  static void ReduceGem(double value, GemPurposeType purposeType);
  static void AddGemSource(GemSourceType sourceType, double value);
  static void AddGemPurpose(GemPurposeType purposeType, double value);

  /// One shard of `tenant`; the first one collects it.
  static void AddTenant(const Database::TenantDB& tenant);
  /// One shard of `facility`; the first one collects it.
  static void AddFacility(const Database::FacilityDB& facility);

  /// The rank-up sequence; `count` is the number of ranks gained.
  static void UpgradeRank(int count);
  static void AddShardRankUpReward();
  static void AddTenantShard(int tier);
  static void AddFacilityShard(int tier);

  /// Stores a bought timed boost, merging every saved boost of the same kind into it.
  static void AddEffect(const Database::ShopDB& shop);

  /// The first saved entry with `id`, or null.
  static TenantProgress* GetTenantData(const std::string& id);
  /// The first saved entry with `id`, or null.
  static FacilityProgress* GetFacilityData(const std::string& id);

  /// Saved buildings that are built.
  static int GetOwnBuildingCount();
  /// Unlocked rooms inside built buildings.
  static int GetOwnRoomCount();
  /// The highest staff level of a room inside a built building; 0 when there is none.
  static int GetMaxLevelStaff();

  static void MarkRateDone();
  static void AddSkipRateCount();
};

}  // namespace Halvex::Vadozu::Pyrel::UserData
