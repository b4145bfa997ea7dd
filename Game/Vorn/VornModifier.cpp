/*
 * Turns collected tenants and facilities into bonus totals, pushes those totals to the rooms and
 * prices that depend on them, and drives the per-second tick, taps, offline catch-up, construction
 * timers and the prestige reset. Bonuses pass through three maps: tenant cards feed a share per
 * facility, facility cards a base value, and both combine into one total per effect. A
 * construction runs from StartBuilding through ReduceBuildingProgress and ReadyBuilding to
 * FinishBuilding, which starts the ScalingBuilding reveal. Progress lives in the shared
 * UserDataManager::data, while the scene objects are reached through PQ and checked for null.
 */
#include "Game/Vorn/VornModifier.h"

#include <algorithm>
#include <cstddef>

#include "Engine/Core/Random.h"
#include "Engine/Render/Animation.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Room/RoomDecorator.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/UIMain.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Vorn {

namespace {

using Database::FacilityEffectType;
using Shell::PQ;
using UserData::UserDataManager;

// Null means either that no database is there or that it has no such row; callers treat both
// alike.
const Database::FacilityDB* FindFacility(const std::string& id) {
  const Database::DatabaseMain* database = PQ::Database();
  return database == nullptr ? nullptr : database->facilities().Find(id);
}

const Database::TenantDB* FindTenant(const std::string& id) {
  const Database::DatabaseMain* database = PQ::Database();
  return database == nullptr ? nullptr : database->tenants().Find(id);
}

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// The negative test must come before the cast, since a negative id would turn into a huge index.
// The pointer goes straight into the saved vector, so it must not be kept across a change of that
// vector's size.
UserData::BuildingProgress* SavedBuilding(int id) {
  auto& buildings = UserDataManager::data.buildings;
  return id >= 0 && static_cast<std::size_t>(id) < buildings.size() ? &buildings[static_cast<std::size_t>(id)] : nullptr;
}

// Rooms may leave the unlocked list while they run; walk a copy.
std::vector<Engine::Ref<Room::RoomMain>> UnlockedRooms() {
  const VornMain* main = PQ::Vorn::Main();
  return main != nullptr ? main->unlockedRooms : std::vector<Engine::Ref<Room::RoomMain>>{};
}

// Walks the live list by index, so the tick and the taps copy nothing; a room that leaves the
// list meanwhile only shortens the walk.
template <class F>
void ForEachUnlockedRoom(F&& step) {
  const VornMain* main = PQ::Vorn::Main();
  if (main == nullptr) return;
  for (std::size_t i = 0; i < main->unlockedRooms.size(); ++i) {
    if (Room::RoomMain* room = main->unlockedRooms[i].Get()) step(*room);
  }
}

}  // namespace

VornBuildingConstruct* VornModifier::Site(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= constructElements.size()) return nullptr;
  return constructElements[static_cast<std::size_t>(id)].control.Get();
}

// Drops the site object and the id's entry in the shown list. The list is cleaned even when no
// site object is left, and because this edits the live list, a caller looping over it needs a
// copy.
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
  // An effect that has never been totalled counts as 0, so speeds gain nothing and chances stay at
  // zero.
  const auto found = facilityTotalBonuses.find(effect);
  return found == facilityTotalBonuses.end() ? 0.0f : found->second;
}

// Must run before CalculateInitialFacilityEffect: it only fills the tenant shares and totals
// nothing, and the facility pass reads those shares. It adds to the map, so a second run would
// count every tenant twice.
void VornModifier::CalculateInitialTenantEffect() {
  for (const UserData::TenantProgress& tenant : UserDataManager::data.tenants) ApplyTenantEffect(tenant, false);
}

// Each facility refreshes its effect's total without touching the rooms; one pass with All at the
// end then updates them, instead of one pass per facility.
void VornModifier::CalculateInitialFacilityEffect() {
  for (const UserData::FacilityProgress& facility : UserDataManager::data.facilities) ApplyFacilityEffect(facility, false);
  RecalculateFacilityImpact(FacilityEffectType::All);
}

