/*
 * Runs one room of a building through set-up, purchase, tenant stays, income and prestige, keeping
 * its state in a saved RoomProgress record that the figures and widgets follow. AssignInitialValue
 * comes first, because the ids it sets select the record, table row and UI entry that the other
 * methods look up. UnlockRoom opens the room, FillRoom starts a stay, CollectIncome pays and may
 * end the stay through AbandonRoom, and CollectLeftover pays what a departed tenant left. Props,
 * blockade and upgrades belong to companion components, and a missing companion is skipped.
 * Opening, filling, abandoning and clearing a room end with a save.
 */
#include "Game/Room/RoomMain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Character/CharacterStaff.h"
#include "Game/Character/CharacterTenant.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Room/RoomBands.h"
#include "Game/Room/RoomBlockadeControl.h"
#include "Game/Room/RoomDecorator.h"
#include "Game/Room/RoomUI.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/Tutorial/TutorialSpotlightable.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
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
  // The tenant id stays in the record, so UnlockRoom can still find the departed tenant's row
  // while the leftover waits.
  record.isFilled = false;
  record.isLeaved = true;
  record.properties.reset();
  if (record.tenantId) {
    if (UserData::TenantProgress* tenant = UserDataManager::GetTenantData(*record.tenantId)) tenant->stayedAtVorn = false;
  }
}

// Skips the call when the object is already in the wanted state, so refreshing the view repeatedly
// does not switch objects again.
void SetActive(Engine::GameObject* object, bool active) {
  if (object != nullptr && object->activeSelf() != active) object->SetActive(active);
}

// Also drops entries whose room object no longer exists, so the list is tidied on the way.
void EraseRoom(std::vector<Engine::Ref<RoomMain>>& rooms, const RoomMain* room) {
  std::erase_if(rooms, [room](const Engine::Ref<RoomMain>& entry) { return entry.Get() == room || !entry; });
}

}  // namespace

RoomDecorator* RoomMain::decorator() const { return _decorator.Get(); }

RoomBlockadeControl* RoomMain::blockadeControl() const { return _blockadeControl.Get(); }

// Has to run before the first SetBlockade or ShowRoomFrame: both go through _blockadeControl and
// do nothing while it is null.
void RoomMain::SpawnBlockade() {
  // A control placed on the room beforehand keeps the frame and page entry it was given.
  RoomBlockadeControl* control = GetComponent<RoomBlockadeControl>();
  if (control == nullptr) control = &gameObject().AddComponent<RoomBlockadeControl>();
  _blockadeControl = control;
  control->SpawnBlockade(buildingId, id);
}

// The calls here use three pairs. With a tenant in, (false, false) hides the banner and shows the
// stay frame; for an open empty room, (true, false) does the reverse; for a locked room, (false,
// true) turns both off, since "not show" then equals applyAll.
void RoomMain::ShowBanner(bool show, bool applyAll) {
  if (RoomDecorator* props = decorator()) props->ShowBanner(show, applyAll);
}

// Null when the tables are not there or the room type is out of range. The negative test comes
// before the cast, which would otherwise turn -1 into a huge index.
const Database::RoomDB* RoomMain::database() const {
  const Database::DatabaseMain* tables = PQ::Database();
  if (tables == nullptr || _roomType < 0 || static_cast<std::size_t>(_roomType) >= tables->rooms().size()) return nullptr;
  return &tables->rooms()[static_cast<std::size_t>(_roomType)];
}

// Points into the global user data rather than at a copy, so writes take effect at once. Resizing
// either vector would leave the pointer dangling, so look it up again instead of storing it. Null
// means the ids match no saved room, and callers must check for it.
UserData::RoomProgress* RoomMain::progressData() const {
  auto& buildings = UserDataManager::data.buildings;
  if (buildingId < 0 || static_cast<std::size_t>(buildingId) >= buildings.size()) return nullptr;
  auto& rooms = buildings[static_cast<std::size_t>(buildingId)].rooms;
  if (id < 0 || static_cast<std::size_t>(id) >= rooms.size()) return nullptr;
  return &rooms[static_cast<std::size_t>(id)];
}

// Building number followed by the slot padded to two digits, both counted from one: building 0, id
// 4 gives "105", and building 1, id 9 gives "210".
std::string RoomMain::number() const {
  const std::string slot = std::to_string(id + 1);
  return std::to_string(buildingId + 1) + (slot.size() < 2 ? "0" + slot : slot);
}

// The one price source: RefreshUnlockPrice shows this value, isUnlockable tests it and UnlockRoom
// charges it, so the three agree.
double RoomMain::DiscountedUnlockPrice() const {
  const Database::RoomDB* row = database();
  return row != nullptr ? row->discountedUnlockPrice() : 0.0;
}

