#include "Game/Vorn/VornMain.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>

#include "Engine/Core/Random.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::Vorn {

namespace {

using Shell::PQ;
using UI::Popop::UIPopupMain;
using UserData::UserDataManager;

// Counts one card of `id`: a new id is appended to `ids` with 1.
void CountCard(const std::string& id, std::vector<std::string>& ids, std::map<std::string, int>& counts) {
  if (counts.contains(id)) {
    counts[id] += 1;
  } else {
    ids.push_back(id);
    counts[id] = 1;
  }
}

bool IsBuilt(int buildingId) {
  const auto& buildings = UserDataManager::data.buildings;
  return buildingId >= 0 && static_cast<std::size_t>(buildingId) < buildings.size() &&
         buildings[static_cast<std::size_t>(buildingId)].isBuilt;
}

void UpdateNewFacility(const std::string& id, bool addShard) {
  if (UI::Page::UIPageFacilityMain* page = PQ::UI::Page::Facility()) {
    page->UpdateNewFacility(id, addShard);
  } else if (addShard) {
    // Without the page the grant itself must still happen.
    if (const Database::DatabaseMain* database = PQ::Database()) {
      if (const Database::FacilityDB* row = database->facilities().Find(id)) UserDataManager::AddFacility(*row);
    }
  }
}

void GrantTenant(const Database::TenantDB& tenant, UIPopupMain* popup) {
  if (popup != nullptr) CountCard(tenant.id, popup->tenantShardIds, popup->tenantShardCount);
  UserDataManager::AddTenant(tenant);
  if (UI::Page::UIPageTenantMain* page = PQ::UI::Page::Tenant()) page->UpdateNewTenant(tenant.id);
}

}  // namespace

void VornMain::CheckUnlockBuilding() {
  const Database::DatabaseMain* database = PQ::Database();
  if (database == nullptr) return;
  auto& saved = UserDataManager::data.buildings;
  const std::size_t count = std::min(database->buildings().size(), saved.size());
  for (std::size_t b = 0; b < count; ++b) {
    if (saved[b].isBuilt || saved[b].isReadyToUnlock) continue;
    UnlockBuilding(static_cast<int>(b), saved[b], database->buildings()[b], false);
  }
}

void VornMain::UnlockBuilding(int buildingId, UserData::BuildingProgress& buildingProgress,
                              const Database::BuildingDB& buildDb, bool /*autoSwipe*/) {
  const int rank = UserDataManager::data.rank ? UserDataManager::data.rank->level : 0;
  if (rank < buildDb.unlockAtRank) return;
  buildingProgress.isReadyToUnlock = true;
  if (buildingId > 0 && IsBuilt(buildingId - 1)) AddBuildingConstruct(buildingId);
  if (UIPopupMain* popup = PQ::UI::Popop()) {
    popup->building = buildingId;
    try {
      popup->building = std::stoi(buildDb.id);
    } catch (const std::exception&) {
      Shell::PyrelDebug::LogWarning("Building row id \"" + buildDb.id + "\" is no number; using its index");
    }
    popup->EnqueuePopUp("New Collectible", 10, {});
  }
}

void VornMain::AddBuildingConstruct(int id) {
  // A built building, or one that has its site already, gets no (second) site.
  if (id < 0 || IsBuilt(id)) return;
  if (std::ranges::find(constructedBuildingIds, id) != constructedBuildingIds.end()) return;
  VornModifier* modifier = PQ::Vorn::Modifier();
  if (modifier != nullptr) {
    const Database::DatabaseMain* database = PQ::Database();
    const std::size_t rows = database != nullptr ? database->buildings().size() : 0;
    if (modifier->constructElements.size() < rows) modifier->constructElements.resize(rows);
  }
  Engine::GameObject& object = Engine::GameObject::Create("Construct " + std::to_string(id), &transform());
  object.transform().SetLocalPosition({static_cast<float>(id) * BUILDING_WIDTH + 1.93f, -0.55f, -20.0f});
  VornBuildingConstruct& site = object.AddComponent<VornBuildingConstruct>();
  site.SetId(id);
  if (modifier != nullptr && static_cast<std::size_t>(id) < modifier->constructElements.size()) {
    modifier->constructElements[static_cast<std::size_t>(id)].control = &site;
  }
  const auto& running = UserDataManager::data.buildProgressId;
  if (std::ranges::find(running, id) != running.end()) site.SetIsConstructing(true);
  constructedBuildingIds.push_back(id);
}