// With `isOnce` the call adds a single level's worth, otherwise the whole saved level. With a
// facilityBonus of 0.1, a level 3 tenant adds 0.3 to each of its facilities at load, and one
// further level adds 0.1.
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
    if (const Database::FacilityDB* facility = FindFacility(facilityId)) {
      // The total has to be rebuilt before the impact pass, because the rooms are refreshed
      // against it.
      RecalculateFacilityBonus(facility->effectEnum());
      RecalculateFacilityImpact(facility->effectEnum());
    }
  }
}

// Follows the same rule as the tenants: one level with `isOnce`, the full level without. The total
// is rebuilt either way, but rooms and prices are refreshed only for a single step, as the initial
// load does that once for all.
void VornModifier::ApplyFacilityEffect(const UserData::FacilityProgress& progress, bool isOnce) {
  const Database::FacilityDB* row = FindFacility(progress.id);
  if (row == nullptr) {
    Shell::PyrelDebug::LogError("No facility row for the collected facility \"" + progress.id + "\"");
    return;
  }
  const float multiplier = isOnce ? 1.0f : static_cast<float>(progress.level);
  facilityBonuses[progress.id] += row->valueMultiplier * multiplier;
  RecalculateFacilityBonus(row->effectEnum());
  if (isOnce) RecalculateFacilityImpact(row->effectEnum());
}

// Rebuilds the total from zero, so repeated calls cannot pile up. Each facility counts as its
// bonus times one plus its tenant share: 0.5 with a share of 0.2 gives 0.6, and a second facility
// of 0.25 without tenants brings the total to 0.85. A tenant share for a facility that has not
// been collected adds nothing.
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

// Pushes a changed total to whatever holds a value derived from it. Effects without a case here,
// such as the double tap and double collect chances, need no push because FasterCycle reads them
// at each tap.
void VornModifier::RecalculateFacilityImpact(FacilityEffectType effect) {
  VornMain* main = PQ::Vorn::Main();
  if (main == nullptr) return;
  for (const Engine::Ref<Room::RoomMain>& ref : UnlockedRooms()) {
    Room::RoomMain* room = ref.Get();
    if (room == nullptr) continue;
    switch (effect) {
      case FacilityEffectType::All:
      case FacilityEffectType::IncomeBonus:
        room->GetIncome(false);
        break;
      case FacilityEffectType::UpgradeDiscount:
        if (Room::RoomUpgrader* upgrader = room->upgrader()) upgrader->CalculateAllUpgradePrice();
        break;
      case FacilityEffectType::ProgressSpeed:
        room->RefreshIncomeState();
        break;
      default:
        break;
    }
  }
  // Only a purchase discount, or the full pass, goes on to the room unlock prices and the
  // construction prices.
  if (effect != FacilityEffectType::All && effect != FacilityEffectType::PurchaseDiscount) return;
  const auto& saved = UserDataManager::data.buildings;
  for (const auto& [id, building] : main->buildings) {
    if (id < 0 || static_cast<std::size_t>(id) >= saved.size() || !saved[static_cast<std::size_t>(id)].isReadyToUnlock) {
      continue;
    }
    for (const Engine::Ref<Room::RoomMain>& room : building.rooms) {
      if (room) room->RefreshUnlockPrice();
    }
  }
  for (const ConstructElement& element : constructElements) {
    if (VornBuildingConstruct* site = element.control.Get()) site->RefreshBuiltPrice();
  }
}

void VornModifier::UpdatePerSecond() {
  Camera::CameraRaycaster* caster = PQ::Camera::Cast();
  if (Shell::PyrelDebug::autoTap && caster != nullptr) {
    for (int tap = 0; tap < Shell::PyrelDebug::tapCount; ++tap) caster->CheckRaycast({0.0f, 0.0f, 0.0f});
  }
  VornValueGetter* value = PQ::Vorn::Value();
  if (value != nullptr) value->SetActiveDps(0);
  // Read before the rooms run and before the tap count is put back to 1 below, so every room gets
  // the same answer for this second.
  const bool countActive =
      (caster != nullptr && caster->tapCount >= 2) || (value != nullptr && value->passiveDps() > 0);
  ForEachUnlockedRoom([countActive](Room::RoomMain& room) { room.UpdatePerSecond(countActive); });
  if (caster != nullptr) caster->tapCount = 1;
  ReduceBuildingProgress(1);
  if (Reward::RewardMain* rewards = PQ::Rewards()) rewards->UpdatePerSecond();
}