int RoomMain::tier() const {
  const UserData::RoomProgress* record = progressData();
  const Vorn::VornValueGetter* value = PQ::Vorn::Value();
  return record != nullptr && value != nullptr ? value->GetTier(record->level) : 0;
}

// The tenant's effect is added to the modifier, not multiplied: a modifier of 1.5 and a Speed
// effect of 0.5 give 2.0. Without a modifier the base is 1.
float RoomMain::progressSpeed() const {
  const Vorn::VornModifier* modifier = PQ::Vorn::Modifier();
  float speed = modifier != nullptr ? modifier->progressSpeed() : 1.0f;
  if (_tenantDatabase && _tenantDatabase->effectType == Database::TenantEffectType::Speed) speed += _tenantDatabase->effectValue();
  return speed;
}

// Works on a record alone, without touching figures or widgets. The hasUnlocked and
// isReadyToUnlock flags are left as they are, so a room opened before the prestige skips the rank
// test and is not counted again in the unlock analytics.
void RoomMain::ResetRecordForPrestige(UserData::RoomProgress& record) {
  record.staffLevel = 0;
  if (record.isFilled) AbandonRecord(record);
  // Must follow AbandonRecord, which sets this flag; in the other order a reset room would still
  // offer leftover rent.
  record.isLeaved = false;
  record.elapsedTime = 0;
  record.level = 0;
  record.isUnlocked = false;
}

// Three outcomes: a room already marked ready opens without the animation, one below its rank
// stays blocked, and one that has just reached the rank plays the opening and is marked ready.
// With unlockedAtRank 3, rank 2 blocks and rank 3 opens. A player with no rank entry counts as
// rank 0.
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

// The very first room and rooms opened before skip the rank test.
void RoomMain::CheckRoomBlockade(bool isFirstRoom) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr) return;
  if (isFirstRoom || record->hasUnlocked) {
    UnblockRoom(false);
  } else {
    CheckUnblockRoomByRank();
  }
  // Read after the calls above, which may have just set the flag. A room still not ready is one
  // held back by rank, and it is listed as blocked until OnDestroy or other code takes it out.
  if (!record->isReadyToUnlock) {
    if (Vorn::VornMain* main = PQ::Vorn::Main()) main->AddBlockedRoom(this);
  }
}

// With openFirstTime the frame is left to the opening animation's path in the control; otherwise
// it is shown directly here.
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

// Saves only when the flag really changes, so checking a ready room again costs no write.
void RoomMain::UpdateReadyUnlockData(bool isReady) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr || record->isReadyToUnlock == isReady) return;
  record->isReadyToUnlock = isReady;
  UserDataManager::Save(true);
}

void RoomMain::RemoveFromUnlocked() {
  if (Vorn::VornMain* main = PQ::Vorn::Main()) EraseRoom(main->unlockedRooms, this);
}

// Set-up.

void RoomMain::AssignInitialValue(int roomType, int roomId, int building) {
  // These three fields come before everything else because progressData, database and number read
  // them.
  id = roomId;
  buildingId = building;
  _roomType = roomType;
  UserData::RoomProgress* record = progressData();
  if (record != nullptr) record->buildingId = building;
  _decorator = GetComponent<RoomDecorator>();
  _upgrader = GetComponent<RoomUpgrader>();
  _bedRenderer = gameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);

  if (Engine::TextMesh* label = roomNumber.Get()) {
    label->SetText(number());
    label->SetSortingOrder(4);
    if (Engine::Transform* frame = label->transform().parent()) frame->gameObject().SetActive(false);
  }

  // The order matters: the blockade control and the UI entry must exist before CheckRoomBlockade
  // and RefreshUnlockPrice, which silently do nothing without them.
  SpawnBlockade();
  InstantiateUI(building);
  _isActionable = false;
  CheckRoomBlockade(building == 0 && roomId == 0);
  RefreshUnlockPrice();
  if (RoomDecorator* props = decorator()) {
    if (const Database::RoomDB* row = database()) props->SpawnProperties(row->props);
  }

  if (RoomUI* ui = managerUI()) {
    if (Engine::Text* text = ui->number.Get()) {
      text->SetText(Shell::Formatter::GetLargeSmallText("{KAMAR}\n" + number(), NUMBER_LARGE_SIZE));
    }
    // The handlers capture this room, so their subscriptions must not outlive it; what Add returns
    // is kept in members for that reason.
    if (Engine::Button* unlock = ui->unlockButton.Get()) _unlockClick = unlock->onClick().Add([this] { OnUnlockClicked(); });
    if (Engine::Button* upgrade = ui->content.upgradeButton.Get()) {
      _upgradeClick = upgrade->onClick().Add([this] {
        if (RoomUpgrader* seller = upgrader()) seller->UpgradeRoom();
      });
    }
    if (Engine::Button* action = ui->content.actionButton.Get()) _actionClick = action->onClick().Add([this] { OnActionClicked(); });
  }

  // Rooms on the left that are not top rooms use a mirrored layout. Negating the local x moves the
  // bed to the other side of the room's origin, for example from 1.5 to -1.5, and the sprite is
  // flipped to match.
  if (position.isLeft && !position.isTop) {
    if (Engine::SpriteRenderer* bed = _bedRenderer.Get()) {
      Engine::Vector3 local = bed->transform().localPosition();
      local.x = -local.x;
      bed->transform().SetLocalPosition(local);
      bed->SetFlipX(true);
    }
  }

  // A room saved as open goes through the same UnlockRoom as a purchase, but with firstTime false,
  // so it costs nothing and plays no sound.
  if (record != nullptr && record->isUnlocked) {
    UnlockRoom(false);
  } else {
    // The entry may have shown an earlier room of this slot (a building rebuilt after a prestige).
    ShowContent(false);
    ApplyMaterial(false);
  }
  if (building == 0 && roomId == 0) RegisterTutorialTargets();
}

