#pragma once
// One rentable room of the complex, addressed by its building and its slot (0 to 4). This form
// keeps the room's saved state (unlock, lock, the rank-up reset, the blockade's ready flag) and
// its place in the complex's room lists; its widgets and figures come with the room's view.
#include <cstdint>
#include <optional>
#include <string>

#include "Game/Database/RoomDB.h"
#include "Game/Database/TenantDB.h"
#include "Game/Room/RoomPosition.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Game/UserData/RoomProgress.h"

namespace Halvex::Vadozu::Pyrel::Character {
class CharacterStaff;
class CharacterTenant;
}

namespace Halvex::Vadozu::Pyrel::Room {

class RoomBlockadeControl;
class RoomDecorator;
class RoomUI;
class RoomUpgrader;

class RoomMain : public Engine::Behaviour {
 public:
  /// Slot within the building: column + row × 2.
  int id = 0;
  int buildingId = 0;
  RoomPosition position;
  /// Something waits for the player (a full bar, an empty room).
  bool hasSomethingToDo = false;

  /// The room's drawn contents (scaled by the building reveal).
  Engine::Ref<Engine::GameObject> content;
  /// The room number; its parent is the room frame, hidden until the room is free.
  Engine::Ref<Engine::TextMesh> roomNumber;
  /// Remaining stay as minutes and seconds; its parent is the stay frame.
  Engine::Ref<Engine::TextMesh> time;
  /// The coin over a full bar that waits for a tap.
  Engine::Ref<Engine::SpriteRenderer> coinRenderer;
  /// The renderer whose material switches between lit and unlit.
  Engine::Ref<Engine::Renderer> roomRenderer;

  /// Called once right after the room is created: roomType = building × 5 + slot.
  void AssignInitialValue(int roomType, int roomId, int buildingId);
  /// Takes this slot's widgets from the building's room-page entry.
  void InstantiateUI(int buildingId);
  /// The unlock button: opens the room when its price is still affordable.
  void OnUnlockClicked();

  /// The chosen tenant moves in (the gacha's choice, or any caller's).
  void FillRoom(const Database::TenantDB& newTenant);
  void CollectIncome(bool isDouble);
  /// 300 seconds' worth of one cycle's rent of the tenant who left.
  void CollectLeftover();
  /// The frame step; `shown` false leaves the widgets (buttons, stay label, the per-second
  /// stripe) and the figures as they are for a room nobody sees, while its income and flags
  /// still step.
  void UpdatePerFrame(bool shown = true);
  void UpdatePerSecond(bool countActive);
  void FasterCycle(float value, bool isDouble);
  void OfflineIncrement(std::int64_t second);
  /// The action button: staff, leftover or the gacha.
  void OnActionClicked();

  void ShowContent(bool show);
  void RefreshIncomeState();
  void RefreshUnlockPrice();
  void ResetElapsedTime();
  void UpdateActionButton(int index);
  void SetActionable(bool actionable);
  void SpawnStaff();

  /// Staffed and a cycle shorter than a second: rent arrives by the staff, taps only show it.
  bool isPerSecond() const { return _isPerSecond; }
  RoomUI* managerUI() const;
  RoomUpgrader* upgrader() const;
  Character::CharacterStaff* staff() const;
  Character::CharacterTenant* tenant() const;

  /// The table row building × 5 + slot, or null without tables.
  const Database::RoomDB* database() const;
  /// The saved record of this slot, or null when the save has none.
  UserData::RoomProgress* progressData() const;
  /// Building number followed by the slot number as two digits ("203").
  std::string number() const;
  /// The props companion on the room object, found at set-up; null when the room has none.
  RoomDecorator* decorator() const;
  /// The blockade side of the room object, added at set-up when the object has none.
  RoomBlockadeControl* blockadeControl() const;

  /// Opens the room; `firstTime` = bought now by the player (pays the discounted price).
  void UnlockRoom(bool firstTime);
  /// Closes the room (rank-up reset); does not save.
  void LockRoom();
  /// The rank-up reset before `LockRoom`: level 1, no staff, the tenant sent away.
  void HasPrestiged();
  /// The tenant leaves; the leftover rent waits for the action button.
  void AbandonRoom(bool prestige);
  /// The tenant figure has walked out: the props fade out as a routine of the room.
  void HasAbandonedRoom();
  /// Lit or unlit, props included.
  void TurnLight(bool on);

  /// Frees the room once the saved rank reaches the row's rank.
  void CheckUnblockRoomByRank();
  void UnblockRoom(bool openFirstTime);
  void BlockRoom();
  /// Blocks at once, or frees the room (with the opening when `isPlayOpenAnim`) once no popup shows.
  void SetBlockade(bool isBlockRoom, bool isPlayOpenAnim);
  void ShowRoomFrame();
  /// Stores the ready flag; saves with cloud upload when it changes.
  void UpdateReadyUnlockData(bool isReady);

