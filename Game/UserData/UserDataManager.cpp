/*
 * Loads the saved progress at start-up, brings it into a shape the rest of the game can index and
 * dereference, and then changes that one in-memory copy as the player earns, spends and collects.
 * CheckData drives the loading: the store fills the data, limits are applied, missing buildings
 * and rooms are added, and the rank and missions are settled last. The later changes write the
 * data and also tell missions, analytics or pages, each of which may be absent and is tested for
 * null. Gem changes save at once; money, tenants, facilities and boosts are changed here without a
 * save.
 */
#include "Game/UserData/UserDataManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/AsideKey.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/GameVersion.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UserData/ProgressLimits.h"
#include "Game/UserData/SaveHold.h"
#include "Game/UserData/SaveRetry.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::UserData {

namespace {

using Engine::PlayerPrefs;
using Shell::PQ;

// The finite ceiling of the ledgers. An infinite amount or sum is brought down to it, since
// infinity minus infinity would turn a balance into NaN.
constexpr double kLargest = std::numeric_limits<double>::max();

std::string StoreKey() { return std::string(Framework::UserData::UserDataManager::KEYWORD); }

// Without a config instance the version of a default GameVersion is used, so callers need no null
// test.
std::string BuildVersion() {
  const Framework::Core::AppConfig* config = Framework::Core::AppConfig::Instance();
  return config != nullptr ? config->version.buildVersion : Framework::Core::GameVersion{}.buildVersion;
}

/// An amount a ledger may take: a NaN or a negative amount would corrupt or shrink it.
bool IsValidAmount(double value, const char* operation) {
  // Infinity passes this test. The money and gem methods bring it down themselves, with kLargest
  // or, in ReduceGem, with the gems held.
  if (!std::isnan(value) && value >= 0) return true;
  Engine::Log::Warning(std::string(operation) + " ignored an amount that is not a number of zero or more");
  return false;
}

/// `ledger` + `amount`, held at the largest double instead of overflowing to infinity.
double Grow(double ledger, double amount) {
  const double sum = ledger + amount;
  return std::isinf(sum) ? kLargest : sum;
}

/// Copies `stored` to a key that no save writes, so the player's text outlives every later save;
/// with `removeOriginal` the stored key goes too, so no later launch reads the text again.
std::string KeepAside(const std::string& stored, bool removeOriginal = true) {
  // The copy is written before the original is deleted, so the text is at no moment absent from
  // both keys, and one Save call follows both changes.
  const std::string aside = Engine::AsideKey::FreePrefsKey(StoreKey() + ".unreadable-");
  PlayerPrefs::SetString(aside, stored);
  if (removeOriginal) PlayerPrefs::DeleteKey(StoreKey());
  PlayerPrefs::Save();
  return aside;
}

/// The error pipeline counts exception lines, so the player hears of the lost progress.
void ReportUnreadable(const std::string& detail) {
  Engine::Log::Write(Engine::LogType::Exception,
                     "The saved progress could not be read and the game starts from a new one; " + detail);
}

std::optional<std::string> StoredText() {
  const std::string key = StoreKey();
  return PlayerPrefs::HasKey(key) ? std::optional<std::string>(PlayerPrefs::GetString(key)) : std::nullopt;
}

/// Hands `data` to the framework store, which fills it from the stored text. A text that does not
/// read whole, or is too long to be a saved game, leaves `data` at its defaults and is kept aside,
/// never saved over.
void LoadFromStore(VornProgress& data, const std::optional<std::string>& stored) {
  const std::string key = StoreKey();
  if (stored && stored->size() > ProgressLimits::MAX_DOCUMENT_BYTES) {
    // KeepAside deletes the stored key, so the Init below no longer meets the oversized text and
    // has nothing of it to parse.
    const std::string aside = KeepAside(*stored);
    Framework::Core::QVR::UserData().Init(&data);
    ReportUnreadable("the text of " + std::to_string(stored->size()) + " bytes is longer than any saved game (" +
                     std::to_string(ProgressLimits::MAX_DOCUMENT_BYTES) + ") and was kept under \"" + aside + "\"");
    return;
  }
  try {
    Framework::Core::QVR::UserData().Init(&data);
  } catch (const std::exception& error) {
    // Init may have filled some fields before it threw, so the whole progress is reset. KeepAside
    // then removes the key, as the second Init would otherwise meet the same text.
    data = VornProgress{};
    const std::string aside = stored ? KeepAside(*stored) : std::string();
    Framework::Core::QVR::UserData().Init(&data);
    ReportUnreadable("the text was kept under \"" + aside + "\": " + error.what());
    return;
  }
  // The store moves a text it cannot read aside under its own key and deletes the original.
  if (stored && !stored->empty() && !PlayerPrefs::HasKey(key)) {
    // There was a text before Init and its key is gone now: that pair is the only sign that the
    // store rejected the text without throwing.
    ReportUnreadable("the text was kept aside by the progress store");
  }
}

/// Brings the loaded progress into the tables' ranges; the text as saved is kept aside first
/// when anything had to change, and stays the stored progress until the next save.
void ApplyLimits(VornProgress& data, const Database::DatabaseMain* database, const std::optional<std::string>& stored) {
  // Apply changes the data in place and reports what it changed; a progress already in range
  // returns before a copy is made.
  const ProgressLimits::Changes changes = ProgressLimits::Apply(data, database);
  if (!changes.Any()) return;
  // With false the stored key stays, so a process that ends before the next save loads the same
  // text and limits it again. Without a stored text the name stays empty and the last message
  // drops its second half.
  const std::string aside = stored ? KeepAside(*stored, false) : std::string();
  // Caps the log lines: if the limit were 10, 13 warnings would give 10 lines and one more that
  // counts the other 3.
  const std::size_t shown = std::min(changes.warnings.size(), ProgressLimits::MAX_WARNINGS);
  for (std::size_t i = 0; i < shown; ++i) Engine::Log::Warning(changes.warnings[i]);
  if (changes.warnings.size() > shown) {
    Engine::Log::Warning("Saved progress: " + std::to_string(changes.warnings.size() - shown) +
                         " more fields were brought into range");
  }
  Engine::Log::Error("The saved progress held values the game cannot use; they were brought into range" +
                     (aside.empty() ? std::string() : " and the text as saved was kept under \"" + aside + "\""));
}

// Forces the list to exactly five slots: a list of 3 gains two default, locked rooms, and a list
// of 7 loses its last two.
void EnsureRooms(BuildingProgress& building) { building.rooms.resize(UserDataManager::ROOMS_PER_BUILDING); }

BuildingProgress NewBuilding(bool isBuilt) {
  BuildingProgress building;
  building.isBuilt = isBuilt;
  EnsureRooms(building);
  return building;
}

// Counts hasUnlocked, not isUnlocked, so a room that is locked again in the current rank still
// counts. Rooms of a building that is not built are left out.
int HasUnlockedRoomCount(const VornProgress& data) {
  int count = 0;
  for (const BuildingProgress& building : data.buildings) {
    if (!building.isBuilt) continue;
    for (const RoomProgress& room : building.rooms) count += room.hasUnlocked ? 1 : 0;
  }
  return count;
}

/// The rank implied by the rooms ever unlocked, and missions that fit the rank and the build.
void AdjustRankAndMissions(VornProgress& data, Database::DatabaseMain* database,
                           const std::optional<std::string>& savedVersion) {
  // Every reader of the rank dereferences it, so a missing rank is always recreated.
  bool created = false;
  if (!data.rank) {
    data.rank = std::make_unique<RankProgress>();
    data.mission = MissionProgress{};
    created = true;
  }
  const int unlocked = HasUnlockedRoomCount(data);
  // With no room ever unlocked there is no room index to look up, so a new player keeps the rank
  // as loaded or created above.
  if (unlocked == 0 || database == nullptr) return;
  // The count becomes the zero-based index of the last unlocked room: 7 rooms ask for the rank of
  // room 6.
  const int minimumRank = database->queries().GetRoomUnlockedRank(unlocked - 1);
  using Mission::MissionManager;
  RankProgress& rank = *data.rank;
  // The rank is only ever raised here: with a minimum of 4, a saved 2 becomes 4 and a saved 5
  // stays. A raise already asks for a mission reset, so the version and plan checks below are
  // skipped.
  if (rank.level < minimumRank) {
    rank.level = minimumRank;
    MissionManager::RequestReset(rank.completedCount);
    return;
  }
  using Framework::Core::GameVersion;
  const bool olderBuild =
      GameVersion::GetVersionCode(savedVersion.value_or("")) < GameVersion::GetVersionCode(BuildVersion());
  bool planMismatch = !data.mission.missionDataSeeds.has_value();
  // Missing seeds already count as a mismatch, so the seeds can be dereferenced below.
  if (!planMismatch && !MissionManager::ranks().empty()) {
    // The rank is clamped to the table: with 10 rows, rank 12 reads row 9 and a negative rank
    // reads row 0. The saved plan fits when it has as many seeds as that row has missions.
    const std::size_t row = std::min<std::size_t>(static_cast<std::size_t>(std::max(rank.level, 0)),
                                                  MissionManager::ranks().size() - 1);
    planMismatch = static_cast<int>(data.mission.missionDataSeeds->size()) != MissionManager::ranks()[row].missionCount;
  }
  if (olderBuild || planMismatch) {
    MissionManager::RequestReset(rank.completedCount);
  } else if (created) {
    // Version and plan fit, but the rank was missing and its missions were cleared, so a reset is
    // still requested, with no missions claimed.
    MissionManager::RequestReset(0);
  }
}

}  // namespace

