/*
 * Checks what laying out the complex produces from a given save: positions of buildings, rooms and
 * sites, names and roofs, list entries, pooled figures and the number of saves. Each test first
 * sets built, ready and progress flags in the shared save data, then generates, since the layout
 * reads them while it runs. Most tests use the fixture's complex, while those that need a further
 * layout create and destroy one of their own. Removal is tested as the reverse path, ending with a
 * site where the building stood.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Game/Character/CharacterTenant.h"
#include "Game/Shell/Formatter.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Framework::Asset::AssetChanger;

class GenerationTest : public VornTesting::ComplexFixture {};

TEST_F(GenerationTest, ANewSaveLaysOutTheFirstBuildingWithItsFiveRooms) {
  // Being ready is what lets building 1 have a site. Building 0 is already built in the fixture's
  // save.
  UserDataManager::data.buildings[1].isReadyToUnlock = true;
  Generate();

  ASSERT_TRUE(main_->isGenerated());
  ASSERT_TRUE(main_->buildings.contains(0));
  EXPECT_EQ(main_->buildings.size(), 1u);
  // Origins 0, 7.11, 14.22, 21.33; the complex is 4 × 7.11 − 3.25 wide.
  EXPECT_NEAR(main_->maxWidth(), 25.19f, 1e-4f);
  ASSERT_EQ(main_->buildLocations().size(), 4u);
  EXPECT_NEAR(main_->buildLocations()[3], 21.33f, 1e-4f);
  // Half the building's width of 1.5 + 0.86 + 1.5 = 3.86, so the object sits at the middle of the
  // building and not at its origin.
  EXPECT_NEAR(main_->buildings[0].transform->transform().position().x, 1.93f, 1e-5f);

  struct Slot {
    int slot;
    float x;
    float y;
    bool isLeft;
    bool isTop;
  };
  // Single rooms 1.5 wide, centred 0.75 in, the second 1.5 + 0.86 further; rows 1.62 apart from
  // 0.5; the top double room is 3.86 wide.
  const std::vector<Slot> slots = {{0, 0.75f, 0.5f, true, false},  {1, 3.11f, 0.5f, false, false},
                                   {2, 0.75f, 2.12f, true, false}, {3, 3.11f, 2.12f, false, false},
                                   {4, 1.93f, 3.74f, true, true}};
  for (const Slot& s : slots) {
    SCOPED_TRACE(s.slot);
    RoomMain* room = Room(0, s.slot);
    ASSERT_NE(room, nullptr);
    const Engine::Vector3 at = room->transform().position();
    EXPECT_NEAR(at.x, s.x, 1e-4f);
    EXPECT_NEAR(at.y, s.y, 1e-4f);
    EXPECT_EQ(room->id, s.slot);
    EXPECT_EQ(room->buildingId, 0);
    EXPECT_EQ(room->position.isLeft, s.isLeft);
    EXPECT_EQ(room->position.isTop, s.isTop);
    // Rooms hang under their building's object, so they move, scale and disappear with it.
    EXPECT_EQ(&room->transform().parent()->gameObject(), main_->buildings[0].transform.Get());
  }
  EXPECT_EQ(getter_->buildingCount(), 1);

  // Only the next building gets a site: building 1 is ready and building 0 is built.
  EXPECT_EQ(main_->constructedBuildingIds, std::vector<int>{1});
  ASSERT_NE(Site(1), nullptr);
  const Engine::Vector3 site = Site(1)->transform().position();
  // The second origin plus half a building: 7.11 + 1.93 = 9.04.
  EXPECT_NEAR(site.x, 9.04f, 1e-4f);
  EXPECT_NEAR(site.y, -0.55f, 1e-5f);
  EXPECT_NEAR(site.z, -20.0f, 1e-5f);
  EXPECT_EQ(Site(2), nullptr);
  EXPECT_EQ(main_->GetBuildingAvailableAreaCount(), 2);
}

TEST_F(GenerationTest, TheFrameCarriesRoofDioramaAndNameAndTheEntryIsWired) {
  // Set before Generate, which puts the name on the frame and in the list entry.
  UserDataManager::data.buildings[0].name = "Kenanga";
  Generate();

  const auto& building = main_->buildings.at(0);
  ASSERT_NE(building.label.Get(), nullptr);
  // The frame shows the name in capitals, while the list entry further down keeps it as saved.
  EXPECT_EQ(building.label->text(), "VORN KENANGA");
  Engine::Transform* frame = building.label->transform().parent();
  ASSERT_NE(frame, nullptr);
  EXPECT_NEAR(frame->position().y, 4.65f, 1e-5f);
  // The children are found by position: roof first, then the textured mesh, then the diorama.
  // Inserting another child before them would break the checks below.
  ASSERT_GE(frame->childCount(), 3u);
  const auto* roof = frame->GetChild(0).gameObject().GetComponent<Engine::MeshRenderer>();
  ASSERT_NE(roof, nullptr) << "the roof is the frame's first child";
  const auto* mesh = frame->GetChild(1).gameObject().GetComponent<Engine::MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  ASSERT_NE(mesh->sharedMaterial(), nullptr);
  // Building 0 uses the number 1 in its asset keys, both in this texture and in the figures 1.0 to
  // 1.2.
  EXPECT_EQ(mesh->sharedMaterial()->mainTexture(), "roof_1");
  // A shared material is seen by every renderer that uses it, so the mesh needs its own to carry a
  // different texture.
  EXPECT_NE(mesh->sharedMaterial(), roof->sharedMaterial()) << "the roof's own material is left alone";

  ASSERT_EQ(building.diorama.Get(), &frame->GetChild(2).gameObject());
  const std::vector<AssetChanger*> figures = building.diorama->GetComponentsInChildren<AssetChanger>();
  ASSERT_EQ(figures.size(), 3u);
  const std::vector<std::string> keys = {"1.0", "1.1", "1.2"};
  for (std::size_t i = 0; i < figures.size(); ++i) EXPECT_EQ(figures[i]->AssetValue, keys[i]);

  // All four buildings have an entry from the start. Being built decides only whether it is shown.
  ASSERT_EQ(page_->buildingManagers.size(), 4u);
  auto* entry = page_->buildingManagers[0].Get();
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->gameObject().activeSelf());
  EXPECT_EQ(entry->label->text(), "Vorn Kenanga");
  EXPECT_FALSE(page_->buildingManagers[1]->gameObject().activeSelf()) << "an unbuilt building's entry stays hidden";
  // No building has the id -1, so the 0 read afterwards must come from the click.
  popup_->building = -1;
  entry->rename->onClick().Invoke();
  EXPECT_EQ(popup_->building, 0);
}

TEST_F(GenerationTest, AnEmptyNameTakesThePlaceholder) {
  Generate();
  // The placeholder is written into the save itself, not just shown on the label.
  EXPECT_EQ(UserDataManager::data.buildings[0].name, "House");
  EXPECT_EQ(main_->buildings.at(0).label->text(), "VORN HOUSE");
}

TEST_F(GenerationTest, AvailableAreasAreBuiltBuildingsPlusSites) {
  // The two flag lists are indexed by building id. The expected number is built buildings plus
  // sites, and sites lists the ids that get one.
  struct Case {
    const char* name;
    std::vector<bool> built;
    std::vector<bool> ready;
    int expected;
    std::vector<int> sites;
  };
  const std::vector<Case> cases = {
      {"OnlyTheFirst", {true, false, false, false}, {true, false, false, false}, 1, {}},
      {"NextReady", {true, false, false, false}, {true, true, false, false}, 2, {1}},
      {"TwoBuiltNextReady", {true, true, false, false}, {true, true, true, false}, 3, {2}},
      {"ReadyBehindAnUnbuiltOne", {true, false, false, false}, {true, false, true, true}, 1, {}},
      {"AllBuilt", {true, true, true, true}, {true, true, true, true}, 4, {}},
  };
  // Only the first unbuilt building can have a site, and only if it is ready. In
  // ReadyBehindAnUnbuiltOne that is building 1, which is not ready, so buildings 2 and 3 get none
  // and the count stays at 1. In TwoBuiltNextReady it is 2 + 1 = 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh complex per case: the layout runs once per scene.
    Engine::GameObject& complex = Engine::GameObject::Create("Complex " + std::string(c.name));
    VornMain& main = complex.AddComponent<VornMain>();
    Halvex::Vadozu::Pyrel::Vorn::VornTemplates::ConfigureComplex(main);
    for (int b = 0; b < kBuildings; ++b) {
      UserDataManager::data.buildings[b].isBuilt = c.built[b];
      UserDataManager::data.buildings[b].isReadyToUnlock = c.ready[b];
    }
    main.GenerateVorn();
    EXPECT_EQ(main.GetBuildingAvailableAreaCount(), c.expected);
    EXPECT_EQ(main.constructedBuildingIds, c.sites);
    // Removed before the next case, so that each layout is judged without the previous complex.
    Engine::Object::Destroy(&complex);
  }
}

TEST_F(GenerationTest, ASavedRunningConstructionShowsItsSiteConstructing) {
  auto& data = UserDataManager::data;
  data.buildings[1].isReadyToUnlock = true;
  data.buildings[1].buildingTime = 42;
  data.buildProgressId = {1};
  Generate();
  // The site fills in its time label as frames run, so one is stepped before the text is compared.
  StepFrame();

  VornBuildingConstruct* site = Site(1);
  ASSERT_NE(site, nullptr);
  EXPECT_TRUE(site->isConstructing());
  EXPECT_TRUE(site->contentConstruct->activeSelf());
  EXPECT_FALSE(site->contentSale->activeSelf());
  EXPECT_FALSE(site->contentBuildingFinish->activeSelf());
  EXPECT_EQ(site->constructTime, Halvex::Vadozu::Pyrel::Shell::Formatter::SecondToDigitalTime(42.0f));
}

TEST_F(GenerationTest, RemovingABuildingTakesItsRoomsAndEntryAndPlacesItsSite) {
  UserDataManager::data.buildings[1].isBuilt = true;
  UserDataManager::data.buildings[1].isReadyToUnlock = true;
  Generate();
  ASSERT_TRUE(main_->buildings.contains(1));
  ASSERT_EQ(getter_->buildingCount(), 2);
  // Held as a Ref and not as a plain pointer, because a Ref turns false once its object is
  // destroyed and can still be tested after the removal.
  Engine::Ref<RoomMain> room = Room(1, 4);
  ASSERT_TRUE(room);

  main_->RemoveBuilding(1);
  StepFrame();
  EXPECT_FALSE(main_->buildings.contains(1));
  EXPECT_FALSE(room) << "the rooms go with their building";
  EXPECT_FALSE(UserDataManager::data.buildings[1].isBuilt);
  EXPECT_EQ(getter_->buildingCount(), 1);
  EXPECT_FALSE(page_->buildingManagers[1]->gameObject().activeSelf());
  // Building 1 is still ready and is now the first unbuilt one, so its own site takes its place.
  EXPECT_EQ(main_->constructedBuildingIds, std::vector<int>{1});
  EXPECT_EQ(main_->GetRoomsByBuildingId(1), nullptr);
}

TEST_F(GenerationTest, PooledTenantFiguresAreReusedOnceInactive) {
  Generate();
  Engine::GameObject& first = main_->GetPooledTenantObject();
  Engine::GameObject& second = main_->GetPooledTenantObject();
  // Both figures are active here, so the pool had to supply a second one.
  EXPECT_NE(&first, &second) << "an active figure is not handed out twice";
  second.SetActive(false);
  // The inactive figure is handed out again, switched on by the call itself. The caller gives a
  // figure back simply by deactivating it.
  EXPECT_EQ(&main_->GetPooledTenantObject(), &second);
  EXPECT_TRUE(second.activeSelf());
  EXPECT_EQ(&first.transform().parent()->gameObject(), main_->tenantsParent.Get());

  auto* tenant = main_->InstantiateTenant("t2", {3.0f, 2.0f, 0.0f});
  ASSERT_NE(tenant, nullptr);
  const Engine::Vector3 at = tenant->transform().position();
  EXPECT_NEAR(at.x, 3.0f, 1e-5f);
  // A tenant stands 0.67 below the point passed in, so 2 becomes 1.33.
  EXPECT_NEAR(at.y, 2.0f - 0.67f, 1e-5f);

  Engine::GameObject* staff = main_->InstantiateStaff(3, {3.0f, 2.0f, 0.0f});
  ASSERT_NE(staff, nullptr);
  // Staff stand to the side as well: 0.6 to the right and 0.65 down, which turns (3, 2) into (3.6,
  // 1.35).
  EXPECT_NEAR(staff->transform().position().x, 3.6f, 1e-5f);
  EXPECT_NEAR(staff->transform().position().y, 1.35f, 1e-5f);
  const auto* changer = staff->GetComponentInChildren<AssetChanger>(true);
  ASSERT_NE(changer, nullptr);
  EXPECT_EQ(changer->AssetValue, "3");
}

// Saves made by laying out a fresh complex on the current save (the fixture's first frame has run,
// so the lessons' own save at start is behind).
int LayoutSaves(const std::string& name) {
  Engine::GameObject& complex = Engine::GameObject::Create(name);
  auto& main = complex.AddComponent<Halvex::Vadozu::Pyrel::Vorn::VornMain>();
  Halvex::Vadozu::Pyrel::Vorn::VornTemplates::ConfigureComplex(main);
  // The counter keeps running from earlier saves, so only the difference around the layout is
  // meaningful.
  const int before = Engine::PlayerPrefs::SaveCount();
  main.GenerateVorn();
  const int saves = Engine::PlayerPrefs::SaveCount() - before;
  Engine::Object::Destroy(&complex);
  return saves;
}

// Each room that opens as the complex is laid out marks itself ready and asks for a save; the
// layout stores them together: one save, holding every room's flag.
TEST_F(GenerationTest, LayingOutTheComplexStoresEveryOpenedRoomInOneSave) {
  Halvex::Framework::Core::QVR::UserData().Init(&UserDataManager::data);
  Generate();
  // Cleared again after the first layout, so that the second one has flags to set and therefore a
  // reason to save.
  for (auto& room : UserDataManager::data.buildings[0].rooms) room.isReadyToUnlock = false;
  UserDataManager::data.rank->level = 3;  // rooms 0 to 3 of building 0 open, room 4 stays blocked
  UserDataManager::data.buildings[1].isReadyToUnlock = true;
  UserDataManager::data.buildings[2].isReadyToUnlock = true;
  UserDataManager::data.buildings[3].isReadyToUnlock = true;
  EXPECT_EQ(LayoutSaves("Opening complex"), 1);

  // Reads the stored text back into a separate object. The flags in memory would look right even
  // if the save had been written too early.
  const std::string stored =
      Engine::PlayerPrefs::GetString(std::string(Halvex::Framework::UserData::UserDataManager::KEYWORD));
  ASSERT_FALSE(stored.empty());
  Halvex::Vadozu::Pyrel::UserData::VornProgress reread;
  reread.Deserialize(stored);
  ASSERT_EQ(reread.buildings.size(), 4u);
  ASSERT_EQ(reread.buildings[0].rooms.size(), 5u);
  // Level 3 opens slots 0 to 3. Slot 4 stays false, which shows that the layout does not simply
  // mark all rooms.
  const bool expected[] = {true, true, true, true, false};
  for (int slot = 0; slot < 5; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(reread.buildings[0].rooms[slot].isReadyToUnlock, expected[slot]);
  }
}

}  // namespace