void VornMain::RemoveBuilding(int id) {
  if (const auto found = buildings.find(id); found != buildings.end()) {
    if (Engine::GameObject* object = found->second.transform.Get()) Engine::Object::Destroy(object);
    buildings.erase(found);
  }
  auto& saved = UserDataManager::data.buildings;
  if (id >= 0 && static_cast<std::size_t>(id) < saved.size()) saved[static_cast<std::size_t>(id)].isBuilt = false;
  if (IsBuilt(id - 1)) AddBuildingConstruct(id);
}

Room::RoomMain* VornMain::GetRoom(int buildingId, int slot) const {
  const auto found = buildings.find(buildingId);
  if (found == buildings.end() || slot < 0 || slot >= BUILDING_ROOM_COUNT) return nullptr;
  return found->second.rooms[static_cast<std::size_t>(slot)].Get();
}

Room::RoomMain* VornMain::GetUnlockedRoomById(int id) const {
  for (const Engine::Ref<Room::RoomMain>& room : unlockedRooms) {
    if (room && room->id == id) return room.Get();
  }
  return nullptr;
}

int VornMain::GetBuildingAvailableAreaCount() const {
  return static_cast<int>(constructedBuildingIds.size() + buildings.size());
}

void VornMain::UnlockFacility(const std::vector<std::string>& ids, bool showPopUp) {
  UIPopupMain* popup = PQ::UI::Popop();
  if (popup != nullptr) {
    popup->facilityCounts.clear();
    popup->facilityIds.clear();
  }
  if (ids.empty()) return;
  bool allSame = true;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (popup != nullptr) CountCard(ids[i], popup->facilityIds, popup->facilityCounts);
    UpdateNewFacility(ids[i], false);
    if (i > 0 && ids[i] != ids[i - 1]) allSame = false;
  }
  if (popup == nullptr) return;
  if (!allSame) {
    popup->descriptionIndex = 1;
    if (showPopUp) {
      popup->isCloseable = false;
      popup->isSpecial = true;
      popup->ShowPopUp(true, true, true, std::string("New Packs"));
    }
    return;
  }
  Framework::Core::QVR::Audio().PlaySFX("gacha_get", false);
  const Database::DatabaseMain* database = PQ::Database();
  const Database::FacilityDB* row = database != nullptr ? database->facilities().Find(ids.back()) : nullptr;
  popup->facility = row != nullptr ? std::optional<Database::FacilityDB>(*row) : std::nullopt;
  if (showPopUp) {
    popup->isCloseable = false;
    popup->ShowPopUp(true, true, true, std::string("New Collectible"));
  }
}

void VornMain::UnlockFacility(bool showPopUp, const std::vector<Database::FacilityDB>& facility) {
  std::vector<std::string> ids;
  ids.reserve(facility.size());
  for (const Database::FacilityDB& row : facility) ids.push_back(row.id);
  UnlockFacility(ids, showPopUp);
}

