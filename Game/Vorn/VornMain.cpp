/*
 * Lays out the building complex from the tables and the saved progress, and passes granted tenants
 * and facilities on to the save, the pages and the popups. Awake prepares tables, save and
 * effects; Start then calls GenerateVorn, which walks the building rows from left to right and
 * places a building with its rooms, a construction site or nothing. The saved list decides what is
 * built, while `buildings` and `constructedBuildingIds` record what stands in the scene and
 * prevent duplicates. The grant methods collect card ids and counts in the popup manager, which
 * the popups opened here then rely on.
 */
#include "Game/Vorn/VornMain.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Character/CharacterTenant.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/Shell/PQ.h"
#include "Game/Vorn/BuildingName.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Times/TimesMain.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/SaveHold.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornModifier.h"
#include "Game/Vorn/VornValueGetter.h"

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
    // The list keeps the order of first appearance, which the map, sorted by id, cannot; its size
    // is also the number of different ids.
    ids.push_back(id);
    counts[id] = 1;
  }
}

// An index outside the saved list counts as not built, so callers may ask about `id - 1` for the
// first building and simply get false.
bool IsBuilt(int buildingId) {
  const auto& buildings = UserDataManager::data.buildings;
  return buildingId >= 0 && static_cast<std::size_t>(buildingId) < buildings.size() &&
         buildings[static_cast<std::size_t>(buildingId)].isBuilt;
}

// With `addShard` false and no facility page, the call does nothing.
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

// The tenant goes into the save before the page is told, so the page is updated against progress
// that already includes the grant.
void GrantTenant(const Database::TenantDB& tenant, UIPopupMain* popup) {
  if (popup != nullptr) CountCard(tenant.id, popup->tenantShardIds, popup->tenantShardCount);
  UserDataManager::AddTenant(tenant);
  if (UI::Page::UIPageTenantMain* page = PQ::UI::Page::Tenant()) page->UpdateNewTenant(tenant.id);
}

// Returns a pointer into the saved vector, valid until that vector is resized; null for an index
// outside it.
UserData::BuildingProgress* SavedBuilding(int buildingId) {
  auto& buildings = UserDataManager::data.buildings;
  if (buildingId < 0 || static_cast<std::size_t>(buildingId) >= buildings.size()) return nullptr;
  return &buildings[static_cast<std::size_t>(buildingId)];
}

}  // namespace

// Scene start and the layout of the complex.

void VornMain::Awake() {
  UI::UIMain* display = PQ::UI::Main();
  if (display != nullptr) display->Init();
  if (!Database::DatabaseMain::isLoaded) {
    // The game scene was opened without the loading scene.
    if (Database::DatabaseMain* database = PQ::Database()) {
      // The tables are loaded ahead of the save check, and the flag is set last. Being static, it
      // lets a later Awake skip this whole block.
      database->LoadDatabase();
      database->LoadAudio();
    }
    UserDataManager::CheckData();
    Database::DatabaseMain::isLoaded = true;
  }
  if (display != nullptr) display->UpdateRankWording();
  // The starting effects are worked out here so that they are in place when Start lays out the
  // rooms.
  if (VornModifier* modifier = PQ::Vorn::Modifier()) {
    modifier->CalculateInitialTenantEffect();
    modifier->CalculateInitialFacilityEffect();
  }
}

void VornMain::Start() {
  // A scene without the complex's templates (a bare test scene) has nothing to lay out.
  if (buildingPrefab.empty()) return;
  // The room page needs its entries before the layout: AddBuilding looks them up through
  // WireBuildingEntry, which returns without wiring anything when the entry does not exist.
  if (UI::Page::UIPageRoomMain* page = PQ::UI::Page::Room()) page->AddBuildingManagerList();
  GenerateVorn();
  // Covers a clock that was synchronised before this scene started; the flag prevents a second run
  // once the offline earnings have been handled.
  if (Framework::Core::QVR::Time().IsTimeOnSync() && !Times::TimesMain::hasCollectOffline) {
    if (Times::TimesMain* times = PQ::Times()) times->OnSyncTime();
  }
  Framework::Core::QVR::Audio().PlayBGM("ambient", 1.0f);
  if (Mission::MissionManager* missions = PQ::MissionManager()) {
    // The save was checked in the loading scene; its mission reset is sized from this complex.
    missions->ApplyPendingReset();
    missions->RefreshMissionView();
  }
  // Comes last, so listeners find the buildings placed and the mission view refreshed.
  OnVornLoadComplete.Invoke();
}