void VornModifier::FasterCycle() {
  const Reward::RewardMain* rewards = PQ::Rewards();
  // With a tapTimeReduction of 0.5 and a tapSpeed of 2, a tap moves each room by 1, or by 2 when
  // the double tap draw succeeds.
  float step = tapTimeReduction * (rewards != nullptr ? rewards->bonusEffect.tapSpeed : 1.0f);
  // Both draws are made once per tap, so every room sees the same step and the same double.
  if (Engine::Random::Value() < GetBonusEffect(FacilityEffectType::DoubleTapChance)) step *= 2.0f;
  const bool isDouble = Engine::Random::Value() < GetBonusEffect(FacilityEffectType::DoubleCollectChance);
  ForEachUnlockedRoom([step, isDouble](Room::RoomMain& room) { room.FasterCycle(step, isDouble); });
}

// Applies the whole absence as one step to the construction timers, the rooms and the reward
// durations, rather than replaying it second by second.
void VornModifier::OfflineIncrement(std::int64_t second) {
  ReduceBuildingProgress(second);
  ForEachUnlockedRoom([second](Room::RoomMain& room) { room.OfflineIncrement(second); });
  if (Reward::RewardMain* rewards = PQ::Rewards()) rewards->ReduceRewardDuration(second);
}

// Reveals a finished building: it is hidden at zero scale, the site plays its finish clip and is
// destroyed, then the building's own clip plays. The references are tested again after each wait,
// since the objects may be destroyed while the routine is suspended.
Engine::Routine VornModifier::ScalingBuilding(int id) {
  VornMain* main = PQ::Vorn::Main();
  if (main == nullptr || !main->buildings.contains(id)) co_return;
  // A copy, so the routine does not depend on the map entry still being there after a wait.
  BuildingAttribute building = main->buildings[id];
  Engine::Ref<VornBuildingConstruct> site = Site(id);
  if (Engine::GameObject* object = building.transform.Get()) object->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  for (const Engine::Ref<Room::RoomMain>& room : building.rooms) {
    if (room && room->content) room->content->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  }
  if (site) {
    Engine::Ref<Engine::Animation> clip = site->builtAnimation;
    if (clip && clip->Play(VornBuildingConstruct::ANIM_CONSTRUCT_FINISH)) {
      while (clip && clip->isPlaying()) co_await Engine::NextFrame{};
    }
  }
  if (site) Engine::Object::Destroy(&site->gameObject());
  if (static_cast<std::size_t>(id) < constructElements.size()) constructElements[static_cast<std::size_t>(id)].control = nullptr;

  Engine::Ref<Engine::Animation> anim = building.anim;
  if (anim && anim->Play()) {
    while (anim && anim->isPlaying()) co_await Engine::NextFrame{};
  }
  // The reveal ends at full size whatever the clip's last sample was.
  if (Engine::GameObject* object = building.transform.Get()) object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  for (const Engine::Ref<Room::RoomMain>& room : building.rooms) {
    if (!room) continue;
    if (room->content) room->content->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Undoes the hiding of the props done in FinishBuilding.
    if (Room::RoomDecorator* props = room->decorator()) props->SetPropsVisibility(true);
  }
}

// Resets the complex from building 0 upwards and stops at the first unbuilt one. Building 0 stays
// in place with its rooms locked, while later buildings are taken away.
void VornModifier::Prestige() {
  VornMain* main = PQ::Vorn::Main();
  UserData::VornProgress& data = UserDataManager::data;
  const Database::DatabaseMain* database = PQ::Database();
  const std::size_t buildingCount = database != nullptr ? database->buildings().size() : data.buildings.size();

  for (std::size_t index = 0; index < buildingCount; ++index) {
    const int b = static_cast<int>(index);
    // Timer and site are cleared before the built test below, so the first unbuilt building loses
    // a construction in progress too.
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
        if (b > 0) {
          if (Room::RoomUI* ui = room->managerUI()) ui->gameObject().SetActive(false);
        }
      } else if (static_cast<std::size_t>(slot) < rooms.size()) {
        // Without a room in the scene, the saved record is reset directly.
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
    // A copy, because RemoveSite erases from the live list.
    const std::vector<int> sites = main->constructedBuildingIds;
    for (const int site : sites) {
      if (site == firstUnbuilt) continue;
      std::erase(data.buildProgressId, site);
      RemoveSite(site);
    }
  }
  if (const UI::UIMain* display = PQ::UI::Main()) {
    if (Camera::CameraSideNotification* arrows = display->CameraSideNotif.Get()) arrows->ResetNotification();
  }
  // Reducing by the full balance leaves no money; the save comes last so that it holds the whole
  // reset.
  UserDataManager::ReduceMoney(data.money);
  UserDataManager::Save(true);
}

