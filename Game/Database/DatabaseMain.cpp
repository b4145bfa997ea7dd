/*
 * Fills the game's tables in memory, derives the sorted and grouped views that the queries read,
 * and registers the audio clips. LoadDatabase runs its steps in a fixed order: tenants and
 * facilities come before requirements, whose rows are checked against the level caps of both
 * rarity tables. When a check that spans two tables fails, the overrides involved give way to the
 * shipped tables and the check runs again; if it still fails, the exception leaves the load. The
 * tenant counters depend on the rank level as well as on the tables, so they need a recount when
 * the rank changes.
 */
#include "Game/Database/DatabaseMain.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Framework/Package/Advertisement/AdType.h"
#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Database/DatabaseContentException.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Database/EditorAssetLoader.h"
#include "Game/Database/TableRules.h"
#include "Game/Database/TableSource.h"
#include "Game/Loading/LoaderMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Shell/PQ.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornModifier.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Database {

namespace {

// The check passed to TableSource::Load for tables that have no content rules of their own.
template <class T>
void AcceptAll(const std::vector<T>&) {}

// Rarity first, then name; the stable sort keeps table order among equal names.
template <class Row>
std::vector<Row> SortedByRarityThenName(std::vector<Row> rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    const RarityType ra = a.rarityEnum();
    const RarityType rb = b.rarityEnum();
    return ra != rb ? ra < rb : a.name < b.name;
  });
  return rows;
}

// Folds the highest maxLevel of the rows into `level`, so calls can be nested over several tables;
// empty rows return `level` unchanged.
template <class Rarity>
int MaxLevel(const std::vector<Rarity>& rows, int level) {
  for (const Rarity& row : rows) level = std::max(level, row.maxLevel);
  return level;
}

}  // namespace

// queries_ is the last member declared, so the tables are constructed before it and destroyed
// after it. The three sources below look their object up on every call instead of keeping a
// pointer, so each may be set before that object exists.
DatabaseMain::DatabaseMain() : queries_(std::make_unique<DatabaseQueries>(*this, UserData::UserDataManager::data)) {
  queries_->SetBonusEffectSource([](FacilityEffectType effect) {
    const Vorn::VornModifier* modifier = Shell::PQ::Vorn::Modifier();
    return modifier != nullptr ? modifier->GetBonusEffect(effect) : 0.0f;
  });
  queries_->SetRoomIncomeSource([] {
    const Vorn::VornValueGetter* value = Shell::PQ::Vorn::Value();
    return value != nullptr ? value->GetUnlockedRoomIncomes(true, -1.0f) : 0.0;
  });
  queries_->SetVideoAvailableSource([] {
    return Framework::Core::QVR::Advertisement().IsAdAvailable(Framework::Advertisement::AdType::VideoRewarded);
  });
}

// Defined here because the header only forward-declares DatabaseQueries, and the unique_ptr needs
// the complete type to delete it.
DatabaseMain::~DatabaseMain() = default;

void DatabaseMain::Awake() {
  // A scene that brings its own copy defers to the one kept from an earlier scene.
  const DatabaseMain* located = Shell::PQ::Database();
  // Null means no other copy has been found, and `this` means the lookup already finds this one;
  // in both cases this object stays.
  if (located != nullptr && located != this) {
    Destroy(&gameObject());
    return;
  }
  DontDestroyOnLoad(*this);
}

// Both flying-reward counters start at zero, the state in which GetRandomPeriodics begins a cycle.
void DatabaseMain::Start() {
  freePeriodicCounter = 0;
  adsPeriodicCounter = 0;
}

// A source that has been set wins over the save. Only this class asks it: DatabaseQueries reads
// the rank from the saved progress directly, so with a source set the counters and the queries can
// work at different ranks.
int DatabaseMain::RankLevel() const {
  if (rankLevelSource_) return rankLevelSource_();
  const auto& rank = UserData::UserDataManager::data.rank;
  return rank ? rank->level : 0;
}

