#pragma once
// Every read-only game table, loaded once per process through the framework table loader from
// "Database/<table>". A missing or malformed table fails the load with the loader's
// DatabaseException; a duplicate id or a row naming no enumeration member fails it too.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Database/BuildingDB.h"
#include "Game/Database/FacilityDB.h"
#include "Game/Database/FacilityRarityDB.h"
#include "Game/Database/IndexedTenants.h"
#include "Game/Database/OrderedMap.h"
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Database/PurchaseDB.h"
#include "Game/Database/RequirementDB.h"
#include "Game/Database/RoomDB.h"
#include "Game/Database/ShopDB.h"
#include "Game/Database/StaffDB.h"
#include "Game/Database/TenantDB.h"
#include "Game/Database/TenantRarityDB.h"
#include "Game/Database/WallpaperDB.h"

namespace Halvex::Vadozu::Pyrel::Database {

class DatabaseMain {
 public:
  /// False until the tables, audio and save have been loaded for this process.
  inline static bool isLoaded = false;
  static constexpr int ADS_MAX_CYCLE = 3;
  static constexpr std::string_view BGM_PATH = "Audio/BGM/";
  static constexpr std::string_view SFX_PATH = "Audio/SFX/";
  static constexpr std::string_view VOICE_PATH = "Audio/Voice/";
  /// Tenants with a welcome voice of their own.
  static constexpr std::array<std::string_view, 16> SPECIAL_VOICES = {
      "3", "4", "8", "9", "10", "14", "17", "18", "19", "20", "23", "24", "26", "27", "28", "30"};
  /// Tenants that use the schoolboy voices.
  static constexpr std::array<std::string_view, 5> SCHOOLBOY_VOICES = {"1", "11", "12", "22", "29"};

  /// Loads every table, replacing what an earlier load held.
  void LoadDatabase();
  /// Registers every clip the game plays; does nothing once the game has loaded.
  void LoadAudio();
  /// Registers the background track `BGM_PATH` + name under `name`.
  void LoadBGM(const std::string& name);
  /// Registers the sound effect `SFX_PATH` + name under `name`.
  void LoadSFX(const std::string& name);
  /// Registers the voice clip `VOICE_PATH` + name under `name`, played as a sound effect.
  void LoadVoice(const std::string& name);
  /// Recounts the unlocked tenants of each rarity at the saved rank.
  void RefreshTenantCounterData();
  /// Where the saved rank level comes from; 0 until the save model provides it.
  void SetRankLevelSource(std::function<int()> source) { rankLevelSource_ = std::move(source); }

  const std::vector<BuildingDB>& buildings() const { return buildings_; }
  const std::vector<RoomDB>& rooms() const { return rooms_; }
  const std::vector<WallpaperDB>& wallpaper() const { return wallpaper_; }
  const std::vector<StaffDB>& staffs() const { return staffs_; }
  /// Index = level − 1.
  const std::vector<RequirementDB>& requirements() const { return requirements_; }
  const std::vector<TenantDB>& allTenants() const { return allTenants_; }
  /// By id, enumerated by rarity, then name.
  const OrderedMap<std::string, TenantDB>& tenants() const { return tenants_; }
  IndexedTenants& indexedTenants() { return indexedTenants_; }
  const IndexedTenants& indexedTenants() const { return indexedTenants_; }
  /// Index = RarityType.
  const std::vector<TenantRarityDB>& tenantRarities() const { return tenantRarities_; }
  const std::vector<FacilityDB>& allFacilities() const { return allFacilities_; }
  /// By id, enumerated by rarity, then name.
  const OrderedMap<std::string, FacilityDB>& facilities() const { return facilities_; }
  /// Index = RarityType.
  const std::vector<FacilityRarityDB>& facilityRarities() const { return facilityRarities_; }
  /// One list per rarity, each in table order.
  const std::vector<std::vector<FacilityDB>>& facilitiesByRarity() const { return _facilities; }
  const std::vector<PeriodicRewardDB>& periodics() const { return _periodics; }
  const std::vector<PeriodicRewardDB>& freePeriodics() const { return _freePeriodics; }
  const std::vector<PeriodicRewardDB>& adsPeriodics() const { return _adsPeriodics; }
  const OrderedMap<int, ShopDB>& shops() const { return shops_; }
  const OrderedMap<std::string, PurchaseDB>& purchases() const { return purchases_; }

  /// Flying rewards handed out per kind since the last reset.
  int freePeriodicCounter = 0;
  int adsPeriodicCounter = 0;

 private:
  void LoadBuildings();
  void LoadTenants();
  void LoadFacilities();
  void LoadRewards();

  std::vector<BuildingDB> buildings_;
  std::vector<RoomDB> rooms_;
  std::vector<WallpaperDB> wallpaper_;
  std::vector<StaffDB> staffs_;
  std::vector<RequirementDB> requirements_;
  std::vector<TenantDB> allTenants_;
  OrderedMap<std::string, TenantDB> tenants_;
  IndexedTenants indexedTenants_;
  std::vector<TenantRarityDB> tenantRarities_;
  std::vector<FacilityDB> allFacilities_;
  OrderedMap<std::string, FacilityDB> facilities_;
  std::vector<FacilityRarityDB> facilityRarities_;
  std::vector<std::vector<FacilityDB>> _facilities;
  std::vector<PeriodicRewardDB> _periodics;
  std::vector<PeriodicRewardDB> _freePeriodics;
  std::vector<PeriodicRewardDB> _adsPeriodics;
  OrderedMap<int, ShopDB> shops_;
  OrderedMap<std::string, PurchaseDB> purchases_;
  std::function<int()> rankLevelSource_;
};

}  // namespace Halvex::Vadozu::Pyrel::Database
