#include "Game/Vorn/VornModifier.h"

#include <algorithm>
#include <cstddef>

#include "Game/Camera/CameraPagination.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/UserData/UserDataManager.h"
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

}  // namespace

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
    if (main != nullptr && std::ranges::find(main->constructedBuildingIds, b) != main->constructedBuildingIds.end()) {
      std::erase(main->constructedBuildingIds, b);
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
  UserDataManager::ReduceMoney(data.money);
  UserDataManager::Save(true);
}

}  // namespace Halvex::Vadozu::Pyrel::Vorn