void UserDataManager::CheckData() {
  SaveRetry::Reset();
  // Read before Init runs, because Init may remove the key and this copy is then what can still be
  // kept aside.
  std::optional<std::string> stored = StoredText();
  LoadFromStore(data, stored);

  if (!data.version) {
    // A document without a version is no save; the text is kept all the same, as the player's.
    if (stored && !stored->empty() && PlayerPrefs::HasKey(StoreKey())) {
      // The key is still there only if LoadFromStore has not already put the text aside, so it is
      // neither copied nor reported twice.
      const std::string aside = KeepAside(*stored);
      ReportUnreadable("the text names no version and was kept under \"" + aside + "\"");
    }
    // Forgetting the text keeps ApplyLimits from making another copy of a progress that has been
    // discarded.
    stored.reset();
    data = VornProgress{};
    // The key goes before Init is repeated, so the fresh progress is not filled from the rejected
    // text again.
    PlayerPrefs::DeleteKey(StoreKey());
    Framework::Core::QVR::UserData().Init(&data);
  }
  // The version that wrote the progress, held apart because data.version ends up as that of the
  // running build, and the mission check needs to compare the two.
  const std::optional<std::string> savedVersion = data.version;
  ApplyLimits(data, PQ::Database(), stored);

  Database::DatabaseMain* database = PQ::Database();
  if (database != nullptr) {
    const std::size_t rows = database->buildings().size();
    // An empty list gets one entry per table row with only the first built: 3 rows give built,
    // unbuilt, unbuilt. A shorter saved list is filled up with unbuilt entries, and a longer one
    // is left as it is.
    if (data.buildings.empty()) {
      for (std::size_t i = 0; i < rows; ++i) data.buildings.push_back(NewBuilding(i == 0));
    } else {
      while (data.buildings.size() < rows) data.buildings.push_back(NewBuilding(false));
    }
  }
  // Every reader indexes the rooms of a building by slot 0 to 4.
  for (BuildingProgress& building : data.buildings) EnsureRooms(building);

  // purchase, boughtWallpapers, gemSources and gemPurposes are values here: a null in the text
  // already reads as their defaults.

  AdjustRankAndMissions(data, database, savedVersion);

  if (database != nullptr) database->RefreshTenantCounterData();

  data.version = BuildVersion();
}

