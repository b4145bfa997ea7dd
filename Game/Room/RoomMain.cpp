#include "Game/Room/RoomMain.h"

#include <algorithm>
#include <cstddef>

#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Shell/PQ.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"

namespace Halvex::Vadozu::Pyrel::Room {

namespace {

using Shell::PQ;
using UserData::UserDataManager;

// The tenant has gone: the leftover rent waits and the tenant no longer lives in the complex.
void AbandonRecord(UserData::RoomProgress& record) {
  record.isFilled = false;
  record.isLeaved = true;
  record.properties.reset();
  if (record.tenantId) {
    if (UserData::TenantProgress* tenant = UserDataManager::GetTenantData(*record.tenantId)) tenant->stayedAtVorn = false;
  }
}

void EraseRoom(std::vector<Engine::Ref<RoomMain>>& rooms, const RoomMain* room) {
  std::erase_if(rooms, [room](const Engine::Ref<RoomMain>& entry) { return entry.Get() == room || !entry; });
}

}  // namespace

void RoomMain::AssignInitialValue(int roomType, int roomId, int building) {
  id = roomId;
  buildingId = building;
  _roomType = roomType;
  if (UserData::RoomProgress* record = progressData()) record->buildingId = building;
  CheckRoomBlockade(building == 0 && roomId == 0);
  if (UserData::RoomProgress* record = progressData(); record != nullptr && record->isUnlocked) UnlockRoom(false);
}

const Database::RoomDB* RoomMain::database() const {
  const Database::DatabaseMain* tables = PQ::Database();
  if (tables == nullptr || _roomType < 0 || static_cast<std::size_t>(_roomType) >= tables->rooms().size()) return nullptr;
  return &tables->rooms()[static_cast<std::size_t>(_roomType)];
}

UserData::RoomProgress* RoomMain::progressData() const {
  auto& buildings = UserDataManager::data.buildings;
  if (buildingId < 0 || static_cast<std::size_t>(buildingId) >= buildings.size()) return nullptr;
  auto& rooms = buildings[static_cast<std::size_t>(buildingId)].rooms;
  if (id < 0 || static_cast<std::size_t>(id) >= rooms.size()) return nullptr;
  return &rooms[static_cast<std::size_t>(id)];
}

std::string RoomMain::number() const {
  const std::string slot = std::to_string(id + 1);
  return std::to_string(buildingId + 1) + (slot.size() < 2 ? "0" + slot : slot);
}

double RoomMain::DiscountedUnlockPrice() const {
  const Database::RoomDB* row = database();
  if (row == nullptr) return 0;
  const Vorn::VornModifier* modifier = PQ::Vorn::Modifier();
  const double discount = modifier != nullptr ? modifier->GetBonusEffect(Database::FacilityEffectType::PurchaseDiscount) : 0.0;
  return std::max(0.0, row->unlockPrice - row->unlockPrice * discount);
}

void RoomMain::UnlockRoom(bool firstTime) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr) return;
  if (firstTime) {
    Framework::Core::QVR::Audio().PlaySFX("unlock", false);
    UserDataManager::ReduceMoney(DiscountedUnlockPrice());
    if (!record->hasUnlocked) {
      int& unlocked = UserDataManager::data.analytics.count.unlock;
      unlocked += 1;
      if (Analytics::AnalyticsMain* analytics = PQ::Analytics()) {
        analytics->TrackCount("room.unlock", unlocked);
        analytics->TrackProperty("roomUnlocked", unlocked);
      }
    }
    if (Mission::MissionManager* missions = PQ::MissionManager()) {
      missions->ProgressMission(UserData::MissionCategory::OwnRoom, 1, 1);
    }
  }
  if (record->level <= 0) {
    record->level = 1;
    record->isUnlocked = true;
  }
  if (!record->isFilled) record->elapsedTime = 0;
  record->hasUnlocked = true;
  if (Vorn::VornMain* main = PQ::Vorn::Main()) {
    // A room is listed once however often it is opened, so the economy ticks it once.
    EraseRoom(main->unlockedRooms, this);
    main->unlockedRooms.emplace_back(this);
  }
  UserDataManager::Save(true);
}

void RoomMain::LockRoom() {
  if (UserData::RoomProgress* record = progressData()) {
    record->level = 0;
    record->isUnlocked = false;
  }
  hasSomethingToDo = false;
  RemoveFromUnlocked();
}

void RoomMain::HasPrestiged() {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr) return;
  record->level = 1;
  record->staffLevel = 0;
  if (record->isFilled) {
    AbandonRoom(false);
  }
  record->isLeaved = false;
  hasSomethingToDo = false;
}

void RoomMain::AbandonRoom(bool /*prestige*/) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr) return;
  AbandonRecord(*record);
  record->elapsedTime = 0;
  UserDataManager::Save(true);
}

void RoomMain::ResetRecordForPrestige(UserData::RoomProgress& record) {
  record.staffLevel = 0;
  if (record.isFilled) AbandonRecord(record);
  record.isLeaved = false;
  record.elapsedTime = 0;
  record.level = 0;
  record.isUnlocked = false;
}

void RoomMain::CheckUnblockRoomByRank() {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr) return;
  if (record->isReadyToUnlock) {
    UnblockRoom(false);
    return;
  }
  const Database::RoomDB* row = database();
  const int rank = UserDataManager::data.rank ? UserDataManager::data.rank->level : 0;
  if (row != nullptr && rank < row->unlockedAtRank) return;
  UpdateReadyUnlockData(true);
}

void RoomMain::CheckRoomBlockade(bool isFirstRoom) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr) return;
  if (isFirstRoom || record->hasUnlocked) {
    UnblockRoom(false);
  } else {
    CheckUnblockRoomByRank();
  }
  if (!record->isReadyToUnlock) {
    if (Vorn::VornMain* main = PQ::Vorn::Main()) main->AddBlockedRoom(this);
  }
}

void RoomMain::UnblockRoom(bool /*openFirstTime*/) { UpdateReadyUnlockData(true); }

void RoomMain::UpdateReadyUnlockData(bool isReady) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr || record->isReadyToUnlock == isReady) return;
  record->isReadyToUnlock = isReady;
  UserDataManager::Save(true);
}

void RoomMain::OnDestroy() {
  RemoveFromUnlocked();
  if (Vorn::VornMain* main = PQ::Vorn::Main()) EraseRoom(main->blockedRoom, this);
}

void RoomMain::RemoveFromUnlocked() {
  if (Vorn::VornMain* main = PQ::Vorn::Main()) EraseRoom(main->unlockedRooms, this);
}

}  // namespace Halvex::Vadozu::Pyrel::Room