void RoomMain::RegisterTutorialTargets() {
  RoomUI* ui = managerUI();
  if (ui == nullptr) return;
  struct Target {
    Engine::Component* widget;
    const char* id;
    bool removeChildren;
  };
  const Target targets[] = {{ui->unlockButton.Get(), "Unlock", true},
                            {ui->content.bar.Get(), "Room Bar", false},
                            {ui->content.upgradeButton.Get(), "Upgrade", true},
                            {ui->content.actionButton.Get(), "Action", true}};
  for (const Target& target : targets) {
    if (target.widget == nullptr) continue;
    Engine::GameObject& object = target.widget->gameObject();
    // An existing component is reused, so registering again after a rebuild does not stack a
    // second one on the same widget.
    auto* spot = object.GetComponent<Tutorial::TutorialSpotlightable>();
    if (spot == nullptr) spot = &object.AddComponent<Tutorial::TutorialSpotlightable>();
    spot->removeChildren = target.removeChildren;
    spot->Register(target.id);
  }
}

void RoomMain::InstantiateUI(int building) {
  // Cleared first, so that when the page or entry is missing the room has no UI instead of keeping
  // an old one. The other methods treat a null managerUI as nothing to draw.
  _managerUI = nullptr;
  UI::Page::UIPageRoomMain* page = PQ::UI::Page::Room();
  if (page == nullptr || building < 0 || static_cast<std::size_t>(building) >= page->buildingManagers.size()) return;
  UI::Page::UIPageRoomPrefab* entry = page->buildingManagers[static_cast<std::size_t>(building)].Get();
  if (entry == nullptr || id < 0 || static_cast<std::size_t>(id) >= entry->roomManagers.size()) return;
  _managerUI = entry->roomManagers[static_cast<std::size_t>(id)];
}

RoomUI* RoomMain::managerUI() const { return _managerUI.Get(); }
RoomUpgrader* RoomMain::upgrader() const { return _upgrader.Get(); }
Character::CharacterStaff* RoomMain::staff() const { return _staff.Get(); }
Character::CharacterTenant* RoomMain::tenant() const { return _tenant.Get(); }

// Zero stands for a missing row, so test it before dividing by it, as CollectLeftover does.
float RoomMain::CycleDuration() const {
  const Database::RoomDB* row = database();
  return row != nullptr ? row->cycleDuration : 0.0f;
}

// The value getter decides when there is one, given both the price and the text on the button;
// otherwise money is compared directly, and having exactly the price is enough.
bool RoomMain::isUnlockable() const {
  const Vorn::VornValueGetter* value = PQ::Vorn::Value();
  static const std::string kNoText;
  const RoomUI* ui = managerUI();
  const std::string& shown = ui != nullptr && ui->unlockPrice ? ui->unlockPrice->text() : kNoText;
  if (value != nullptr) return value->IsEnoughMoney(DiscountedUnlockPrice(), shown);
  return UserDataManager::data.money >= DiscountedUnlockPrice();
}

// Life cycle.

void RoomMain::OnUnlockClicked() {
  const UserData::RoomProgress* record = progressData();
  // The price is checked at the press: a second press in the same frame finds the room open or
  // the money spent.
  if (record == nullptr || record->isUnlocked || !isUnlockable()) return;
  UnlockRoom(true);
}