void UserDataManager::Save(bool alsoSaveToCloudSave, bool force) {
  const Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main();
  // No tutorial manager means no save, the same as a running step. SaveToStore has no such test,
  // so gem changes are written even during the tutorial.
  if (tutorial == nullptr || tutorial->onProgress) return;
  SaveToStore(alsoSaveToCloudSave, force);
}

bool UserDataManager::SaveToStore(bool alsoSaveToCloudSave, bool force) {
  // The hold is tested before the back-off, so force does not override it and a skipped save does
  // not count as a failure. The note lets the holder find out afterwards whether a save, or a
  // cloud save, was asked for.
  if (SaveHold::Held()) {
    SaveHold::NoteSkipped(alsoSaveToCloudSave);
    return false;
  }
  return SaveRetry::Attempt([&] { Framework::Core::QVR::UserData().Save(alsoSaveToCloudSave); }, force);
}

void UserDataManager::AddMoney(double value) {
  if (!IsValidAmount(value, "AddMoney")) return;
  const double amount = std::min(value, kLargest);
  data.money = Grow(data.money, amount);
  // ReduceMoney leaves totalIncome alone, so it keeps what was earned while the balance falls.
  data.totalIncome = Grow(data.totalIncome, amount);
  if (Mission::MissionManager* missions = PQ::MissionManager()) {
    missions->ProgressMission(MissionCategory::EarnMoney, amount, 1);
  }
}

