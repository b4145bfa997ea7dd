#pragma once
// One rentable room of the complex, addressed by its building and its slot (0 to 4). This form
// keeps the room's saved state (unlock, lock, the rank-up reset, the blockade's ready flag) and
// its place in the complex's room lists; its widgets and figures come with the room's view.
#include <optional>
#include <string>

#include "Game/Database/RoomDB.h"
#include "Game/Database/TenantDB.h"
#include "Game/Room/RoomPosition.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Game/UserData/RoomProgress.h"

namespace Halvex::Vadozu::Pyrel::Room {

class RoomBlockadeControl;
class RoomDecorator;

class RoomMain : public Engine::Behaviour {
 public:
  /// Slot within the building: column + row × 2.
  int id = 0;
  int buildingId = 0;
  RoomPosition position;
  /// Something waits for the player (a full bar, an empty room).
  bool hasSomethingToDo = false;

  /// Called once right after the room is created: roomType = building × 5 + slot.
  void AssignInitialValue(int roomType, int roomId, int buildingId);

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
  /// Price of raising the level from `level` to `level` + 1, less the UpgradeDiscount total;
  /// the largest double when it overflows or the tables cannot price it.
  double GetUpgradePrice(int level) const;
  /// Price of the next staff level less the UpgradeDiscount total; 0 once staff is at its top.
  double GetStaffCost() const;

  /// The room's tier by its level (0 without a value getter in the scene).
  int tier() const;
  /// The complex's bar speed plus a Speed tenant's effect.
  float progressSpeed() const;
  /// Rent per second while filled, as of the last online GetIncome.
  double incomePerSecond() const { return _incomePerSecond; }
  /// The tenant who stays or has just left; none for a room never filled since set-up.
  const std::optional<Database::TenantDB>& tenantDatabase() const { return _tenantDatabase; }
  void SetTenantDatabase(std::optional<Database::TenantDB> tenant) { _tenantDatabase = std::move(tenant); }

  static constexpr int MAX_STAFF_LEVEL = 5;

 protected:
  void OnDestroy() override;

 private:
  /// At set-up: the first room and a room ever unlocked are free at once; a room still blocked
  /// joins the complex's blockaded rooms.
  void CheckRoomBlockade(bool isFirstRoom);
  void SpawnBlockade();
  void ShowBanner(bool show, bool applyAll);
  void RemoveFromUnlocked();

  int _roomType = 0;
  double _incomePerSecond = 0;
  std::optional<Database::TenantDB> _tenantDatabase;
  Engine::Ref<RoomDecorator> _decorator;
  Engine::Ref<RoomBlockadeControl> _blockadeControl;
  Engine::RoutineHandle _removingProperty;
};

}  // namespace Halvex::Vadozu::Pyrel::Room