// Counts all running timers down and reports the finished ones after the walk. An id stays in
// buildProgressId until FinishBuilding or a reset removes it, so a waiting building is reported
// again on each tick and ReadyBuilding ignores the repeats. With 30 seconds left, an absence of
// 100 leaves -70, which counts as done.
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

// Sets the full build time even if the timer is already running, but lists the id only once, as a
// duplicate would count down twice per second.
void VornModifier::StartBuilding(int id) {
  UserData::BuildingProgress* saved = SavedBuilding(id);
  const Database::DatabaseMain* database = PQ::Database();
  if (saved == nullptr || database == nullptr || static_cast<std::size_t>(id) >= database->buildings().size()) return;
  saved->buildingTime = database->buildings()[static_cast<std::size_t>(id)].builtTime;
  saved->adsCounter = 0;
  if (!Contains(UserDataManager::data.buildProgressId, id)) UserDataManager::data.buildProgressId.push_back(id);
  UserDataManager::Save(true);
}

// Only shows the site as finished; nothing is marked built until FinishBuilding.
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
  // An instant finish leaves the timer list and the site's built state untouched.
  if (!instant) {
    std::erase(data.buildProgressId, id);
    if (VornBuildingConstruct* site = Site(id)) site->SetIsBuilt(true);
  }
  saved->isBuilt = true;
  // The first wallpaper of the building's own group of five: building 0 gets 1, building 1 gets 6,
  // building 2 gets 11.
  saved->wallpaper = id * VornMain::BUILDING_ROOM_COUNT + 1;
  if (!saved->rooms.empty()) saved->rooms.front().isUnlocked = true;
  Mission::MissionManager* missions = PQ::MissionManager();
  if (missions != nullptr) missions->ProgressMission(UserData::MissionCategory::OwnRoom, 1, 1);
  if (Analytics::AnalyticsMain* analytics = PQ::Analytics()) {
    analytics->TrackCount("building" + std::to_string(id + 1) + ".unlock", 1);
  }
  VornMain* main = PQ::Vorn::Main();
  if (main != nullptr) {
    main->AddBuilding(id);
    if (const auto* rooms = main->GetRoomsByBuildingId(id)) {
      for (const Engine::Ref<Room::RoomMain>& room : *rooms) {
        if (!room) continue;
        // Props stay hidden during the reveal; ScalingBuilding shows them at its end.
        if (Room::RoomDecorator* props = room->decorator()) props->SetPropsVisibility(false);
      }
    }
  }
  const Database::DatabaseMain* database = PQ::Database();
  const std::size_t next = static_cast<std::size_t>(id) + 1;
  // The next site appears only if that building has a database row and a save record and is ready
  // to unlock.
  if (main != nullptr && database != nullptr && next < database->buildings().size() && next < data.buildings.size() &&
      data.buildings[next].isReadyToUnlock) {
    main->AddBuildingConstruct(static_cast<int>(next));
  }
  if (Camera::CameraPagination* pager = PQ::Camera::Page()) pager->SetContentPosition(id);
  // The site stays until the reveal has played its finish clip.
  if (main != nullptr && main->buildings.contains(id)) {
    StartCoroutine(ScalingBuilding(id));
  } else {
    RemoveSite(id);
  }
  if (missions != nullptr) missions->ProgressMission(UserData::MissionCategory::OwnBuilding, 1, 1);
  UserDataManager::Save(true);
  // ScalingBuilding destroys the site but does not touch this list, so the id is removed here.
  if (main != nullptr) std::erase(main->constructedBuildingIds, id);
}

}  // namespace Halvex::Vadozu::Pyrel::Vorn