  /// The save side of HasPrestiged then LockRoom, for a saved room without a room object.
  static void ResetRecordForPrestige(UserData::RoomProgress& record);

  /// The unlock price less the PurchaseDiscount total, never below 0.
  double DiscountedUnlockPrice() const;

  /// Rent per cycle without the tenant factor: the banded base, rounded half to even, times the
  /// tier, staff, bonus, rank and boost factor; 0 without tables or curves. A band sum that
  /// loses its meaning (infinity less infinity) pays the cap.
  double GetIncomeWithoutTenant(bool offline) const;
  /// Rent per cycle with the tenant factor, 0 unless a tenant stays or has just left; online it
  /// also refreshes the income per second.
  double GetIncome(bool offline);

  /// The room's tier by its level (0 without a value getter in the scene).
  int tier() const;
  /// Size of the large "KAMAR" word in the room page's number text.
  static constexpr int NUMBER_LARGE_SIZE = 20;
  /// Seconds of one cycle's rent paid as the leftover.
  static constexpr double LEFTOVER_SECONDS = 300;
  static constexpr int LEFTOVER_EFFECT_COUNT = 5;
  static constexpr float LEFTOVER_EFFECT_RADIUS = 44.0f;
  /// The per-second bar's stripe returns to 0 at this x.
  static constexpr float AUTOFILL_END = 81.0f;
  /// The double room's staff stands this far right of the room.
  static constexpr float DOUBLE_STAFF_SHIFT = 0.5f;
  /// Preferences key (followed by the rarity text) of the developer stay override in minutes.
  static constexpr const char* TENANT_DURATION_KEY = "TenantDuration";

  /// The income bar's value: the page's bar when there is one, else the room's own copy.
  float barValue() const { return _barValue; }
  /// The bar has reached the cycle duration.
  bool barIsFull() const;
  /// The coin over a full bar shows.
  bool coinShown() const { return _coinShown; }
  bool isActionable() const { return _isActionable; }
  /// Affordable unlock price, as of the last frame step.
  bool isUnlockable() const;
  /// The last offline increment's pay.
  double offlineIncome() const { return _offlineIncome; }
  /// The complex's bar speed plus a Speed tenant's effect.
  float progressSpeed() const;
  /// Rent per second while filled, as of the last online GetIncome.
  double incomePerSecond() const { return _incomePerSecond; }
  /// The tenant who stays or has just left; none for a room never filled since set-up.
  const std::optional<Database::TenantDB>& tenantDatabase() const { return _tenantDatabase; }
  void SetTenantDatabase(std::optional<Database::TenantDB> tenant) { _tenantDatabase = std::move(tenant); }


 protected:
  void OnDestroy() override;

 private:
  /// The first room's unlock button, bar, upgrade and action buttons as lesson targets.
  void RegisterTutorialTargets();
  void UpdateForUnlocked(UserData::RoomProgress& record, bool shown);
  void SetBarValue(float value);
  void ShowCoin(bool show);
  void SetActionButton(bool interactable);
  void StaffTutorialCheck();
  void SpawnCollectEffect(Engine::Vector3 world);
  void DeactivateTenantFigure();
  void ApplyMaterial(bool on);
  bool IsOnCurrentPage() const;
  float CycleDuration() const;

  /// At set-up: the first room and a room ever unlocked are free at once; a room still blocked
  /// joins the complex's blockaded rooms.
  void CheckRoomBlockade(bool isFirstRoom);
  void SpawnBlockade();
  void ShowBanner(bool show, bool applyAll);
  void RemoveFromUnlocked();

  int _roomType = 0;
  double _incomePerSecond = 0;
  bool _isPerSecond = false;
  std::optional<Database::TenantDB> _tenantDatabase;
  Engine::Ref<RoomDecorator> _decorator;
  Engine::Ref<RoomBlockadeControl> _blockadeControl;
  Engine::RoutineHandle _removingProperty;
  Engine::Ref<RoomUI> _managerUI;
  Engine::Ref<RoomUpgrader> _upgrader;
  Engine::Ref<Character::CharacterTenant> _tenant;
  Engine::Ref<Character::CharacterStaff> _staff;
  Engine::Ref<Engine::SpriteRenderer> _bedRenderer;
  double _offlineIncome = 0;
  bool _isActionable = true;
  bool _isUnlockable = false;
  bool _coinShown = false;
  float _barValue = 0;
  // The stay last written into the `time` label.
  int _shownRestDuration = -1;
  Engine::Subscription _unlockClick;
  Engine::Subscription _upgradeClick;
  Engine::Subscription _actionClick;
};

}  // namespace Halvex::Vadozu::Pyrel::Room
