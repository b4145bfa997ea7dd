#include "Game/Room/RoomMain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Room/RoomBlockadeControl.h"
#include "Game/Room/RoomDecorator.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Shell/PQ.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"
#include "Game/Vorn/VornValueGetter.h"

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

constexpr double kPriceCap = std::numeric_limits<double>::max();

double RoundHalfToEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction < 0.5) return floor;
  if (fraction > 0.5) return floor + 1.0;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

float UpgradeDiscount() {
  const Vorn::VornModifier* modifier = PQ::Vorn::Modifier();
  return modifier != nullptr ? modifier->GetBonusEffect(Database::FacilityEffectType::UpgradeDiscount) : 0.0f;
}

// What a banded value of one room needs: its row, its building's exponents and the curve of the
// level's band; `valid` is false when any of them is missing.
struct BandInputs {
  bool valid = false;
  int band = 0;
  double curveValue = 0;
  std::span<const int> exps;
};

BandInputs ReadBand(const Database::RoomDB* row, int buildingId, int slot, int level, bool income) {
  BandInputs inputs;
  const Database::DatabaseMain* tables = PQ::Database();
  if (row == nullptr || tables == nullptr) return inputs;
  if (buildingId < 0 || static_cast<std::size_t>(buildingId) >= tables->buildings().size()) return inputs;
  if (slot < 0 || static_cast<std::size_t>(slot) >= tables->buildingCurves().size()) return inputs;
  const Database::BuildingDB& building = tables->buildings()[static_cast<std::size_t>(buildingId)];
  const Database::BuildingCurveScriptable& slotCurves = tables->buildingCurves()[static_cast<std::size_t>(slot)];
  inputs.exps = income ? std::span<const int>(building.incomeExps) : std::span<const int>(building.upgradeRoomExps);
  const std::vector<Engine::AnimationCurve>& curves = income ? slotCurves.incomeCurve : slotCurves.upgradePriceCurve;
  inputs.band = (level - 1) / 100;
  const int curveIndex = inputs.band % 10;
  if (inputs.exps.empty() || curveIndex < 0 || static_cast<std::size_t>(curveIndex) >= curves.size()) return inputs;
  const int position = (level - 1) - 100 * inputs.band;
  inputs.curveValue = Vorn::VornValueGetter::GetCurveValueFromLevel(position, 99, curves[static_cast<std::size_t>(curveIndex)]);
  inputs.valid = true;
  return inputs;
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
  _decorator = GetComponent<RoomDecorator>();
  SpawnBlockade();
  CheckRoomBlockade(building == 0 && roomId == 0);
  if (RoomDecorator* props = decorator()) {
    if (const Database::RoomDB* row = database()) props->SpawnProperties(row->props);
  }
  if (UserData::RoomProgress* record = progressData(); record != nullptr && record->isUnlocked) UnlockRoom(false);
}

RoomDecorator* RoomMain::decorator() const { return _decorator.Get(); }

RoomBlockadeControl* RoomMain::blockadeControl() const { return _blockadeControl.Get(); }

void RoomMain::SpawnBlockade() {
  // A control placed on the room beforehand keeps the frame and page entry it was given.
  RoomBlockadeControl* control = GetComponent<RoomBlockadeControl>();
  if (control == nullptr) control = &gameObject().AddComponent<RoomBlockadeControl>();
  _blockadeControl = control;
  control->SpawnBlockade(buildingId, id);
}

void RoomMain::ShowBanner(bool show, bool applyAll) {
  if (RoomDecorator* props = decorator()) props->ShowBanner(show, applyAll);
}

void RoomMain::TurnLight(bool on) {
  if (RoomDecorator* props = decorator()) props->SetLight(on);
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
  return row != nullptr ? row->discountedUnlockPrice() : 0.0;
}

int RoomMain::tier() const {
  const UserData::RoomProgress* record = progressData();
  const Vorn::VornValueGetter* value = PQ::Vorn::Value();
  return record != nullptr && value != nullptr ? value->GetTier(record->level) : 0;
}