// Gives each building row one slot of BUILDING_WIDTH. A built row gets its building, a row that is
// ready and follows a built one gets a site, and the others leave their slot empty.
void VornMain::GenerateVorn() {
  const Database::DatabaseMain* database = PQ::Database();
  const std::size_t n = database != nullptr ? database->buildings().size() : 0;
  _buildLocations.assign(n, 0.0f);
  if (VornModifier* modifier = PQ::Vorn::Modifier()) {
    // Sites placed before the layout (by the unlock step) keep their entries.
    if (modifier->constructElements.size() < n) modifier->constructElements.resize(n);
  }
  // The rooms set up below save their flags one by one; held, the laid-out complex reaches the
  // store in one save (a new player's first launch would otherwise write it once per room).
  bool saveHeld = false;
  bool cloudHeld = false;
  float x = _maxWidth;
  {
    UserData::SaveHold hold;
    // Runs before the loop so that rows unlocked by the current rank already carry isReadyToUnlock
    // when they are tested. A site it places is not doubled below, because AddBuildingConstruct
    // refuses an id it has already recorded.
    CheckUnlockBuilding();
    const auto& saved = UserDataManager::data.buildings;
    for (std::size_t b = 0; b < n; ++b) {
      _buildLocations[b] = x;
      const int id = static_cast<int>(b);
      if (IsBuilt(id)) {
        AddBuilding(id);
      } else if (b < saved.size() && saved[b].isReadyToUnlock && IsBuilt(id - 1)) {
        AddBuildingConstruct(id);
      }
      // The position advances for empty slots too, which keeps a building's place tied to its id
      // and not to how many buildings stand before it.
      x += BUILDING_WIDTH;
      _maxWidth = x;
    }
    // The answers are read while the hold still exists, and the save follows after the block has
    // ended, since a save made under the hold would be held back as well.
    saveHeld = hold.SkippedSave();
    cloudHeld = hold.SkippedCloudSave();
  }
  if (saveHeld) UserDataManager::SaveToStore(cloudHeld);
  // The last step included the gap after the final building; it is taken off so that the camera's
  // range ends at the building itself.
  _maxWidth = x - BUILDING_SPACE;
  _isGenerated = true;
  if (Camera::CameraPagination* pager = PQ::Camera::Page()) pager->SetInitialPosition(transform().position(), _maxWidth);
}

// Creates the building's root object and registers it in `buildings`. A missing template yields a
// bare object, so the entry has an object in every case; AddBuilding relies on that and
// dereferences it without a test.
void VornMain::AddNewBuildingAttribute(int id) {
  const float origin = static_cast<std::size_t>(id) < _buildLocations.size()
                           ? _buildLocations[static_cast<std::size_t>(id)]
                           : static_cast<float>(id) * BUILDING_WIDTH;
  Engine::GameObject* building = Engine::ObjectTemplate::Find(buildingPrefab) != nullptr
                                     ? Shell::PrefabFactory::GetClone(buildingPrefab, &transform())
                                     : nullptr;
  if (building == nullptr) building = &Engine::GameObject::Create("Building", &transform());
  building->SetName("Building " + std::to_string(id + 1));
  // `origin` is the left edge of the slot, while the object sits at the building's centre.
  building->transform().SetLocalPosition({origin + BUILDING_CENTER, 0.0f, 0.0f});
  BuildingAttribute attribute;
  attribute.transform = building;
  attribute.anim = building->GetComponent<Engine::Animation>();
  buildings[id] = std::move(attribute);
}

