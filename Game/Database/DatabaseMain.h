#pragma once
// Every read-only game table and editor asset, loaded once per process; the scene singleton
// reached as PQ::Database(), kept across scene loads. Tables come through the framework table
// loader from "Database/<table>" and are held to their content rules (TableRules): a shipped
// table that is missing, malformed or breaks a rule fails the load with a DatabaseException, a
// data-folder override that does so is ignored with an error line (TableSource).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Database/BuildingCurveScriptable.h"
#include "Game/Database/DetailPositionScriptable.h"
#include "Game/Database/PropertyDataScriptable.h"
#include "Game/Template/Singleton.h"
#include "Game/Tutorial/TutorialEvent.h"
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

class DatabaseQueries;

class DatabaseMain : public Template::Singleton<DatabaseMain> {
 public:
  DatabaseMain();
  ~DatabaseMain() override;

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

  /// Object template cloned as a child at the end of LoadDatabase; empty clones nothing.
  std::string loader;

  /// Loads every table and asset, replacing what an earlier load held, then the mission tables
  /// when the scene has a mission manager.
  void LoadDatabase();
  /// Registers every clip the game plays; does nothing once the game has loaded.
  void LoadAudio();
  /// Every clip path LoadAudio registers: the music, the effects, then the voices.
  static const std::vector<std::string>& AudioPaths();
  /// Registers the background track `BGM_PATH` + name under `name`.
  void LoadBGM(const std::string& name);
  /// Registers the sound effect `SFX_PATH` + name under `name`.
  void LoadSFX(const std::string& name);
  /// Registers the voice clip `VOICE_PATH` + name under `name`, played as a sound effect.
  void LoadVoice(const std::string& name);
  /// Recounts the unlocked tenants of each rarity at the saved rank.
  void RefreshTenantCounterData();
  /// Where the saved rank level comes from; the game's saved progress unless set.
  void SetRankLevelSource(std::function<int()> source) { rankLevelSource_ = std::move(source); }

  /// The answers over these tables, bound to the game's saved progress.
  DatabaseQueries& queries() { return *queries_; }
  /// The requirement row of `level`: a level past the table reads the last row, one below 1 the
  /// first. Throws std::logic_error before a load.
  const RequirementDB& RequirementFor(int level) const;

  const std::vector<BuildingDB>& buildings() const { return buildings_; }
  /// Index = room slot within a building.
  const std::vector<BuildingCurveScriptable>& buildingCurves() const { return buildingCurves_; }
  const std::vector<RoomDB>& rooms() const { return rooms_; }
  /// Keyed by the number in each sprite's name, ascending.
  const std::map<int, std::shared_ptr<const Engine::Sprite>>& wallpaperTextures() const { return wallpaperTextures_; }
  const std::vector<WallpaperDB>& wallpaper() const { return wallpaper_; }
  const std::vector<StaffDB>& staffs() const { return staffs_; }
  /// Index = level − 1.
  const std::vector<RequirementDB>& requirements() const { return requirements_; }
  /// Ascending by the number of the asset name; a room's prop entry n is element n − 1.
  const std::vector<PropertyDataScriptable>& properties() const { return _properties; }
  const std::vector<TenantDB>& allTenants() const { return allTenants_; }
  /// By id, enumerated by rarity, then name.
  const OrderedMap<std::string, TenantDB>& tenants() const { return tenants_; }
  IndexedTenants& indexedTenants() { return indexedTenants_; }
  const IndexedTenants& indexedTenants() const { return indexedTenants_; }
  /// Index = RarityType.
  const std::vector<TenantRarityDB>& tenantRarities() const { return tenantRarities_; }
  /// By asset name, in ascending order of the name's number.
  const OrderedMap<std::string, DetailPositionScriptable>& detailPositions() const { return detailPositions_; }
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
  /// Index = TutorialMarker.
  const std::vector<Tutorial::TutorialEvent>& tutorials() const { return tutorials_; }

  /// Flying rewards handed out per kind since the last reset.
  int freePeriodicCounter = 0;
  int adsPeriodicCounter = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadBuildings();
  void LoadTenants();
  void LoadFacilities();
  void LoadRewards();
  void LoadRequirements();
  void LoadEditorAssets();
  int RankLevel() const;

  std::vector<BuildingDB> buildings_;
  std::vector<BuildingCurveScriptable> buildingCurves_;
  std::vector<RoomDB> rooms_;
  std::map<int, std::shared_ptr<const Engine::Sprite>> wallpaperTextures_;
  std::vector<WallpaperDB> wallpaper_;
  std::vector<StaffDB> staffs_;
  std::vector<RequirementDB> requirements_;
  std::vector<PropertyDataScriptable> _properties;
  std::vector<TenantDB> allTenants_;
  OrderedMap<std::string, TenantDB> tenants_;
  IndexedTenants indexedTenants_;
  std::vector<TenantRarityDB> tenantRarities_;
  OrderedMap<std::string, DetailPositionScriptable> detailPositions_;
  std::vector<FacilityDB> allFacilities_;
  OrderedMap<std::string, FacilityDB> facilities_;
  std::vector<FacilityRarityDB> facilityRarities_;
  std::vector<std::vector<FacilityDB>> _facilities;
  std::vector<PeriodicRewardDB> _periodics;
  std::vector<PeriodicRewardDB> _freePeriodics;
  std::vector<PeriodicRewardDB> _adsPeriodics;
  OrderedMap<int, ShopDB> shops_;
  OrderedMap<std::string, PurchaseDB> purchases_;
  std::vector<Tutorial::TutorialEvent> tutorials_;
  std::function<int()> rankLevelSource_;
  std::unique_ptr<DatabaseQueries> queries_;
};

}  // namespace Halvex::Vadozu::Pyrel::Database