// Serves both a purchase (firstTime true) and reopening from the save. Only the purchase charges
// money, plays the sound and advances the mission; the rest rebuilds the view from the record. It
// does not check the price, so OnUnlockClicked must have done so.
void RoomMain::UnlockRoom(bool firstTime) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr) return;
  if (firstTime) {
    Framework::Core::QVR::Audio().PlaySFX("unlock", false);
    UserDataManager::ReduceMoney(DiscountedUnlockPrice());
    // hasUnlocked is set further down, after this test, so the analytics count a room once even if
    // it is bought again after a prestige. The mission below advances at every purchase.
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
  // Level 0 marks a room that is not open, so a newly bought room starts at 1, while a saved room
  // at level 12 keeps its 12.
  if (record->level <= 0) {
    record->level = 1;
    record->isUnlocked = true;
  }

  ShowContent(true);
  if (RoomUpgrader* seller = upgrader()) {
    seller->RefreshTier(true);
    seller->SetStaffPrice(seller->GetStaffCost());
    seller->RefreshUpgradeStaffInfo();
    seller->CalculateAllUpgradePrice();
  }
  if (RoomUI* ui = managerUI()) {
    ui->RefreshLevelText(record->level);
    if (Engine::Slider* bar = ui->content.bar.Get()) bar->SetMaxValue(CycleDuration());
  }

  // An open room that already has its staff figure keeps it; the figure is built here only when
  // the record has staff and the scene does not.
  if (record->staffLevel > 0 && !_staff) SpawnStaff();

  const Database::DatabaseMain* tables = PQ::Database();
  const Database::TenantDB* savedTenant =
      tables != nullptr && record->tenantId ? tables->tenants().Find(*record->tenantId) : nullptr;
  if (record->isFilled) {
    // Opening an open room again keeps the figure it has.
    if (!_tenant && record->tenantId) {
      if (Vorn::VornMain* main = PQ::Vorn::Main()) {
        _tenant = main->InstantiateTenant(*record->tenantId, transform().position());
        if (Character::CharacterTenant* figure = _tenant.Get()) figure->SetRoom(this);
      }
    }
    if (savedTenant != nullptr) _tenantDatabase = *savedTenant;
    // A room opened from the save with its tenant in shows the staff button as the move-in
    // left it; without this a launch showed the button with neither staff level nor price.
    UpdateActionButton(2);
    ShowBanner(false, false);
    SetBarValue(record->elapsedTime);
  } else {
    ResetElapsedTime();
    ShowBanner(true, false);
    // The departed tenant's row is still loaded while leftover rent waits, and progressSpeed goes
    // on reading its effect.
    if (record->isLeaved && savedTenant != nullptr) _tenantDatabase = *savedTenant;
    UpdateActionButton(record->isLeaved ? 1 : 0);
  }

  SetActionable(!record->isFilled);
  TurnLight(true);
  RefreshIncomeState();
  GetIncome(false);
  record->hasUnlocked = true;
  if (Vorn::VornMain* main = PQ::Vorn::Main()) {
    // A room is listed once however often it is opened, so the economy ticks it once.
    EraseRoom(main->unlockedRooms, this);
    main->unlockedRooms.emplace_back(this);
  }
  UserDataManager::Save(true);
}

// Undoes the opening but leaves the staff and tenant fields and hasUnlocked in the record
// untouched. It does not save, so the caller has to if the change must persist.
void RoomMain::LockRoom() {
  if (UserData::RoomProgress* record = progressData()) {
    record->level = 0;
    record->isUnlocked = false;
  }
  hasSomethingToDo = false;
  TurnLight(false);
  ShowContent(false);
  _isActionable = false;
  ShowBanner(false, true);
  RemoveFromUnlocked();
}

void RoomMain::ApplyMaterial(bool on) {
  Engine::Renderer* renderer = roomRenderer.Get();
  const Vorn::VornMain* main = PQ::Vorn::Main();
  if (renderer == nullptr || main == nullptr) return;
  // Each building has two neighbouring materials, dark then lit: building 1 uses index 2 when dark
  // and 3 when lit. A negative building wraps in the cast, and the test below rejects it.
  const std::size_t index = static_cast<std::size_t>(buildingId) * 2 + (on ? 1 : 0);
  if (buildingId >= 0 && index < main->roomMaterials.size()) renderer->SetSharedMaterial(main->roomMaterials[index]);
}

void RoomMain::TurnLight(bool on) {
  ApplyMaterial(on);
  if (Engine::SpriteRenderer* bed = _bedRenderer.Get()) bed->SetColor(on ? Engine::Color::White() : Engine::Color::Grey());
  if (RoomDecorator* props = decorator()) props->SetLight(on);
}

