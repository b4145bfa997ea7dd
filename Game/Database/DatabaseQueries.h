#pragma once
// The game's questions to its tables: random tenant, facility and flying-reward picks, the rows
// that unlock at a rank, and the rarity rows of a tenant or facility.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Game/Database/DatabaseMain.h"
#include "Game/Database/FacilityEffectType.h"
#include "Game/UserData/VornProgress.h"

namespace Halvex::Vadozu::Pyrel::Database {

class DatabaseQueries {
 public:
  /// Answers over `database`, reading rank, owned cards and daily counts from `progress`.
  DatabaseQueries(DatabaseMain& database, const UserData::VornProgress& progress)
      : database_(database), progress_(progress) {}

  /// The total bonus of a facility effect; 0 for every effect until set.
  void SetBonusEffectSource(std::function<float(FacilityEffectType)> source) { bonusEffect_ = std::move(source); }
  /// One cycle's income of every unlocked room; 0 until set.
  void SetRoomIncomeSource(std::function<double()> source) { roomIncome_ = std::move(source); }
  /// Whether a rewarded video can be shown; false until set.
  void SetVideoAvailableSource(std::function<bool()> source) { videoAvailable_ = std::move(source); }

  std::optional<std::string> GetRandomTenant(const std::optional<std::string>& exceptionId, int forcedRarity) const;
  std::optional<std::string> GetTenantFromRarityGroup(int rarityId, const std::optional<std::string>& exceptionId) const;
  /// Rank-up shards: only tenants actually found are handed out, so the list may be shorter.
  std::vector<std::string> GetRandomTenantLimited(int tenantTypeLimit, int count) const;
  /// None only when no included rarity has any facility at all.
  std::optional<std::string> GetRandomFacilityByRarity(const std::vector<int>& includedRarities) const;
  std::vector<std::string> GetRandomFacilityLimited(int facilityTypeLimit, int count) const;
  std::vector<int> GetFacilityRaritiesForRandom(int rank) const;
  /// Advances the flying-reward counters; none when the table lacks a row of the chosen kind and type.
  std::optional<PeriodicRewardDB> GetRandomPeriodics() const;

  /// Null for an unknown tenant or a rarity without a row.
  const TenantRarityDB* GetTenantRarity(const std::string& id) const;
  /// Null for an unknown facility or a rarity without a row.
  const FacilityRarityDB* GetFacilityRarity(const std::string& id) const;

  std::vector<TenantDB> GetTenantUnlockedAtRank(int rank) const;
  std::vector<FacilityDB> GetFacilityUnlockedAtRank(int rank) const;
  std::vector<WallpaperDB> GetWallpaperUnlockedAtRank(int rank) const;
  std::optional<StaffDB> GetStaffUnlockedAtRank(int rank) const;
  std::vector<RoomDB> GetRoomUnlockedAtRank(int rank) const;
  std::vector<BuildingDB> GetBuildingUnlockedAtRank(int rank) const;
  /// 0 when the index is outside the room table.
  int GetRoomUnlockedRank(int roomIndex) const;
  std::vector<ShopDB> GetShopByRewardType(int rewardType) const;

 private:
  int RankLevel() const;
  float Bonus(FacilityEffectType type) const;
  int ShardBonus() const;
  bool OwnsTenant(const std::string& id) const;
  bool TenantStays(const std::string& id) const;
  bool OwnsFacility(const std::string& id) const;
  float FacilityWeight(int rarity) const;

  DatabaseMain& database_;
  const UserData::VornProgress& progress_;
  std::function<float(FacilityEffectType)> bonusEffect_;
  std::function<double()> roomIncome_;
  std::function<bool()> videoAvailable_;
};

}  // namespace Halvex::Vadozu::Pyrel::Database
