#include "Game/Database/DatabaseMain.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Database/DatabaseException.h"
#include "Framework/Package/Database/DatabaseManager.h"

namespace Halvex::Vadozu::Pyrel::Database {

namespace {

using Framework::Database::DatabaseException;

constexpr std::size_t kRarityCount = EnumMemberNames(RarityType{}).size();

// An empty table text reads as no rows.
template <class T>
std::vector<T> LoadTable(const std::string& name) {
  std::optional<std::vector<T>> rows = Framework::Core::QVR::Database().LoadArray<T>(name);
  return rows ? std::move(*rows) : std::vector<T>{};
}

template <class K, class V>
void AddUnique(OrderedMap<K, V>& map, const K& key, const V& value, const std::string& table) {
  if (!map.Add(key, value)) {
    throw DatabaseException("Table \"" + table + "\" holds the id \"" + key + "\" more than once");
  }
}

template <class V>
void AddUnique(OrderedMap<int, V>& map, int key, const V& value, const std::string& table) {
  if (!map.Add(key, value)) {
    throw DatabaseException("Table \"" + table + "\" holds the id " + std::to_string(key) + " more than once");
  }
}

template <class Row>
void RequireOneRowPerRarity(const std::vector<Row>& rows, const std::string& table) {
  if (rows.size() != kRarityCount) {
    throw DatabaseException("Table \"" + table + "\" must hold one row per rarity, found " +
                            std::to_string(rows.size()));
  }
}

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

}  // namespace

void DatabaseMain::LoadDatabase() {
  LoadBuildings();
  requirements_ = LoadTable<RequirementDB>("Requirement");
  LoadTenants();
  LoadFacilities();
  LoadRewards();
  wallpaper_ = LoadTable<WallpaperDB>("Wallpaper");
  staffs_ = LoadTable<StaffDB>("Staff");
}

void DatabaseMain::LoadBuildings() {
  buildings_ = LoadTable<BuildingDB>("Building");
  rooms_ = LoadTable<RoomDB>("Room");
}

void DatabaseMain::LoadTenants() {
  allTenants_ = LoadTable<TenantDB>("Tenant");
  tenantRarities_ = LoadTable<TenantRarityDB>("TenantRarity");
  RequireOneRowPerRarity(tenantRarities_, "TenantRarity");

  tenants_.Clear();
  for (const TenantDB& tenant : allTenants_) AddUnique(tenants_, tenant.id, tenant, "Tenant");

  indexedTenants_.orderedList = allTenants_;
  RefreshTenantCounterData();
  std::stable_sort(indexedTenants_.orderedList.begin(), indexedTenants_.orderedList.end(),
                   [](const TenantDB& a, const TenantDB& b) { return a.rarityEnum() < b.rarityEnum(); });

  tenants_.Clear();
  for (const TenantDB& tenant : SortedByRarityThenName(allTenants_)) tenants_.Add(tenant.id, tenant);
}

void DatabaseMain::LoadFacilities() {
  allFacilities_ = LoadTable<FacilityDB>("Facility");
  facilityRarities_ = LoadTable<FacilityRarityDB>("FacilityRarity");
  RequireOneRowPerRarity(facilityRarities_, "FacilityRarity");

  facilities_.Clear();
  _facilities.assign(facilityRarities_.size(), {});
  for (const FacilityDB& facility : allFacilities_) {
    AddUnique(facilities_, facility.id, facility, "Facility");
    _facilities[static_cast<std::size_t>(facility.rarityEnum())].push_back(facility);
  }

  facilities_.Clear();
  for (const FacilityDB& facility : SortedByRarityThenName(allFacilities_)) facilities_.Add(facility.id, facility);
}

void DatabaseMain::LoadRewards() {
  _periodics = LoadTable<PeriodicRewardDB>("PeriodicReward");
  _freePeriodics.clear();
  _adsPeriodics.clear();
  for (const PeriodicRewardDB& reward : _periodics) {
    (reward.rewardType == 0 ? _freePeriodics : _adsPeriodics).push_back(reward);
  }

  shops_.Clear();
  for (const ShopDB& shop : LoadTable<ShopDB>("Shop")) AddUnique(shops_, shop.id, shop, "Shop");
  purchases_.Clear();
  for (const PurchaseDB& purchase : LoadTable<PurchaseDB>("Purchase")) {
    AddUnique(purchases_, purchase.id, purchase, "Purchase");
  }
}

void DatabaseMain::LoadAudio() {
  if (isLoaded) return;
  Framework::Audio::AudioManager& audio = Framework::Core::QVR::Audio();
  // The loading scene normally started the service and its ambient track already.
  if (!audio.IsInitialized()) {
    audio.Init();
    LoadBGM("ambient");
    audio.PlayBGM("ambient", 2.0f);
  }
  LoadBGM("fever");
  for (const char* name : {"tap", "button_click", "button_cancel", "unlock", "collect_money", "tier_up", "prestige",
                           "gacha_start", "gacha_end", "gacha_get", "gacha_special", "gacha_levelup", "construction",
                           "gem"}) {
    LoadSFX(name);
  }
  for (const char* role : {"owner_", "staff_"}) {
    for (int n = 1; n <= 5; ++n) LoadVoice(role + std::to_string(n));
  }
  const std::pair<const char*, int> tenantVoices[] = {{"boy", 2}, {"male", 4}, {"female", 3}};
  for (const auto& [kind, count] : tenantVoices) {
    for (int n = 1; n <= count; ++n) {
      LoadVoice("tenant_" + std::string(kind) + "_in_" + std::to_string(n));
      LoadVoice("tenant_" + std::string(kind) + "_out_" + std::to_string(n));
    }
  }
  for (std::string_view id : SPECIAL_VOICES) LoadVoice("tenant_in_" + std::string(id));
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

void DatabaseMain::RefreshTenantCounterData() {
  const int rankLevel = rankLevelSource_ ? rankLevelSource_() : 0;
  indexedTenants_.counters.assign(tenantRarities_.size(), 0);
  for (const TenantDB& tenant : indexedTenants_.orderedList) {
    if (tenant.unlockedAtRank > rankLevel) continue;
    const auto rarity = static_cast<std::size_t>(tenant.rarityEnum());
    if (rarity < indexedTenants_.counters.size()) ++indexedTenants_.counters[rarity];
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Database