// Starts a stay: the record is filled first, then the figure, shards, button and missions follow.
// isFilled has to be set before SetActionable and UpdateActionButton, because StaffTutorialCheck,
// which both can reach, returns early for an empty room.
void RoomMain::FillRoom(const Database::TenantDB& newTenant) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr) return;
  ResetElapsedTime();
  hasSomethingToDo = false;
  record->isFilled = true;
  record->tenantId = newTenant.id;

  const std::string overrideKey = std::string(TENANT_DURATION_KEY) + newTenant.rarityType;
  const float minutes = Engine::PlayerPrefs::HasKey(overrideKey) ? Engine::PlayerPrefs::GetFloat(overrideKey) : -1.0f;
  // The stored override is in minutes and the record in seconds, so 2.5 becomes 150. An override
  // of 0 is accepted; a missing or negative one falls back to the tenant's own lifetime.
  record->tenantRestDuration = minutes >= 0.0f ? static_cast<int>(minutes * 60.0f) : newTenant.lifetime;

  // A figure still walking out of an earlier stay is sent back to the pool first.
  DeactivateTenantFigure();
  if (Vorn::VornMain* main = PQ::Vorn::Main()) {
    _tenant = main->InstantiateTenant(newTenant.id, transform().position());
    if (Character::CharacterTenant* figure = _tenant.Get()) {
      figure->ComeAnimation();
      figure->SetRoom(this);
    }
  }
  const Database::DatabaseMain* tables = PQ::Database();
  const Database::TenantDB* row = tables != nullptr ? tables->tenants().Find(newTenant.id) : nullptr;
  // Prefers the table's row and falls back to the one passed in, so the room has tenant data even
  // when the tables lack this id.
  _tenantDatabase = row != nullptr ? *row : newTenant;

  if (newTenant.rarityEnum() == Database::RarityType::Gold) {
    const Vorn::VornModifier* modifier = PQ::Vorn::Modifier();
    const float slower = modifier != nullptr ? modifier->GetBonusEffect(Database::FacilityEffectType::GoldTenantSlower) : 0.0f;
    // Added to the duration chosen above, including an override. Rounding comes before the cast,
    // since the cast alone would cut 2.9 down to 2.
    record->tenantRestDuration += static_cast<int>(RoomBands::RoundHalfToEven(static_cast<double>(slower)));
  }

  const int rank = UserDataManager::data.rank ? UserDataManager::data.rank->level : 0;
  // One shard at rank 0 and two at rank 1. From rank 2 a random draw is multiplied by the tier
  // plus one: a draw of 3 at tier 1 gives 6.
  int shards = 1;
  if (rank == 1) {
    shards = 2;
  } else if (rank >= 2) {
    const Mission::MissionManager* missions = PQ::MissionManager();
    const int tier = missions != nullptr ? missions->tier().GetTier(rank) : 0;
    shards = Engine::Random::Range(1, 4) * (tier + 1);
  }
  if (UI::Popop::UIPopupMain* popups = PQ::UI::Popop()) {
    // Emptied before AddTenantShard runs; clearing afterwards would throw away whatever that call
    // records for this tenant.
    popups->tenantShardIds.clear();
    popups->tenantShardCount.clear();
  }
  if (Vorn::VornMain* main = PQ::Vorn::Main()) main->AddTenantShard(std::vector<std::string>(static_cast<std::size_t>(shards), newTenant.id));

  if (UserData::TenantProgress* saved = UserDataManager::GetTenantData(newTenant.id)) saved->stayedAtVorn = true;
  if (UI::Page::UIPageTenantMain* page = PQ::UI::Page::Tenant()) page->UpdateNewTenant(newTenant.id);

  const RoomUpgrader* seller = upgrader();
  SetActionable(seller != nullptr && seller->staffIsUpgradeable());
  UpdateActionButton(2);
  ShowBanner(false, false);
  GetIncome(false);

  if (Mission::MissionManager* missions = PQ::MissionManager()) {
    missions->ProgressMission(UserData::MissionCategory::InviteTenant, 1, 1);
    missions->ProgressMission(UserData::MissionCategory::CollectTenant, 1, 1);
  }
  UserDataManager::Save(true);
}