void UserDataManager::ReduceMoney(double value) {
  if (!IsValidAmount(value, "ReduceMoney")) return;
  const double amount = std::min(value, kLargest);
  data.analytics.moneySpent = Grow(data.analytics.moneySpent, amount);
  // The balance stops at zero and keeps no debt: spending 80 out of 50 leaves 0, while the ledger
  // and the mission count 80.
  data.money = amount > data.money ? 0 : data.money - amount;
  if (Mission::MissionManager* missions = PQ::MissionManager()) {
    missions->ProgressMission(MissionCategory::SpentMoney, amount, 1);
  }
}

void UserDataManager::AddGem(double value, GemSourceType sourceType) {
  if (!IsValidAmount(value, "AddGem")) return;
  const double amount = std::min(value, kLargest);
  data.gem = Grow(data.gem, amount);
  data.analytics.gemEarned = Grow(data.analytics.gemEarned, amount);
  AddGemSource(sourceType, amount);
  // Saves with the cloud copy as soon as the balance and its ledgers agree. Under a SaveHold this
  // is only noted, so a pack that grants several things can be saved once, whole.
  SaveToStore(true);
  if (UI::Page::UIPageShopMain* shop = PQ::UI::Page::Shop()) shop->RefreshGem();
}

void UserDataManager::ReduceGem(double value, GemPurposeType purposeType) {
  if (!IsValidAmount(value, "ReduceGem")) return;
  // What really leaves the balance: asking for 30 with 20 held takes 20, and both the spent total
  // and the purpose ledger grow by 20, not 30.
  double taken = value;
  if (value > data.gem) {
    taken = data.gem;
    data.gem = 0;
  } else {
    data.gem -= value;
  }
  data.analytics.gemSpent = Grow(data.analytics.gemSpent, taken);
  if (Analytics::AnalyticsMain* analytics = PQ::Analytics()) {
    analytics->TrackProperty("gemSpent", data.analytics.gemSpent);
  }
  AddGemPurpose(purposeType, taken);
  SaveToStore(true);
  if (UI::Page::UIPageShopMain* shop = PQ::UI::Page::Shop()) shop->RefreshGem();
}

void UserDataManager::AddGemSource(GemSourceType sourceType, double value) {
  // Tested again because this method is public and can be called without AddGem.
  if (!IsValidAmount(value, "AddGemSource")) return;
  double& ledger = data.gemSources[static_cast<int>(sourceType)];
  ledger = Grow(ledger, value);
}

void UserDataManager::AddGemPurpose(GemPurposeType purposeType, double value) {
  if (!IsValidAmount(value, "AddGemPurpose")) return;
  double& ledger = data.gemPurposes[static_cast<int>(purposeType)];
  ledger = Grow(ledger, value);
}

// An owned tenant gains a shard and returns early. A new id gets an entry at level 1 with one
// shard and its badge on, and only this path touches the analytics and the modifier.
void UserDataManager::AddTenant(const Database::TenantDB& tenant) {
  if (tenant.id.empty()) {
    Engine::Log::Error("AddTenant ignored a tenant without an id");
    return;
  }
  Database::DatabaseMain* database = PQ::Database();
  if (TenantProgress* owned = GetTenantData(tenant.id)) {
    owned->count += 1;
    // Compared after the increment: with a requirement of 5, the step from 4 to 5 turns the badge
    // on. Nothing here turns it off.
    if (database != nullptr && owned->count >= database->RequirementFor(owned->level).count) {
      owned->hasNotification = true;
    }
    return;
  }
  // Must be asked before the push_back below, as only the very first tenant enables the page.
  if (data.tenants.empty()) {
    if (UI::Page::UIPageTenantMain* page = PQ::UI::Page::Tenant()) page->EnablePage();
  }
  TenantProgress progress;
  progress.id = tenant.id;

  int& collected = data.analytics.count.newTenant;
  collected += 1;
  Analytics::AnalyticsMain* analytics = PQ::Analytics();
  if (analytics != nullptr) {
    analytics->TrackCount("tenant.new", collected);
    analytics->TrackProperty("tenantCollected", collected);
  }

  if (Vorn::VornModifier* modifier = PQ::Vorn::Modifier()) modifier->ApplyTenantEffect(progress, true);
  // Growing the vector can move its elements, so a pointer obtained from GetTenantData earlier
  // must not be used after this.
  data.tenants.push_back(progress);

  // Owned tenants return early above, so with a fixed table the sizes become equal only at the add
  // that completes the collection.
  if (analytics != nullptr && database != nullptr && data.tenants.size() == database->allTenants().size()) {
    analytics->TrackFunnel("unlockAllTenants");
  }
}

