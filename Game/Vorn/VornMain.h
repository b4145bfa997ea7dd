#pragma once
// The complex manager of the game scene: the scene start and the layout of the complex from its
// templates (buildings with their frames and five rooms, construction sites), the figure pools,
// the unlocked and blockaded rooms, and the grants of tenant and facility cards with the popups
// that announce them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Material.h"
#include "Game/Database/BuildingDB.h"
#include "Game/Database/FacilityDB.h"
#include "Game/Database/TenantDB.h"
#include "Game/Template/Singleton.h"
#include "Game/UserData/BuildingProgress.h"
#include "Game/Vorn/BuildingAttribute.h"

namespace Halvex::Vadozu::Pyrel::Character {
class CharacterTenant;
}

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
  /// A double room: two room widths and one gap.
  static constexpr float DOUBLE_ROOM_WIDTH = ROOM_WIDTH * 2.0f + ROOM_SPACE_X;
  /// A building's centre right of its origin: a room width and half a gap.
  static constexpr float BUILDING_CENTER = ROOM_WIDTH + ROOM_SPACE_X / 2.0f;
  /// Height of the frame above its building.
  static constexpr float FRAME_HEIGHT = 4.65f;
  /// Where a construction site stands relative to its building's origin.
  static constexpr float CONSTRUCT_Y = -0.55f;
  static constexpr float CONSTRUCT_Z = -20.0f;
  /// Material slot of the room wallpaper.
  static constexpr const char* ROOM_TEXTURE_SLOT = "_Texture";
  /// A tenant figure stands this far below its room's position.
  static constexpr float TENANT_DROP = 0.67f;

  /// Parents of the pooled tenant figures and of the staff figures; the complex when unset.
  Engine::Ref<Engine::GameObject> tenantsParent;
  Engine::Ref<Engine::GameObject> staffsParent;
  /// Offset of a staff figure from its room's position.
  Engine::Vector2 staffOffset{0.6f, -0.65f};
  /// Two per building: building × 2 unlit, building × 2 + 1 lit; the wallpaper goes into both.
  std::vector<std::shared_ptr<Engine::Material>> roomMaterials;
  /// Template paths, one roof per building row.
  std::vector<std::string> roofPrefabs;
  std::string buildingPrefab;
  std::string constructPrefab;
  std::string tenantPrefab;
  std::string staffPrefab;
  std::string framePrefab;
  std::string roomSinglePrefab;
  std::string roomDoublePrefab;
  std::string buildingUIPrefab;
  /// The purchase list's views of a gem pack and of a one-time or limited pack.
  std::string purchaseUIPrefab;
  std::string purchaseSpecialUIPrefab;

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

  /// Lays out the complex (once, on the first frame).
  void GenerateVorn();
  /// Shows built building `id` with its frame, roof, diorama, label and five rooms.
  void AddBuilding(int id);
  void AddNewBuildingAttribute(int id);
  Room::RoomMain* CreateRoom(int buildingId, int row, int column, Engine::Vector3 localPosition);
  /// Writes wallpaper `wallpaperId` into both materials of building `buildingId`.
  void RefreshWallpaper(int buildingId, int wallpaperId);
  /// The five rooms of a built building, or null.
  const std::array<Engine::Ref<Room::RoomMain>, 5>* GetRoomsByBuildingId(int id) const;

  /// A pooled tenant figure at the room, showing tenant `id`.
  Character::CharacterTenant* InstantiateTenant(const std::string& id, Engine::Vector3 roomPos);
  /// A new staff figure at the room plus the staff offset, showing `level`.
  Engine::GameObject* InstantiateStaff(int level, Engine::Vector3 roomPos);
  /// The first inactive pooled tenant figure made active, else a new one.
  Engine::GameObject& GetPooledTenantObject();

  /// X origin of each building, relative to the complex.
  const std::vector<float>& buildLocations() const { return _buildLocations; }
  /// Width of the complex less BUILDING_SPACE, once laid out.
  float maxWidth() const { return _maxWidth; }
  /// The first frame has laid out the complex.
  bool isGenerated() const { return _isGenerated; }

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

 protected:
  void Awake() override;
  void Start() override;

 private:
  void WireBuildingEntry(int id, const std::string& name);

  std::vector<float> _buildLocations;
  float _maxWidth = 0.0f;
  bool _isGenerated = false;
  std::vector<Engine::Ref<Engine::GameObject>> _pooledTenantObjs;
  /// Rename handlers of the room-page entries, by building id.
  std::map<int, Engine::Subscription> _renameClicks;
};

}  // namespace Halvex::Vadozu::Pyrel::Vorn