// Ends a stay in the record at once, while the figure is still walking out. The figure therefore
// stays in _tenant until HasAbandonedRoom, or a new FillRoom, sends it back.
void RoomMain::AbandonRoom(bool /*prestige*/) {
  UserData::RoomProgress* record = progressData();
  // Only a stay can end: a second call (a prestige meeting an ended stay) changes nothing.
  if (record == nullptr || !record->isFilled) return;
  AbandonRecord(*record);
  UpdateActionButton(1);
  ResetElapsedTime();
  if (RoomDecorator* props = decorator()) {
    if (Engine::GameObject* stay = props->stayFrame.Get()) stay->SetActive(false);
  }
  // A figure already leaving is not started again, so the exit clip and voice do not repeat.
  if (Character::CharacterTenant* figure = _tenant.Get(); figure != nullptr && !figure->isLeaving()) {
    figure->StartLeave();
    std::string voice;
    if (_tenantDatabase && UI::Popop::Main::UIPopopMainCollectible::IsSchoolBoy(_tenantDatabase->id)) {
      voice = "tenant_boy_out_" + std::to_string(Engine::Random::Range(1, 3));
    } else {
      const bool female = _tenantDatabase && _tenantDatabase->genderEnum() == Database::TenantGenderType::Female;
      voice = (female ? "tenant_female_out_" : "tenant_male_out_") + std::to_string(Engine::Random::Range(1, 4));
    }
    // The voice clips are registered as sound effects, like every other voice the game plays.
    Framework::Core::QVR::Audio().PlaySFX(voice, false);
  }
  UserDataManager::Save(true);
}

// Switching the figure off is what returns it to the pool. The reference is dropped even if the
// figure was already inactive, so the room cannot act on one that has since been handed to another
// room.
void RoomMain::DeactivateTenantFigure() {
  if (Character::CharacterTenant* figure = _tenant.Get()) {
    if (figure->gameObject().activeSelf()) figure->gameObject().SetActive(false);
  }
  _tenant = nullptr;
}

void RoomMain::HasAbandonedRoom() {
  // Only the figure that walked out goes back to the pool; a newer tenant's figure stays.
  if (Character::CharacterTenant* figure = _tenant.Get(); figure != nullptr && figure->isLeaving()) DeactivateTenantFigure();
  if (managerUI() != nullptr) {
    SetActionable(true);
    GetIncome(false);
  }
  RoomDecorator* props = decorator();
  if (props == nullptr) return;
  // The fade belongs to the room, so it stops with the room object.
  if (_removingProperty) StopCoroutine(_removingProperty);
  _removingProperty = StartCoroutine(props->RemovingProperty());
}

// Pays one cycle and restarts the bar, then ends the stay if its time has run out.
void RoomMain::CollectIncome(bool isDouble) {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr) return;
  ResetElapsedTime();
  hasSomethingToDo = false;
  const double income = GetIncome(false);
  const Reward::RewardMain* rewards = PQ::Rewards();
  const double boost = rewards != nullptr ? static_cast<double>(rewards->bonusEffect.income) : 1.0;
  const Engine::Renderer* renderer = roomRenderer.Get();
  // The coin effect is skipped for rooms off screen and for per-second rooms, which would
  // otherwise spawn it many times in quick succession.
  if (renderer != nullptr && renderer->isVisible() && !_isPerSecond && coinRenderer) {
    SpawnCollectEffect(coinRenderer->transform().position());
  }
  const Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main();
  const bool tutorialRuns = tutorial != nullptr && tutorial->onProgress;
  if (tutorialRuns) {
    if (UI::UIMain* display = PQ::UI::Main(); display != nullptr && display->Header() != nullptr) {
      SetActive(&display->Header()->gameObject(), true);
    }
  }
  // With an income of 100 and a boost of 1.5 this adds 150, or 300 when doubled.
  UserDataManager::AddMoney(isDouble ? income * boost * 2.0 : income * boost);
  // Comes after the payment, so the last cycle is still paid. While a tutorial runs, the stay is
  // kept open even with no time left.
  if (record->tenantRestDuration <= 0 && !tutorialRuns) AbandonRoom(false);
}

void RoomMain::CollectLeftover() {
  UserData::RoomProgress* record = progressData();
  // Paid once: the flag clears below, so a second press or a prestige finds nothing left.
  if (record == nullptr || !record->isLeaved) return;
  const float cycle = CycleDuration();
  // Income per cycle divided by the cycle's seconds gives a rate per second: 10 per 5-second cycle
  // pays 2 for each of LEFTOVER_SECONDS. Staff and tenant speed are not applied to the cycle here,
  // and a zero cycle pays nothing instead of dividing by zero.
  if (cycle > 0.0f) UserDataManager::AddMoney(GetIncome(false) * LEFTOVER_SECONDS / static_cast<double>(cycle));
  UpdateActionButton(0);
  if (RoomUI* ui = managerUI(); ui != nullptr && ui->content.actionButton) {
    const Engine::Vector3 at = ui->content.actionButton->transform().position();
    if (UI::UIMain* display = PQ::UI::Main()) {
      for (int i = 0; i < LEFTOVER_EFFECT_COUNT; ++i) {
        // A uniform point of the unit disc.
        const float angle = Engine::Random::Range(0.0f, 6.2831853f);
        // The square root spreads the points evenly by area: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the disc. Without it they would crowd the centre.
        const float radius = std::sqrt(Engine::Random::Value()) * LEFTOVER_EFFECT_RADIUS;
        display->SpawnEffect({at.x + std::cos(angle) * radius, at.y + std::sin(angle) * radius, at.z}, UI::ScreenEffect::Collect);
      }
    }
  }
  record->isLeaved = false;
  UserDataManager::Save(true);
}