void VornMain::AddBuilding(int id) {
  UserData::BuildingProgress* saved = SavedBuilding(id);
  // A building shown twice would stack a second set of rooms over the first.
  if (saved == nullptr || buildings.contains(id)) return;
  // The entry must exist before the rooms are made, because CreateRoom finds its parent object
  // through `buildings`.
  AddNewBuildingAttribute(id);
  BuildingAttribute& attribute = buildings[id];
  Engine::GameObject& building = *attribute.transform.Get();
  RefreshWallpaper(id, saved->wallpaper);
  const Database::DatabaseMain* database = PQ::Database();
  // An unnamed building takes the table's placeholder, written into the save itself, so the sign
  // in the world and the entry on the room page start from the same name.
  if (saved->name.empty() && database != nullptr && static_cast<std::size_t>(id) < database->buildings().size()) {
    saved->name = database->buildings()[static_cast<std::size_t>(id)].placeholder;
  }

  Engine::GameObject* frame = Shell::PrefabFactory::GetClone(framePrefab, &building.transform());
  if (frame != nullptr) {
    frame->transform().SetLocalPosition({0.0f, FRAME_HEIGHT, 0.0f});
    // Counted before the roof is attached, so the checks below speak of the frame's own children
    // and not of the roof.
    const std::size_t ownChildren = frame->transform().childCount();
    Engine::GameObject* roof = static_cast<std::size_t>(id) < roofPrefabs.size()
                                   ? Shell::PrefabFactory::GetClone(roofPrefabs[static_cast<std::size_t>(id)],
                                                                    &frame->transform())
                                   : nullptr;
    // The roof becomes child 0 and pushes the frame's own children up by one. The diorama, the
    // frame's second child, is therefore at index 2 with a roof and at index 1 without.
    const std::size_t shift = roof != nullptr ? 1 : 0;
    if (roof != nullptr) roof->transform().SetAsFirstSibling();
    if (ownChildren > 1) {
      Engine::GameObject& diorama = frame->transform().GetChild(1 + shift).gameObject();
      attribute.diorama = &diorama;
      int i = 0;
      for (Framework::Asset::AssetChanger* changer : diorama.GetComponentsInChildren<Framework::Asset::AssetChanger>()) {
        // The value is the building's number counted from 1, a dot and the changer's place counted
        // from 0: the first changer of building id 1 gets "1 + 1" and 0, that is "2.0".
        changer->SetValue(std::to_string(id + 1) + "." + std::to_string(i++));
      }
    }
    // The frame's first own child takes over the roof's texture, so the two match; without a roof
    // it keeps the one it has.
    if (ownChildren > 0 && roof != nullptr) {
      auto* mesh = frame->transform().GetChild(shift).gameObject().GetComponent<Engine::MeshRenderer>();
      const auto* roofMesh = roof->GetComponent<Engine::MeshRenderer>();
      if (mesh != nullptr && roofMesh != nullptr && roofMesh->sharedMaterial()) {
        mesh->material().SetMainTexture(roofMesh->sharedMaterial()->mainTexture());
      }
    }
    attribute.label = frame->GetComponentInChildren<Engine::TextMesh>();
    if (Engine::TextMesh* label = attribute.label.Get()) label->SetText(BuildingName::WorldLabel(saved->name));
  }

  // The same fallback as in AddNewBuildingAttribute, so the rooms line up with the building even
  // when no location has been laid out for this id.
  const float origin = _buildLocations.size() > static_cast<std::size_t>(id)
                           ? _buildLocations[static_cast<std::size_t>(id)]
                           : static_cast<float>(id) * BUILDING_WIDTH;
  // Rows are filled from the bottom up. The top row holds one double-width room, whose slot,
  // (BUILDING_ROW - 1) * BUILDING_COLUMN, is the highest in the building.
  for (int row = 0; row < BUILDING_ROW; ++row) {
    const bool top = row == BUILDING_ROW - 1;
    const float width = top ? DOUBLE_ROOM_WIDTH : ROOM_WIDTH;
    const float y = ROOM_HEIGHT / 2.0f + static_cast<float>(row) * (ROOM_HEIGHT + ROOM_SPACE_Y);
    const int columns = top ? 1 : BUILDING_COLUMN;
    for (int column = 0; column < columns; ++column) {
      // Room positions are centres, hence the half width; each further column adds a full width
      // and the gap.
      const float x = origin + width / 2.0f + static_cast<float>(column) * (width + ROOM_SPACE_X);
      Room::RoomMain* room = CreateRoom(id, row, column, {x, y, 0.0f});
      attribute.rooms[static_cast<std::size_t>(row * BUILDING_COLUMN + column)] = room;
    }
  }

  WireBuildingEntry(id, saved->name);
  // RemoveBuilding takes this one off again, so the two have to stay paired.
  if (VornValueGetter* value = PQ::Vorn::Value()) value->SetBuildingCount(value->buildingCount() + 1);
}