float RoomMain::progressSpeed() const {
  const Vorn::VornModifier* modifier = PQ::Vorn::Modifier();
  float speed = modifier != nullptr ? modifier->progressSpeed() : 1.0f;
  if (_tenantDatabase && _tenantDatabase->effectType == Database::TenantEffectType::Speed) speed += _tenantDatabase->effectValue();
  return speed;
}

double RoomMain::GetIncomeWithoutTenant(bool offline) const {
  const Database::RoomDB* row = database();
  const UserData::RoomProgress* record = progressData();
  if (record == nullptr) return 0;
  const int level = record->level;
  const BandInputs band = ReadBand(row, buildingId, id, level, true);
  if (!band.valid) return 0;

  double base = 0;
  if (level <= 100) {
    base = row->initialIncome + (row->GetBandMaximum(band.band, band.exps, Database::RoomDB::INCOME_MODIFIERS) - row->initialIncome) *
                                    band.curveValue;
  } else if (level <= 1000) {
    base = row->GetBandMaximum(band.band - 1, band.exps, Database::RoomDB::INCOME_MODIFIERS) +
           row->GetRealIncomeMax(band.band, band.exps) * band.curveValue;
  } else {
    // Past level 1000 the base is the previous band's increment, not its maximum.
    base = row->GetRealIncomeMax(band.band - 1, band.exps) + row->GetRealIncomeMax(band.band, band.exps) * band.curveValue;
  }

  float staff = 0.0f;
  if (record->staffLevel >= 1) {
    const auto& staffs = PQ::Database()->staffs();
    const auto index = static_cast<std::size_t>(record->staffLevel - 1);
    if (index < staffs.size()) staff = staffs[index].incomeMultiplier - 1.0f;
  } else if (offline) {
    staff = 0.1f;
  }
  const Vorn::VornModifier* modifier = PQ::Vorn::Modifier();
  const float incomeBonus = modifier != nullptr ? modifier->GetBonusEffect(Database::FacilityEffectType::IncomeBonus) : 0.0f;
  const Vorn::VornValueGetter* value = PQ::Vorn::Value();
  const float coinBonus = value != nullptr ? value->GetIncomeCoinBonus() : 0.0f;
  const int rank = UserDataManager::data.rank ? UserDataManager::data.rank->level : 0;
  const Reward::RewardMain* rewards = PQ::Rewards();
  const float boost = rewards != nullptr ? rewards->bonusEffect.income : 1.0f;

  float multiplier = Database::RoomDB::GetTierMultiplier(tier()) + 1.0f;
  multiplier += staff;
  multiplier += incomeBonus + coinBonus;
  multiplier += static_cast<float>(rank) * 0.25f;
  multiplier += boost - 1.0f;

  const double income = RoundHalfToEven(base) * static_cast<double>(multiplier);
  return std::isnan(income) ? kPriceCap : income;
}

double RoomMain::GetIncome(bool offline) {
  const UserData::RoomProgress* record = progressData();
  double rent = 0;
  // A room without its tenant's row pays nothing, even when its banded rent is infinite.
  if (record != nullptr && (record->isFilled || record->isLeaved) && _tenantDatabase) {
    const float factor =
        _tenantDatabase->effectType == Database::TenantEffectType::Income ? _tenantDatabase->effectValue() : 1.0f;
    rent = static_cast<double>(factor) * GetIncomeWithoutTenant(offline);
    if (std::isnan(rent)) rent = kPriceCap;
  }
  if (offline) return rent;
  const Database::RoomDB* row = database();
  _incomePerSecond = 0;
  if (record != nullptr && record->isFilled && row != nullptr) {
    _incomePerSecond = rent / static_cast<double>(row->cycleDuration / progressSpeed());
  }
  return rent;
}