void RoomMain::HasPrestiged() {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr) return;
  record->level = 1;
  record->staffLevel = 0;
  if (Character::CharacterStaff* figure = _staff.Get()) Engine::Object::Destroy(figure->gameObject());
  // Cleared along with the destroyed figure, so UnlockRoom can spawn new staff later.
  _staff = nullptr;
  if (record->isFilled) {
    if (_coinShown) CollectIncome(false);
    // The collection may have ended the stay already.
    AbandonRoom(false);
  } else if (record->isLeaved) {
    CollectLeftover();
  }
  ShowCoin(false);
  // AbandonRoom sets this flag again for a stay ended just above, so clearing it here means such a
  // stay leaves no leftover rent to collect.
  record->isLeaved = false;
  hasSomethingToDo = false;
  if (RoomUpgrader* seller = upgrader()) {
    seller->RefreshTier(true);
    seller->SetStaffPrice(seller->GetStaffCost());
    seller->RefreshUpgradeStaffInfo();
  }
  if (RoomUI* ui = managerUI()) ui->RefreshLevelText(record->level);
  RefreshIncomeState();
  GetIncome(false);
}

// The action button and the view.

void RoomMain::OnActionClicked() {
  UserData::RoomProgress* record = progressData();
  if (record == nullptr || !record->isUnlocked) return;
  const Character::CharacterTenant* figure = _tenant.Get();
  if (record->isFilled || (figure != nullptr && figure->isLeaving())) {
    RoomUpgrader* seller = upgrader();
    // Checked at the press, not from the last frame's button state.
    if (seller == nullptr || !seller->staffIsUpgradeable()) return;
    // A staff level reached before is bought again without asking: with a reached level of 3,
    // going from 2 to 3 is immediate, while going from 3 to 4 opens the confirmation.
    if (record->staffReachedLevel >= record->staffLevel + 1) {
      seller->UpgradeStaff();
    } else if (UI::Popop::UIPopupMain* popups = PQ::UI::Popop()) {
      popups->room = Engine::Ref<RoomMain>(this);
      popups->ShowPopUp(true, true, true, std::string("Staff Confirmation"));
    }
  } else if (record->isLeaved) {
    Framework::Core::QVR::Audio().PlaySFX("collect_money", false);
    CollectLeftover();
  } else if (UI::Popop::UIPopupMain* popups = PQ::UI::Popop()) {
    popups->room = Engine::Ref<RoomMain>(this);
    popups->building = buildingId;
    popups->isCloseable = false;
    popups->ShowPopUp(true, true, true, std::string("Gacha"));
  }
}

// The content and the unlock button are opposites, so exactly one of them is shown when both
// exist.
void RoomMain::ShowContent(bool show) {
  RoomUI* ui = managerUI();
  if (ui == nullptr) return;
  SetActive(ui->content.parent.Get(), show);
  if (ui->unlockButton) SetActive(&ui->unlockButton->gameObject(), !show);
}

void RoomMain::RefreshIncomeState() {
  const UserData::RoomProgress* record = progressData();
  const float speed = progressSpeed();
  // A staffed room whose cycle takes under one second switches to the per-second display: a
  // 3-second cycle at speed 4 takes 0.75 and qualifies, while exactly 1 does not. The speed test
  // also keeps the division away from zero.
  _isPerSecond = record != nullptr && record->staffLevel > 0 && speed > 0.0f && CycleDuration() / speed < 1.0f;
  if (RoomUI* ui = managerUI()) {
    SetActive(ui->content.autofillBar.Get(), _isPerSecond);
    if (ui->content.barFill) SetActive(&ui->content.barFill->gameObject(), !_isPerSecond);
  }
  if (_coinShown) ShowCoin(false);
}

void RoomMain::RefreshUnlockPrice() {
  RoomUI* ui = managerUI();
  if (ui == nullptr || !ui->unlockPrice) return;
  ui->unlockPrice->SetText(Shell::Formatter::DoubleToCurrency(DiscountedUnlockPrice(), false));
}

void RoomMain::ResetElapsedTime() {
  if (UserData::RoomProgress* record = progressData()) record->elapsedTime = 0;
  SetBarValue(0);
  ShowCoin(false);
}