void VornMain::WireBuildingEntry(int id, const std::string& name) {
  UI::Page::UIPageRoomMain* page = PQ::UI::Page::Room();
  if (page == nullptr || id < 0 || static_cast<std::size_t>(id) >= page->buildingManagers.size()) return;
  UI::Page::UIPageRoomPrefab* entry = page->buildingManagers[static_cast<std::size_t>(id)].Get();
  if (entry == nullptr) return;
  if (Engine::Button* rename = entry->rename.Get()) {
    // The handler captures the id alone and looks up the popup manager at the click, so it holds
    // no pointer that could outlive its object. What Add returns is kept by building id, and
    // RemoveBuilding erases it again.
    _renameClicks[id] = rename->onClick().Add([id] {
      UIPopupMain* popup = PQ::UI::Popop();
      if (popup == nullptr) return;
      popup->building = id;
      popup->RefreshGemPopUp();
      popup->ShowGemPopUp(true, 0);
      popup->ShowPopUp(true, true, true, std::string("Customization"));
    });
  }
  if (Engine::Text* label = entry->label.Get()) label->SetText(BuildingName::PageLabel(name));
  entry->gameObject().SetActive(true);
}

// `localPosition` is measured from the complex and not from the building, although the room
// becomes the building's child. Returns null when the building is not registered in `buildings`.
Room::RoomMain* VornMain::CreateRoom(int buildingId, int row, int column, Engine::Vector3 localPosition) {
  const auto found = buildings.find(buildingId);
  if (found == buildings.end() || !found->second.transform) return nullptr;
  Engine::Transform& parent = found->second.transform->transform();
  const std::string& path = row == BUILDING_ROW - 1 ? roomDoublePrefab : roomSinglePrefab;
  Room::RoomMain* room = Engine::ObjectTemplate::Find(path) != nullptr
                             ? Shell::PrefabFactory::GetClone<Room::RoomMain>(path, &parent)
                             : nullptr;
  if (room == nullptr) room = &Engine::GameObject::Create("RoomMain", &parent).AddComponent<Room::RoomMain>();
  const Engine::Vector3 complex = transform().position();
  // Set as a world position because x already contains the building's origin; as a local position
  // under the building, that offset would be added twice.
  room->transform().SetPosition({localPosition.x + complex.x, localPosition.y + complex.y, localPosition.z + complex.z});
  const int slot = row * BUILDING_COLUMN + column;
  // Room ids run through the whole complex: with five rooms to a building, slot 3 of building 2 is
  // room 2 * 5 + 3 = 13. The object's name and AssignInitialValue use the same formula and must
  // stay in step.
  room->gameObject().SetName("Room " + std::to_string(buildingId * BUILDING_ROOM_COUNT + slot));
  // The single top room is in column 0, so it counts as left as well as top.
  room->position.isLeft = column == 0;
  room->position.isTop = row == BUILDING_ROW - 1;
  room->AssignInitialValue(buildingId * BUILDING_ROOM_COUNT + slot, slot, buildingId);
  if (Room::RoomUI* ui = room->managerUI()) ui->gameObject().SetName(room->gameObject().Name());
  return room;
}

