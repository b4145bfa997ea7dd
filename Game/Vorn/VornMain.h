#pragma once
// The complex manager of the game scene: the built buildings and construction sites, the
// unlocked and blockaded rooms, and the grants of tenant and facility cards with the popups
// that announce them.
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Database/BuildingDB.h"
#include "Game/Database/FacilityDB.h"
#include "Game/Database/TenantDB.h"
#include "Game/Template/Singleton.h"
#include "Game/UserData/BuildingProgress.h"
#include "Game/Vorn/BuildingAttribute.h"

namespace Halvex::Vadozu::Pyrel::Vorn {

class VornMain : public Template::Singleton<VornMain> {
 public:
  static constexpr int BUILDING_ROW = 3;
  static constexpr int BUILDING_COLUMN = 2;
  static constexpr int BUILDING_ROOM_COUNT = 5;
  static constexpr float BUILDING_SPACE = 3.25f;
  static constexpr float BUILDING_WIDTH = 7.11f;
  static constexpr float ROOM_WIDTH = 1.5f;
  static constexpr float ROOM_HEIGHT = 1.0f;
  static constexpr float ROOM_SPACE_X = 0.86f;
  static constexpr float ROOM_SPACE_Y = 0.62f;
  /// Most distinct facilities in one random facility grant.
  static constexpr int MAXRANDOMFACILITYTYPE = 4;

  /// The built buildings shown in the scene, by building id.
  std::map<int, BuildingAttribute> buildings;
  /// Buildings shown as construction sites, each once.
  std::vector<int> constructedBuildingIds;
  /// Rooms currently unlocked, in unlock order.
  std::vector<Engine::Ref<Room::RoomMain>> unlockedRooms;
  /// Rooms that have ever been behind a rank blockade, each once.
  std::vector<Engine::Ref<Room::RoomMain>> blockedRoom;
  /// Raised once the complex has been laid out.
  Engine::Event<> OnVornLoadComplete;

  /// Makes every building whose rank has been reached ready to build.
  void CheckUnlockBuilding();
  void UnlockBuilding(int buildingId, UserData::BuildingProgress& buildingProgress, const Database::BuildingDB& buildDb,
                      bool autoSwipe = false);
  /// Shows the construction site of building `id`.
  void AddBuildingConstruct(int id);
  /// Takes a built building away (rank-up reset).
  void RemoveBuilding(int id);

  /// The room of `slot` (0 to 4) of a built building, or null.
  Room::RoomMain* GetRoom(int buildingId, int slot) const;
  /// First unlocked room whose slot is `id`, or null.
  Room::RoomMain* GetUnlockedRoomById(int id) const;
  /// Pages the camera may reach: built buildings and construction sites.
  int GetBuildingAvailableAreaCount() const;

  /// Facilities that have become available (not granted): the popup context lists them, and a
  /// single kind is announced as "New Collectible", several as "New Packs".
  void UnlockFacility(const std::vector<std::string>& ids, bool showPopUp);
  void UnlockFacility(bool showPopUp, const std::vector<Database::FacilityDB>& facility);
  /// Grants `count` random facility cards of the given rarities, at most four kinds.
  void AddRandomFacilityByRarity(bool showPopUp, bool showPack, int count, const std::vector<int>& includedRarities);
  /// Grants one tenant card per id, counted into the popup context (which the caller cleared).
  void AddTenantShard(const std::vector<std::string>& ids);
  /// Clears the context, grants one card per tenant and queues "New Packs".
  void AddTenantShard(const std::vector<Database::TenantDB>& tenantsToUnlock);
  void AddFacilityShard(const std::vector<std::string>& ids);

  /// Offers the rating prompt unless the player rated or refused it three times.
  void ShowRateUs(bool queuePopup = false);

  /// Appends `room` unless it is there.
  void AddBlockedRoom(Room::RoomMain* room);
  /// Lets every blockaded room check whether the rank now frees it.
  void CheckRoomBlocked();
  /// Blocks, or frees at once, the rooms of building `buildingId` at the slots `roomIds`; slots
  /// without a room and a building not shown are skipped.
  void SetRoomBlocker(int buildingId, bool isBlocked, const std::vector<int>& roomIds);
};

}  // namespace Halvex::Vadozu::Pyrel::Vorn