// With 10 rows, level 12 clamps 11 to index 9 and level 0 clamps -1 to index 0. The empty table is
// refused first because `last` would be -1, and std::clamp needs its lower bound not to exceed the
// upper.
const RequirementDB& DatabaseMain::RequirementFor(int level) const {
  if (requirements_.empty()) throw std::logic_error("RequirementFor: the table \"Requirement\" is not loaded");
  const int last = static_cast<int>(requirements_.size()) - 1;
  return requirements_[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

void DatabaseMain::LoadDatabase() {
  Loading::LoaderMain::ForceFPS(60);
  (void)Framework::Core::QVR::Database();
  Framework::Core::QVR::Advertisement().Init();

  LoadBuildings();
  LoadTenants();
  LoadFacilities();
  // Checked against the rarity tables' level caps, so read once they are in.
  LoadRequirements();
  LoadRewards();
  wallpaper_ = TableSource::Load<WallpaperDB>("Wallpaper", AcceptAll<WallpaperDB>);
  staffs_ = TableSource::Load<StaffDB>("Staff", AcceptAll<StaffDB>);
  LoadEditorAssets();

  // Cloned only after every table above has loaded; a load that throws never gets here.
  if (!loader.empty()) Engine::Instantiate(loader, &transform());
  // The mission tables are process-wide, so they load here even where no mission manager exists yet.
  if (Mission::MissionManager* missions = Shell::PQ::MissionManager()) {
    missions->LoadDatabase();
  } else {
    Mission::MissionManager::LoadTables();
  }
}

// Rooms are checked against the number of buildings, so the buildings must be in place first.
void DatabaseMain::LoadBuildings() {
  buildings_ = TableSource::Load<BuildingDB>("Building", TableRules::CheckBuildings);
  buildingCurves_ = EditorAssetLoader::LoadBuildingCurves();
  // The capture reads buildings_.size() each time loadRooms is called, not when it is defined, so
  // the second attempt checks against the shipped building count.
  auto loadRooms = [this] {
    return TableSource::Load<RoomDB>(
        "Room", [count = buildings_.size()](const auto& rows) { TableRules::CheckRooms(rows, count); });
  };
  try {
    rooms_ = loadRooms();
  } catch (const DatabaseContentException& error) {
    // The rooms may fail only because an override changed the buildings; then that override goes.
    if (!TableSource::IsOverridden("Building")) throw;
    TableSource::ReportIgnoredOverride("Building", error.what());
    buildings_ = TableSource::LoadShipped<BuildingDB>("Building", TableRules::CheckBuildings);
    // An exception from this second attempt is thrown inside the handler, so it is not caught here
    // again and ends the load.
    rooms_ = loadRooms();
  }
  _properties = EditorAssetLoader::LoadProperties();
}

void DatabaseMain::LoadRequirements() {
  auto load = [this] {
    // The highest cap over both rarity tables, at least 1. Tenant caps of 10 and 20 with a
    // facility cap of 15 give 20. It is worked out on each call, so the retry sees the caps of the
    // reloaded tables.
    const int maxLevel = MaxLevel(facilityRarities_, MaxLevel(tenantRarities_, 1));
    return TableSource::Load<RequirementDB>(
        "Requirement", [maxLevel](const auto& rows) { TableRules::CheckRequirements(rows, maxLevel); });
  };
  try {
    requirements_ = load();
  } catch (const DatabaseContentException& error) {
    // Likewise an override of a rarity table may raise a level cap past the requirement rows.
    const bool tenantOverride = TableSource::IsOverridden("TenantRarity");
    // With both tables overridden, both overrides are dropped, since the exception is not examined
    // to tell which one raised the cap.
    const bool facilityOverride = TableSource::IsOverridden("FacilityRarity");
    if (!tenantOverride && !facilityOverride) throw;
    if (tenantOverride) {
      TableSource::ReportIgnoredOverride("TenantRarity", error.what());
      tenantRarities_ = TableSource::LoadShipped<TenantRarityDB>(
          "TenantRarity", [](const auto& rows) { TableRules::CheckRarityRows(rows.size(), "TenantRarity"); });
    }
    if (facilityOverride) {
      TableSource::ReportIgnoredOverride("FacilityRarity", error.what());
      facilityRarities_ = TableSource::LoadShipped<FacilityRarityDB>(
          "FacilityRarity", [](const auto& rows) { TableRules::CheckRarityRows(rows.size(), "FacilityRarity"); });
    }
    requirements_ = load();
  }
}

// The rarity table has to be loaded before the counters are refreshed, because its row count sets
// how many counters there are.
void DatabaseMain::LoadTenants() {
  allTenants_ = TableSource::Load<TenantDB>("Tenant", TableRules::CheckTenants);
  tenantRarities_ = TableSource::Load<TenantRarityDB>(
      "TenantRarity", [](const auto& rows) { TableRules::CheckRarityRows(rows.size(), "TenantRarity"); });
  detailPositions_ = EditorAssetLoader::LoadDetailPositions();

  // The copy has to be filled before the refresh, which counts over this list. The sort may
  // follow, as the order does not affect the counts.
  indexedTenants_.orderedList = allTenants_;
  RefreshTenantCounterData();
  // Sorted by rarity alone; stability keeps table order inside a rarity, unlike tenants_ below,
  // which is ordered by name there.
  std::stable_sort(indexedTenants_.orderedList.begin(), indexedTenants_.orderedList.end(),
                   [](const TenantDB& a, const TenantDB& b) { return a.rarityEnum() < b.rarityEnum(); });

  // Cleared first so that a repeated load leaves no ids from the earlier tables.
  tenants_.Clear();
  for (const TenantDB& tenant : SortedByRarityThenName(allTenants_)) tenants_.Add(tenant.id, tenant);
}

void DatabaseMain::LoadFacilities() {
  allFacilities_ = TableSource::Load<FacilityDB>("Facility", TableRules::CheckFacilities);
  facilityRarities_ = TableSource::Load<FacilityRarityDB>(
      "FacilityRarity", [](const auto& rows) { TableRules::CheckRarityRows(rows.size(), "FacilityRarity"); });

  // One empty list per rarity row, which also drops the lists of an earlier load. The loop indexes
  // by rarityEnum() without a bounds check, so the rarity table must have a row for every rarity a
  // facility uses.
  _facilities.assign(facilityRarities_.size(), {});
  for (const FacilityDB& facility : allFacilities_) {
    _facilities[static_cast<std::size_t>(facility.rarityEnum())].push_back(facility);
  }

  facilities_.Clear();
  for (const FacilityDB& facility : SortedByRarityThenName(allFacilities_)) facilities_.Add(facility.id, facility);
}

// Splits the periodic rewards by type, 0 being free and any other value going to the ads list,
// then loads shop and purchases together because their rows must agree.
void DatabaseMain::LoadRewards() {
  _periodics = TableSource::Load<PeriodicRewardDB>("PeriodicReward", AcceptAll<PeriodicRewardDB>);
  _freePeriodics.clear();
  _adsPeriodics.clear();
  for (const PeriodicRewardDB& reward : _periodics) {
    (reward.rewardType == 0 ? _freePeriodics : _adsPeriodics).push_back(reward);
  }

  // Both tables stay in locals until they agree. If the check fails for good, shops_ and
  // purchases_ still hold what they had before.
  std::vector<ShopDB> shops = TableSource::Load<ShopDB>("Shop", TableRules::CheckShops);
  std::vector<PurchaseDB> purchases = TableSource::Load<PurchaseDB>("Purchase", TableRules::CheckPurchases);
  // Overrides may break the rule together with a shipped table: the shop's override goes first
  // (it dropped the row), then the packs' (they gave boosts the shop cannot carry). Shipped tables
  // that break it fail the load.
  const std::pair<const char*, std::function<void()>> overrides[] = {
      {"Shop", [&shops] { shops = TableSource::LoadShipped<ShopDB>("Shop", TableRules::CheckShops); }},
      {"Purchase",
       [&purchases] { purchases = TableSource::LoadShipped<PurchaseDB>("Purchase", TableRules::CheckPurchases); }},
  };
  // Each round checks first and drops at most one override. If the shop override alone is at
  // fault, round one reloads Shop and round two passes and breaks; if the check still fails there,
  // an overridden Purchase is reloaded as well.
  for (const auto& [table, loadShipped] : overrides) {
    try {
      TableRules::CheckPackBoosts(shops, purchases);
      break;
    } catch (const DatabaseContentException& error) {
      // Without an override there is nothing to drop, so the next round repeats the check on
      // behalf of the other table.
      if (!TableSource::IsOverridden(table)) continue;
      TableSource::ReportIgnoredOverride(table, error.what());
      loadShipped();
    }
  }
  // Needed because the loop never checks after its last reload, and because it swallows the
  // exception when neither table is overridden. Here the exception goes out to the caller.
  TableRules::CheckPackBoosts(shops, purchases);
  shops_.Clear();
  for (const ShopDB& shop : shops) shops_.Add(shop.id, shop);
  purchases_.Clear();
  for (const PurchaseDB& purchase : purchases) purchases_.Add(purchase.id, purchase);
}

void DatabaseMain::LoadEditorAssets() {
  wallpaperTextures_ = EditorAssetLoader::LoadWallpapers();
  tutorials_ = EditorAssetLoader::LoadTutorials();
}

namespace {

// Index 0 is the track LoadAudio starts with, so the order matters.
constexpr std::array<const char*, 2> kMusic = {"ambient", "fever"};
// The size must match the list: surplus elements would be null pointers, which cannot be turned
// into a std::string.
constexpr std::array<const char*, 14> kEffects = {
    "tap",         "button_click", "button_cancel", "unlock",        "collect_money", "tier_up",      "prestige",
    "gacha_start", "gacha_end",    "gacha_get",     "gacha_special", "gacha_levelup", "construction", "gem"};

// Builds 44 names: 10 for owner and staff, 18 for the tenant kinds, and 16 for the tenants with a
// voice of their own.
std::vector<std::string> VoiceNames() {
  std::vector<std::string> names;
  for (const char* role : {"owner_", "staff_"}) {
    for (int n = 1; n <= 5; ++n) names.push_back(role + std::to_string(n));
  }
  const std::pair<const char*, int> tenantVoices[] = {{"boy", 2}, {"male", 4}, {"female", 3}};
  for (const auto& [kind, count] : tenantVoices) {
    for (int n = 1; n <= count; ++n) {
      // Every number yields a pair, such as tenant_boy_in_1 and tenant_boy_out_1, so each count
      // stands for that many clips of both sorts.
      names.push_back("tenant_" + std::string(kind) + "_in_" + std::to_string(n));
      names.push_back("tenant_" + std::string(kind) + "_out_" + std::to_string(n));
    }
  }
  for (std::string_view id : DatabaseMain::SPECIAL_VOICES) names.push_back("tenant_in_" + std::string(id));
  return names;
}

}  // namespace

// Does not set isLoaded itself, so until that flag is set elsewhere another call registers the
// clips again.
void DatabaseMain::LoadAudio() {
  if (isLoaded) return;
  Framework::Audio::AudioManager& audio = Framework::Core::QVR::Audio();
  // The loading scene normally started the service and its ambient track already.
  if (!audio.IsInitialized()) {
    // The service is started first, then the track is registered, and only then can it be played
    // by name.
    audio.Init();
    LoadBGM(kMusic[0]);
    audio.PlayBGM(kMusic[0], 2.0f);
  }
  // Starts at 1 because track 0 has been dealt with above or by the loading scene.
  for (std::size_t i = 1; i < kMusic.size(); ++i) LoadBGM(kMusic[i]);
  for (const char* name : kEffects) LoadSFX(name);
  for (const std::string& name : VoiceNames()) LoadVoice(name);
}

// Built on the first call and kept for the process. It uses the same lists and path prefixes as
// LoadAudio, so a clip added to a list shows up in both; today that makes 60 paths.
const std::vector<std::string>& DatabaseMain::AudioPaths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> out;
    for (const char* name : kMusic) out.push_back(std::string(BGM_PATH) + name);
    for (const char* name : kEffects) out.push_back(std::string(SFX_PATH) + name);
    for (const std::string& name : VoiceNames()) out.push_back(std::string(VOICE_PATH) + name);
    return out;
  }();
  return paths;
}