void VornMain::RefreshWallpaper(int buildingId, int wallpaperId) {
  const Database::DatabaseMain* database = PQ::Database();
  if (database == nullptr || buildingId < 0) return;
  const auto found = database->wallpaperTextures().find(wallpaperId);
  if (found == database->wallpaperTextures().end() || !found->second) {
    // The rooms keep the wallpaper they show rather than going blank.
    Shell::PyrelDebug::LogWarning("No wallpaper sprite " + std::to_string(wallpaperId) + " for building " +
                                  std::to_string(buildingId));
    return;
  }
  const std::string& texture = found->second->textureName;
  // Each building owns two neighbouring materials, so building 3 uses 6 and 7. Changing the
  // texture there reaches the rooms through the material, without visiting them one by one; an
  // index past the list is skipped.
  for (std::size_t index : {static_cast<std::size_t>(buildingId) * 2, static_cast<std::size_t>(buildingId) * 2 + 1}) {
    if (index < roomMaterials.size() && roomMaterials[index]) roomMaterials[index]->SetTexture(ROOM_TEXTURE_SLOT, texture);
  }
}

// The pointer leads into the building's entry and ends with it when RemoveBuilding erases that
// entry; null means the building is not shown.
const std::array<Engine::Ref<Room::RoomMain>, 5>* VornMain::GetRoomsByBuildingId(int id) const {
  const auto found = buildings.find(id);
  return found == buildings.end() ? nullptr : &found->second.rooms;
}

// An inactive figure counts as free, so deactivating a tenant is what hands it back to the pool.
// The pool grows when no figure is free, and a figure that has been destroyed fails the reference
// test and is passed over.
Engine::GameObject& VornMain::GetPooledTenantObject() {
  for (const Engine::Ref<Engine::GameObject>& pooled : _pooledTenantObjs) {
    if (pooled && !pooled->activeSelf()) {
      pooled->SetActive(true);
      return *pooled.Get();
    }
  }
  Engine::Transform* parent = tenantsParent ? &tenantsParent->transform() : &transform();
  Engine::GameObject* figure = Engine::ObjectTemplate::Find(tenantPrefab) != nullptr
                                   ? Shell::PrefabFactory::GetClone(tenantPrefab, parent)
                                   : nullptr;
  if (figure == nullptr) figure = &Engine::GameObject::Create("Tenant", parent);
  _pooledTenantObjs.emplace_back(figure);
  return *figure;
}

Character::CharacterTenant* VornMain::InstantiateTenant(const std::string& id, Engine::Vector3 roomPos) {
  Engine::GameObject& figure = GetPooledTenantObject();
  const float z = tenantsParent ? tenantsParent->transform().position().z : transform().position().z;
  figure.transform().SetPosition({roomPos.x, roomPos.y - TENANT_DROP, z});
  // A figure from the pool still wears the look of its previous tenant, so the id has to be set on
  // each use.
  if (auto* changer = figure.GetComponentInChildren<Framework::Asset::AssetChanger>(true)) changer->SetValue(id);
  // Null when the figure has no CharacterTenant component, as with the bare object made for a
  // missing template.
  return figure.GetComponent<Character::CharacterTenant>();
}

// Staff figures are not pooled: each call makes a new one, and a missing prefab gives null instead
// of a bare object.
Engine::GameObject* VornMain::InstantiateStaff(int level, Engine::Vector3 roomPos) {
  Engine::Transform* parent = staffsParent ? &staffsParent->transform() : &transform();
  Engine::GameObject* figure = Shell::PrefabFactory::GetClone(staffPrefab, parent);
  if (figure == nullptr) return nullptr;
  figure->transform().SetPosition({roomPos.x + staffOffset.x, roomPos.y + staffOffset.y, parent->position().z});
  if (auto* changer = figure->GetComponentInChildren<Framework::Asset::AssetChanger>(true)) {
    changer->SetValue(std::to_string(level));
  }
  return figure;
}

void VornMain::CheckUnlockBuilding() {
  const Database::DatabaseMain* database = PQ::Database();
  if (database == nullptr) return;
  auto& saved = UserDataManager::data.buildings;
  const std::size_t count = std::min(database->buildings().size(), saved.size());
  for (std::size_t b = 0; b < count; ++b) {
    // Rows already built or unlocked are passed over, so their unlock popup is not queued again at
    // the next check.
    if (saved[b].isBuilt || saved[b].isReadyToUnlock) continue;
    UnlockBuilding(static_cast<int>(b), saved[b], database->buildings()[b], false);
  }
}

