#include "Game/Vorn/VornModifier.h"

#include <algorithm>
#include <cstddef>

#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::Vorn {

namespace {

using Database::FacilityEffectType;
using Shell::PQ;
using UserData::UserDataManager;

const Database::FacilityDB* FindFacility(const std::string& id) {
  const Database::DatabaseMain* database = PQ::Database();
  return database == nullptr ? nullptr : database->facilities().Find(id);
}

const Database::TenantDB* FindTenant(const std::string& id) {
  const Database::DatabaseMain* database = PQ::Database();
  return database == nullptr ? nullptr : database->tenants().Find(id);
}

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

UserData::BuildingProgress* SavedBuilding(int id) {
  auto& buildings = UserDataManager::data.buildings;
  return id >= 0 && static_cast<std::size_t>(id) < buildings.size() ? &buildings[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace

VornBuildingConstruct* VornModifier::Site(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= constructElements.size()) return nullptr;
  return constructElements[static_cast<std::size_t>(id)].control.Get();
}

void VornModifier::RemoveSite(int id) {
  if (VornBuildingConstruct* site = Site(id)) {
    Engine::Object::Destroy(&site->gameObject());
    constructElements[static_cast<std::size_t>(id)].control = nullptr;
  }
  if (VornMain* main = PQ::Vorn::Main()) std::erase(main->constructedBuildingIds, id);
}

float VornModifier::progressSpeed() const {
  return _baseProgressSpeed + GetBonusEffect(FacilityEffectType::ProgressSpeed);
}

float VornModifier::GetBonusEffect(FacilityEffectType effect) const {
  const auto found = facilityTotalBonuses.find(effect);
  return found == facilityTotalBonuses.end() ? 0.0f : found->second;
}

void VornModifier::CalculateInitialTenantEffect() {
  for (const UserData::TenantProgress& tenant : UserDataManager::data.tenants) ApplyTenantEffect(tenant, false);
}

void VornModifier::CalculateInitialFacilityEffect() {
  for (const UserData::FacilityProgress& facility : UserDataManager::data.facilities) ApplyFacilityEffect(facility, false);
}

void VornModifier::ApplyTenantEffect(const UserData::TenantProgress& tenantProgress, bool isOnce) {
  const Database::TenantDB* row = FindTenant(tenantProgress.id);
  if (row == nullptr) {
    Shell::PyrelDebug::LogError("No tenant row for the collected tenant \"" + tenantProgress.id + "\"");
    return;
  }
  const float multiplier = isOnce ? 1.0f : static_cast<float>(tenantProgress.level);
  for (const std::string& facilityId : row->facilityCards) {
    facilityBonusFromTenants[facilityId] += row->facilityBonus * multiplier;
    if (!isOnce) continue;
    if (const Database::FacilityDB* facility = FindFacility(facilityId)) RecalculateFacilityBonus(facility->effectEnum());
  }
}

void VornModifier::ApplyFacilityEffect(const UserData::FacilityProgress& progress, bool isOnce) {
  const Database::FacilityDB* row = FindFacility(progress.id);
  if (row == nullptr) {
    Shell::PyrelDebug::LogError("No facility row for the collected facility \"" + progress.id + "\"");
    return;
  }
  const float multiplier = isOnce ? 1.0f : static_cast<float>(progress.level);
  facilityBonuses[progress.id] += row->valueMultiplier * multiplier;
  RecalculateFacilityBonus(row->effectEnum());
}

void VornModifier::RecalculateFacilityBonus(FacilityEffectType effect) {
  float total = 0.0f;
  for (const auto& [id, bonus] : facilityBonuses) {
    const Database::FacilityDB* row = FindFacility(id);
    if (row == nullptr || row->effectEnum() != effect) continue;
    const auto fromTenants = facilityBonusFromTenants.find(id);
    const float tenantPart = fromTenants == facilityBonusFromTenants.end() ? 0.0f : fromTenants->second;
    total += bonus * (1.0f + tenantPart);
  }
  facilityTotalBonuses[effect] = total;
}

void VornModifier::Prestige() {
  VornMain* main = PQ::Vorn::Main();
  UserData::VornProgress& data = UserDataManager::data;
  const Database::DatabaseMain* database = PQ::Database();
  const std::size_t buildingCount = database != nullptr ? database->buildings().size() : data.buildings.size();

  for (std::size_t index = 0; index < buildingCount; ++index) {
    const int b = static_cast<int>(index);
    std::erase(data.buildProgressId, b);
    if (main != nullptr && Contains(main->constructedBuildingIds, b)) {
      RemoveSite(b);
      if (b == 1) main->AddBuildingConstruct(1);
    }
    // The scene shows exactly the buildings the save has built.
    if (index >= data.buildings.size() || !data.buildings[index].isBuilt) break;

    std::vector<UserData::RoomProgress>& rooms = data.buildings[index].rooms;
    for (int slot = 0; slot < VornMain::BUILDING_ROOM_COUNT; ++slot) {
      Room::RoomMain* room = main != nullptr ? main->GetRoom(b, slot) : nullptr;
      if (room != nullptr) {
        room->HasPrestiged();
        room->LockRoom();
      } else if (static_cast<std::size_t>(slot) < rooms.size()) {
        Room::RoomMain::ResetRecordForPrestige(rooms[static_cast<std::size_t>(slot)]);
      }
    }
    if (b > 0) {
      if (main != nullptr) {
        main->RemoveBuilding(b);
      } else {
        data.buildings[index].isBuilt = false;
      }
      if (Camera::CameraPagination* pager = PQ::Camera::Page()) pager->ShowNotification(b, false);
    }
  }
  // Only the first unbuilt building may keep a site; one left further on could be bought
  // without the buildings before it.
  if (main != nullptr) {
    int firstUnbuilt = 0;
    while (static_cast<std::size_t>(firstUnbuilt) < data.buildings.size() &&
           data.buildings[static_cast<std::size_t>(firstUnbuilt)].isBuilt) {
      ++firstUnbuilt;
    }
    const std::vector<int> sites = main->constructedBuildingIds;
    for (const int site : sites) {
      if (site == firstUnbuilt) continue;
      std::erase(data.buildProgressId, site);
      RemoveSite(site);
    }
  }
  UserDataManager::ReduceMoney(data.money);
  UserDataManager::Save(true);
}

void VornModifier::ReduceBuildingProgress(std::int64_t second) {
  for (const int id : UserDataManager::data.buildProgressId) {
    UserData::BuildingProgress* saved = SavedBuilding(id);
    if (saved == nullptr) continue;
    saved->buildingTime -= second;
    if (saved->buildingTime <= 0 || saved->isBuilt) _completedProgress.push_back(id);
  }
  for (const int id : _completedProgress) ReadyBuilding(id);
  _completedProgress.clear();
}

void VornModifier::StartBuilding(int id) {
  UserData::BuildingProgress* saved = SavedBuilding(id);
  const Database::DatabaseMain* database = PQ::Database();
  if (saved == nullptr || database == nullptr || static_cast<std::size_t>(id) >= database->buildings().size()) return;
  saved->buildingTime = database->buildings()[static_cast<std::size_t>(id)].builtTime;
  saved->adsCounter = 0;
  if (!Contains(UserDataManager::data.buildProgressId, id)) UserDataManager::data.buildProgressId.push_back(id);
  UserDataManager::Save(true);
}

void VornModifier::ReadyBuilding(int id) {
  VornBuildingConstruct* site = Site(id);
  if (site == nullptr || site->contentBuildingFinishActive) return;
  site->ShowFinish();
}

void VornModifier::FinishBuilding(int id, bool instant) {
  UserData::BuildingProgress* saved = SavedBuilding(id);
  // A second finish (a tap and the gem dialog in one frame) must not build or reward twice.
  if (saved == nullptr || saved->isBuilt) return;
  UserData::VornProgress& data = UserDataManager::data;
  if (!instant) {
    std::erase(data.buildProgressId, id);
    if (VornBuildingConstruct* site = Site(id)) site->SetIsBuilt(true);
  }
  saved->isBuilt = true;
  saved->wallpaper = id * VornMain::BUILDING_ROOM_COUNT + 1;
  if (!saved->rooms.empty()) saved->rooms.front().isUnlocked = true;
  Mission::MissionManager* missions = PQ::MissionManager();
  if (missions != nullptr) missions->ProgressMission(UserData::MissionCategory::OwnRoom, 1, 1);
  if (Analytics::AnalyticsMain* analytics = PQ::Analytics()) {
    analytics->TrackCount("building" + std::to_string(id + 1) + ".unlock", 1);
  }
  const Database::DatabaseMain* database = PQ::Database();
  const std::size_t next = static_cast<std::size_t>(id) + 1;
  VornMain* main = PQ::Vorn::Main();
  if (main != nullptr && database != nullptr && next < database->buildings().size() && next < data.buildings.size() &&
      data.buildings[next].isReadyToUnlock) {
    main->AddBuildingConstruct(static_cast<int>(next));
  }
  if (missions != nullptr) missions->ProgressMission(UserData::MissionCategory::OwnBuilding, 1, 1);
  UserDataManager::Save(true);
  RemoveSite(id);
}

}  // namespace Halvex::Vadozu::Pyrel::Vorn