double RoomMain::GetUpgradePrice(int level) const {
  const Database::RoomDB* row = database();
  const BandInputs band = ReadBand(row, buildingId, id, level, false);
  if (!band.valid) return kPriceCap;

  double base = 0;
  if (level <= 100) {
    const double maximum = row->upgradePriceConst * 1.5 * std::pow(10.0, band.exps[0]);
    base = row->initialUpgradePrice + (maximum - row->initialUpgradePrice) * band.curveValue;
  } else if (level <= 1000) {
    // The income constant scales the start of these bands, as in the rent.
    base = std::pow(1.5, band.band) * row->GetBandMaximum(band.band - 1, band.exps, Database::RoomDB::UPGRADE_PRICE_MODIFIERS) +
           row->GetRealUpgradePriceMax(band.band, band.exps) * band.curveValue;
  } else {
    base = row->GetRealUpgradePriceMax(band.band - 1, band.exps) + row->GetRealUpgradePriceMax(band.band, band.exps) * band.curveValue;
  }

  double price = RoundHalfToEven(base);
  price = price - price * static_cast<double>(UpgradeDiscount());
  if (!std::isfinite(price) || price >= kPriceCap) return kPriceCap;
  return price > 0.0 ? price : 0.0;
}

double RoomMain::GetStaffCost() const {
  const UserData::RoomProgress* record = progressData();
  if (record != nullptr && record->staffLevel >= MAX_STAFF_LEVEL) return 0;
  const Database::RoomDB* row = database();
  // Without a price for the next level the staff cannot be bought.
  if (record == nullptr || row == nullptr || record->staffLevel < 0 ||
      static_cast<std::size_t>(record->staffLevel) >= row->upgradeStaffPrices.size()) {
    return kPriceCap;
  }
  const double price = row->upgradeStaffPrices[static_cast<std::size_t>(record->staffLevel)];
  const double discounted = price - price * static_cast<double>(UpgradeDiscount());
  return discounted > 0.0 ? discounted : 0.0;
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
  if ((record->isFilled || record->isLeaved) && record->tenantId) {
    if (const Database::DatabaseMain* tables = PQ::Database()) {
      if (const Database::TenantDB* tenant = tables->tenants().Find(*record->tenantId)) _tenantDatabase = *tenant;
    }
  }
  ShowBanner(!record->isFilled, false);
  TurnLight(true);
  GetIncome(false);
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
  TurnLight(false);
  ShowBanner(false, true);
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
  GetIncome(false);
}

void RoomMain::AbandonRoom(bool /*prestige*/) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr) return;
  AbandonRecord(*record);
  record->elapsedTime = 0;
  if (RoomDecorator* props = decorator()) {
    if (Engine::GameObject* stay = props->stayFrame.Get()) stay->SetActive(false);
  }
  UserDataManager::Save(true);
}

void RoomMain::HasAbandonedRoom() {
  RoomDecorator* props = decorator();
  if (props == nullptr) return;
  // The fade belongs to the room, so it stops with the room object.
  if (_removingProperty) StopCoroutine(_removingProperty);
  _removingProperty = StartCoroutine(props->RemovingProperty());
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
  if (row != nullptr && rank < row->unlockedAtRank) {
    SetBlockade(true, false);
    return;
  }
  SetBlockade(false, true);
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

void RoomMain::UnblockRoom(bool openFirstTime) {
  SetBlockade(false, openFirstTime);
  UpdateReadyUnlockData(true);
  if (!openFirstTime) ShowRoomFrame();
}

void RoomMain::BlockRoom() { SetBlockade(true, false); }

void RoomMain::SetBlockade(bool isBlockRoom, bool isPlayOpenAnim) {
  if (RoomBlockadeControl* control = blockadeControl()) control->SetBlockade(isBlockRoom, isPlayOpenAnim);
}

void RoomMain::ShowRoomFrame() {
  if (RoomBlockadeControl* control = blockadeControl()) control->ShowRoomFrame();
}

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