// Index 0 is an empty room, 1 waiting leftover rent and 2 the staff button. The first two also
// select the sprite and clip, so those lists must keep this order.
void RoomMain::UpdateActionButton(int index) {
  RoomUI* ui = managerUI();
  if (ui == nullptr) return;
  ManagerContent& widgets = ui->content;
  SetActive(widgets.staffStuffs.Get(), index == 2);
  if (widgets.actionIcon) SetActive(&widgets.actionIcon->gameObject(), index != 2);
  Engine::Animation* iconAnimation = widgets.iconAnimation.Get();
  if (index == 0 || index == 1) {
    const UI::UIMain* display = PQ::UI::Main();
    const auto at = static_cast<std::size_t>(index);
    if (Engine::Image* icon = widgets.actionIcon.Get(); icon != nullptr && display != nullptr && at < display->roomIconSprites.size()) {
      icon->SetSprite(display->roomIconSprites[at]);
      icon->SetNativeSize();
    }
    if (iconAnimation != nullptr && display != nullptr && at < display->roomAnimationClips.size() && display->roomAnimationClips[at]) {
      iconAnimation->Stop();
      iconAnimation->AddClip(display->roomAnimationClips[at]);
      iconAnimation->SetDefaultClip(display->roomAnimationClips[at]);
      iconAnimation->Play(display->roomAnimationClips[at]->name());
    }
    return;
  }
  if (index == 2) {
    if (iconAnimation != nullptr) {
      iconAnimation->Stop();
      // Dropping the default clip after stopping keeps the icon's old animation from being played
      // as the default while the staff button is shown.
      iconAnimation->SetDefaultClip(nullptr);
    }
    StaffTutorialCheck();
  }
}

void RoomMain::StaffTutorialCheck() {
  const UserData::RoomProgress* record = progressData();
  const RoomUpgrader* seller = upgrader();
  if (record == nullptr || !record->isFilled || seller == nullptr || !seller->staffIsUpgradeable()) return;
  if (Tutorial::TutorialMain::IsCompleteTutorial(Tutorial::TutorialMarker::FirstStaff)) return;
  Tutorial::TutorialMain* tutorial = PQ::Tutorial::Main();
  if (tutorial == nullptr) return;
  const UI::Popop::UIPopupMain* popups = PQ::UI::Popop();
  // While a popup is open the tutorial is only noted as a marker instead of being started on top
  // of it.
  if (popups != nullptr && popups->lastPopop) {
    tutorial->AddMarker(Tutorial::TutorialMarker::FirstStaff);
  } else {
    tutorial->StartTutorial(Tutorial::TutorialMarker::FirstStaff);
  }
}

// Acts only on a change, so calling it repeatedly with true checks the staff tutorial once per
// change.
void RoomMain::SetActionable(bool actionable) {
  if (_isActionable == actionable) return;
  _isActionable = actionable;
  if (actionable) StaffTutorialCheck();
}

void RoomMain::SpawnStaff() {
  const UserData::RoomProgress* record = progressData();
  Vorn::VornMain* main = PQ::Vorn::Main();
  if (record == nullptr || main == nullptr) return;
  // The old figure is replaced rather than updated, so a call after a level change leaves a single
  // figure in the room.
  if (Character::CharacterStaff* old = _staff.Get()) Engine::Object::Destroy(old->gameObject());
  _staff = nullptr;
  Engine::GameObject* object = main->InstantiateStaff(record->staffLevel, transform().position());
  Character::CharacterStaff* figure = object != nullptr ? object->GetComponent<Character::CharacterStaff>() : nullptr;
  if (figure == nullptr) return;
  _staff = figure;
  Engine::Transform& placed = figure->transform();
  Engine::Vector3 at = placed.position();
  if (position.isTop) {
    at.x += DOUBLE_STAFF_SHIFT;
  } else {
    figure->ForceFlipSprite(position.isLeft);
    // Mirrors the figure across the room's centre: with the room at x 10 and the figure at 12, it
    // moves by -4 to 8. Top rooms get a fixed shift instead and are not flipped here.
    if (position.isLeft) at.x += 2.0f * (transform().position().x - at.x);
  }
  placed.SetPosition(at);
  figure->InitializeLevel(record->staffLevel);
}

void RoomMain::OnDestroy() {
  // Both lists hold references to this room, so it leaves them before it goes; otherwise they
  // would keep dead entries until another room's EraseRoom.
  RemoveFromUnlocked();
  if (Vorn::VornMain* main = PQ::Vorn::Main()) EraseRoom(main->blockedRoom, this);
  // A wandering figure goes back to the pool with its room; a leaving one finishes its clip and
  // then finds the room gone.
  if (Character::CharacterTenant* figure = _tenant.Get(); figure != nullptr && !figure->isLeaving()) DeactivateTenantFigure();
  if (Character::CharacterStaff* figure = _staff.Get()) Engine::Object::Destroy(figure->gameObject());
}

}  // namespace Halvex::Vadozu::Pyrel::Room