void DatabaseMain::LoadBGM(const std::string& name) {
  Framework::Core::QVR::Audio().LoadAudio(name, std::string(BGM_PATH) + name, Framework::Audio::AudioType::BGM);
}

void DatabaseMain::LoadSFX(const std::string& name) {
  Framework::Core::QVR::Audio().LoadAudio(name, std::string(SFX_PATH) + name, Framework::Audio::AudioType::SFX);
}

void DatabaseMain::LoadVoice(const std::string& name) {
  Framework::Core::QVR::Audio().LoadAudio(name, std::string(VOICE_PATH) + name, Framework::Audio::AudioType::SFX);
}

// Has to run again after a rank change, since GetTenantFromRarityGroup takes its offsets from
// these counters.
void DatabaseMain::RefreshTenantCounterData() {
  const int rankLevel = RankLevel();
  indexedTenants_.counters.assign(tenantRarities_.size(), 0);
  for (const TenantDB& tenant : indexedTenants_.orderedList) {
    if (tenant.unlockedAtRank > rankLevel) continue;
    const auto rarity = static_cast<std::size_t>(tenant.rarityEnum());
    // A rarity outside the table is left uncounted; a negative one becomes a huge value in the
    // cast and fails the same test.
    if (rarity < indexedTenants_.counters.size()) ++indexedTenants_.counters[rarity];
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Database