void VornMain::UnlockBuilding(int buildingId, UserData::BuildingProgress& buildingProgress,
                              const Database::BuildingDB& buildDb, bool /*autoSwipe*/) {
  // Progress without a rank counts as level 0, which still unlocks rows that ask for rank 0 or
  // less.
  const int rank = UserDataManager::data.rank ? UserDataManager::data.rank->level : 0;
  if (rank < buildDb.unlockAtRank) return;
  buildingProgress.isReadyToUnlock = true;
  // The site also needs the building before it to be built. Otherwise just the flag is kept, and
  // GenerateVorn places the site in a later layout once that building stands.
  if (buildingId > 0 && IsBuilt(buildingId - 1)) AddBuildingConstruct(buildingId);
  if (UIPopupMain* popup = PQ::UI::Popop()) {
    popup->building = buildingId;
    try {
      // The row's own id replaces the index when it is a number; std::stoi throws on text or an
      // overflowing value, and the index set above then stays.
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
    // The table is grown first so that the new site can be entered under its id further down.
    if (modifier->constructElements.size() < rows) modifier->constructElements.resize(rows);
  }
  VornBuildingConstruct* clone = Engine::ObjectTemplate::Find(constructPrefab) != nullptr
                                    ? Shell::PrefabFactory::GetClone<VornBuildingConstruct>(constructPrefab, &transform())
                                    : nullptr;
  VornBuildingConstruct& site =
      clone != nullptr ? *clone
                       : Engine::GameObject::Create("Construct", &transform()).AddComponent<VornBuildingConstruct>();
  Engine::GameObject& object = site.gameObject();
  object.SetName("Construct " + std::to_string(id));
  // Computed from the id and not read from `_buildLocations`: when GenerateVorn runs its unlock
  // step, that list still holds zeros, and the sites would pile up at the left edge.
  object.transform().SetLocalPosition(
      {static_cast<float>(id) * BUILDING_WIDTH + BUILDING_CENTER, CONSTRUCT_Y, CONSTRUCT_Z});
  site.SetId(id);
  if (modifier != nullptr && static_cast<std::size_t>(id) < modifier->constructElements.size()) {
    modifier->constructElements[static_cast<std::size_t>(id)].control = &site;
  }
  const auto& running = UserDataManager::data.buildProgressId;
  // A building saved as under construction resumes: the site's Start sees this flag and opens the
  // construction view in place of the sale sign.
  if (std::ranges::find(running, id) != running.end()) site.SetIsConstructing(true);
  // This record is what refuses a second site for the same id.
  constructedBuildingIds.push_back(id);
}

void VornMain::RemoveBuilding(int id) {
  if (const auto found = buildings.find(id); found != buildings.end()) {
    if (Engine::GameObject* object = found->second.transform.Get()) Engine::Object::Destroy(object);
    buildings.erase(found);
    // Only a building that was shown counts off, so the count never drops below the shown ones.
    if (VornValueGetter* value = PQ::Vorn::Value()) value->SetBuildingCount(value->buildingCount() - 1);
  }
  _renameClicks.erase(id);
  auto& saved = UserDataManager::data.buildings;
  // Must be cleared before the last step, since AddBuildingConstruct places nothing for a building
  // still marked as built.
  if (id >= 0 && static_cast<std::size_t>(id) < saved.size()) saved[static_cast<std::size_t>(id)].isBuilt = false;
  if (UI::Page::UIPageRoomMain* page = PQ::UI::Page::Room()) {
    if (id >= 0 && static_cast<std::size_t>(id) < page->buildingManagers.size()) {
      if (UI::Page::UIPageRoomPrefab* entry = page->buildingManagers[static_cast<std::size_t>(id)].Get()) {
        entry->gameObject().SetActive(false);
      }
    }
  }
  // The slot goes back on sale if its left neighbour is built.
  if (IsBuilt(id - 1)) AddBuildingConstruct(id);
}

Room::RoomMain* VornMain::GetRoom(int buildingId, int slot) const {
  const auto found = buildings.find(buildingId);
  // The slot is checked here because it indexes a fixed array; a null result can also mean that
  // the room object is gone.
  if (found == buildings.end() || slot < 0 || slot >= BUILDING_ROOM_COUNT) return nullptr;
  return found->second.rooms[static_cast<std::size_t>(slot)].Get();
}

// Searches the unlocked rooms alone, so the id of a room that exists but is still locked gives
// null.
Room::RoomMain* VornMain::GetUnlockedRoomById(int id) const {
  for (const Engine::Ref<Room::RoomMain>& room : unlockedRooms) {
    if (room && room->id == id) return room.Get();
  }
  return nullptr;
}

// Counts construction sites together with shown buildings: two buildings and one site make 3.
int VornMain::GetBuildingAvailableAreaCount() const {
  return static_cast<int>(constructedBuildingIds.size() + buildings.size());
}

// Announces facilities without granting shards, as UpdateNewFacility is called with `addShard`
// false. Different ids lead to the pack popup, one repeated id to the single-card popup.
void VornMain::UnlockFacility(const std::vector<std::string>& ids, bool showPopUp) {
  UIPopupMain* popup = PQ::UI::Popop();
  // Cleared even for an empty list, so cards from an earlier call do not linger.
  if (popup != nullptr) {
    popup->facilityCounts.clear();
    popup->facilityIds.clear();
  }
  if (ids.empty()) return;
  bool allSame = true;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (popup != nullptr) CountCard(ids[i], popup->facilityIds, popup->facilityCounts);
    UpdateNewFacility(ids[i], false);
    // Comparing neighbours is enough, since the ids are all the same exactly when no neighbouring
    // pair differs: a, a, b fails at the last pair.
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
  // The ids are all equal at this point, so the last one stands for any of them. Without a table
  // row the popup's facility is emptied and does not keep an earlier one.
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
  // Both are needed from the start: the table supplies the draws, and the popup's id list decides
  // when new kinds stop being drawn.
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
      // A draw that finds nothing skips this card, and the loop goes on with the next.
      if (!drawn) continue;
      id = *drawn;
      CountCard(id, popup->facilityShardIds, popup->facilityShardCount);
    } else {
      // Once four kinds are drawn, further cards go to one of the first three.
      id = popup->facilityShardIds[static_cast<std::size_t>(Engine::Random::Range(0, 3))];
      // The id comes from the list and so has a count already; raising it directly leaves the
      // number of kinds unchanged.
      popup->facilityShardCount[id] += 1;
    }
    // One shard is granted per card, repeats included, whether or not a popup is shown.
    UpdateNewFacility(id, true);
  }
  // Several kinds, or a caller that asks for a pack, use the pack popup; a single kind is shown as
  // one collectible. The description index is set even when no popup is opened here.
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

// Adds to the cards already gathered in the popup manager and opens nothing, so several calls can
// build up one result. An id without a table row is logged and skipped, and the remaining ids are
// still granted.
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

// Unlike the overload taking ids, this one starts a fresh card list and queues its own popup.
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

// Grants a shard per id, repeats included, and adds to the gathered cards without clearing them or
// opening a popup.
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
  // The prompt may still appear after one or two dismissals; the third ends it.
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
  // Compared by object, so a room blocked again is not listed and checked twice.
  const auto present = std::ranges::find_if(blockedRoom, [room](const auto& entry) { return entry.Get() == room; });
  if (present == blockedRoom.end()) blockedRoom.emplace_back(room);
}

void VornMain::CheckRoomBlocked() {
  // A check may save, and a room may go away meanwhile; walk a copy.
  const std::vector<Engine::Ref<Room::RoomMain>> rooms = blockedRoom;
  for (const Engine::Ref<Room::RoomMain>& room : rooms) {
    // The copy may refer to a room that an earlier check has removed, hence the test before the
    // call.
    if (room) room->CheckUnblockRoomByRank();
  }
}

// Slots out of range, and those of a building that is not shown, are skipped, so a list may name
// rooms that do not exist at the moment.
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