void VornMain::AddRandomFacilityByRarity(bool showPopUp, bool showPack, int count,
                                         const std::vector<int>& includedRarities) {
  UIPopupMain* popup = PQ::UI::Popop();
  Database::DatabaseMain* database = PQ::Database();
  if (popup == nullptr || database == nullptr) {
    Shell::PyrelDebug::LogError("A facility grant needs the popup manager and the tables");
    return;
  }
  popup->facilityShardCount.clear();
  popup->facilityShardIds.clear();
  if (Mission::MissionManager* missions = PQ::MissionManager()) {
    missions->ProgressMission(UserData::MissionCategory::CollectFacility, count, 1);
  }
  for (int card = 0; card < count; ++card) {
    std::string id;
    if (popup->facilityShardIds.size() < static_cast<std::size_t>(MAXRANDOMFACILITYTYPE)) {
      const std::optional<std::string> drawn = database->queries().GetRandomFacilityByRarity(includedRarities);
      if (!drawn) continue;
      id = *drawn;
      CountCard(id, popup->facilityShardIds, popup->facilityShardCount);
    } else {
      // Once four kinds are drawn, further cards go to one of the first three.
      id = popup->facilityShardIds[static_cast<std::size_t>(Engine::Random::Range(0, 3))];
      popup->facilityShardCount[id] += 1;
    }
    UpdateNewFacility(id, true);
  }
  if (popup->facilityShardIds.size() > 1 || showPack) {
    popup->descriptionIndex = 4;
    if (showPopUp) {
      popup->isSpecial = showPack;
      popup->isCloseable = false;
      popup->ShowPopUp(true, true, true, std::string("New Packs"));
    }
  } else {
    popup->descriptionIndex = 12;
    if (showPopUp) {
      popup->isCloseable = false;
      popup->ShowPopUp(true, true, true, std::string("New Collectible"));
    }
  }
}

void VornMain::AddTenantShard(const std::vector<std::string>& ids) {
  if (ids.empty()) return;
  const Database::DatabaseMain* database = PQ::Database();
  if (database == nullptr) return;
  UIPopupMain* popup = PQ::UI::Popop();
  for (const std::string& id : ids) {
    const Database::TenantDB* row = database->tenants().Find(id);
    if (row == nullptr) {
      Shell::PyrelDebug::LogError("No tenant row for the granted tenant \"" + id + "\"");
      continue;
    }
    GrantTenant(*row, popup);
  }
}

void VornMain::AddTenantShard(const std::vector<Database::TenantDB>& tenantsToUnlock) {
  if (tenantsToUnlock.empty()) return;
  UIPopupMain* popup = PQ::UI::Popop();
  if (popup != nullptr) {
    popup->tenantShardIds.clear();
    popup->tenantShardCount.clear();
  }
  for (const Database::TenantDB& tenant : tenantsToUnlock) GrantTenant(tenant, popup);
  if (popup != nullptr) {
    popup->descriptionIndex = 3;
    popup->EnqueuePopUp("New Packs", 3, {});
  }
}

void VornMain::AddFacilityShard(const std::vector<std::string>& ids) {
  if (ids.empty()) return;
  UIPopupMain* popup = PQ::UI::Popop();
  for (const std::string& id : ids) {
    if (popup != nullptr) CountCard(id, popup->facilityShardIds, popup->facilityShardCount);
    UpdateNewFacility(id, true);
  }
}

void VornMain::ShowRateUs(bool queuePopup) {
  const UserData::VornProgress& data = UserDataManager::data;
  if (data.isRated || data.skipRateCount > 2) return;
  UIPopupMain* popup = PQ::UI::Popop();
  if (popup == nullptr) return;
  if (queuePopup) {
    popup->EnqueuePopUp("Rating", 0, {});
  } else {
    popup->ShowPopUp(true, true, true, std::string("Rating"));
  }
}

void VornMain::AddBlockedRoom(Room::RoomMain* room) {
  if (room == nullptr) return;
  const auto present = std::ranges::find_if(blockedRoom, [room](const auto& entry) { return entry.Get() == room; });
  if (present == blockedRoom.end()) blockedRoom.emplace_back(room);
}

void VornMain::CheckRoomBlocked() {
  // A check may save, and a room may go away meanwhile; walk a copy.
  const std::vector<Engine::Ref<Room::RoomMain>> rooms = blockedRoom;
  for (const Engine::Ref<Room::RoomMain>& room : rooms) {
    if (room) room->CheckUnblockRoomByRank();
  }
}

void VornMain::SetRoomBlocker(int buildingId, bool isBlocked, const std::vector<int>& roomIds) {
  for (int slot : roomIds) {
    Room::RoomMain* room = GetRoom(buildingId, slot);
    if (room == nullptr) continue;
    if (isBlocked) {
      room->BlockRoom();
    } else {
      room->UnblockRoom(false);
    }
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Vorn