// Follows the same two paths as AddTenant: one more shard for an owned facility, or a new entry
// with its analytics and effect.
void UserDataManager::AddFacility(const Database::FacilityDB& facility) {
  if (facility.id.empty()) {
    Engine::Log::Error("AddFacility ignored a facility without an id");
    return;
  }
  Database::DatabaseMain* database = PQ::Database();
  if (FacilityProgress* owned = GetFacilityData(facility.id)) {
    owned->count += 1;
    if (database != nullptr && owned->count >= database->RequirementFor(owned->level).count) {
      owned->hasNotification = true;
    }
    return;
  }
  // The first facility also opens the two facility pack types in the shop, so this test has to
  // stay ahead of the push_back.
  if (data.facilities.empty()) {
    if (UI::Page::UIPageFacilityMain* page = PQ::UI::Page::Facility()) page->EnablePage();
    if (UI::Page::UIPageShopMain* shop = PQ::UI::Page::Shop()) {
      shop->UnlockShopType(UI::Page::ShopType::FacilityPack, true);
      shop->UnlockShopType(UI::Page::ShopType::GoldFacilityPack, true);
    }
  }
  FacilityProgress progress;
  progress.id = facility.id;

  int& collected = data.analytics.count.newFacility;
  collected += 1;
  if (Analytics::AnalyticsMain* analytics = PQ::Analytics()) {
    analytics->TrackCount("facility.new", collected);
    analytics->TrackProperty("facilityCollected", collected);
  }

  if (Vorn::VornModifier* modifier = PQ::Vorn::Modifier()) modifier->ApplyFacilityEffect(progress, true);
  data.facilities.push_back(progress);
}

void UserDataManager::AddEffect(const Database::ShopDB& shop) {
  // Collects the time left on saved boosts of the same effect type, which are erased so that one
  // entry carries it all: 120 s and 30 s left plus a duration of 600 s give 750 s under the new
  // id.
  float seconds = 0;
  if (const Database::DatabaseMain* database = PQ::Database()) {
    for (auto entry = data.effects.begin(); entry != data.effects.end();) {
      const Database::ShopDB* row = database->shops().Find(entry->first);
      // An entry without a row in the shop table has no known effect type, so it is kept and not
      // merged.
      if (row != nullptr && row->effectType == shop.effectType) {
        seconds += entry->second;
        // erase returns the following entry, so the loop steps forward itself only when nothing
        // was erased.
        entry = data.effects.erase(entry);
      } else {
        ++entry;
      }
    }
  }
  if (Reward::RewardMain* rewards = PQ::Rewards()) {
    rewards->SetEffectDelayed(shop.effectType == Database::RewardType::IncomeMultiplier ? 0 : 2);
  }
  data.effects[shop.id] = seconds + shop.duration;
}

// The pointer aims into data.tenants, and adding a tenant or reloading the progress can invalidate
// it. Use it at once and do not store it.
TenantProgress* UserDataManager::GetTenantData(const std::string& id) {
  const auto found = std::find_if(data.tenants.begin(), data.tenants.end(),
                                  [&id](const TenantProgress& tenant) { return tenant.id == id; });
  return found != data.tenants.end() ? &*found : nullptr;
}

// The pointer has the same short life as the one from GetTenantData.
FacilityProgress* UserDataManager::GetFacilityData(const std::string& id) {
  const auto found = std::find_if(data.facilities.begin(), data.facilities.end(),
                                  [&id](const FacilityProgress& facility) { return facility.id == id; });
  return found != data.facilities.end() ? &*found : nullptr;
}

int UserDataManager::GetOwnBuildingCount() {
  return static_cast<int>(std::count_if(data.buildings.begin(), data.buildings.end(),
                                        [](const BuildingProgress& building) { return building.isBuilt; }));
}

// Counts isUnlocked, the state in the current rank, whereas HasUnlockedRoomCount counts rooms that
// were ever unlocked.
int UserDataManager::GetOwnRoomCount() {
  int count = 0;
  for (const BuildingProgress& building : data.buildings) {
    if (!building.isBuilt) continue;
    for (const RoomProgress& room : building.rooms) count += room.isUnlocked ? 1 : 0;
  }
  return count;
}

int UserDataManager::GetMaxLevelStaff() {
  int highest = 0;
  for (const BuildingProgress& building : data.buildings) {
    if (!building.isBuilt) continue;
    for (const RoomProgress& room : building.rooms) highest = std::max(highest, room.staffLevel);
  }
  return highest;
}

void UserDataManager::MarkRateDone() { data.isRated = true; }

void UserDataManager::AddSkipRateCount() { data.skipRateCount += 1; }

}  // namespace Halvex::Vadozu::Pyrel::UserData
