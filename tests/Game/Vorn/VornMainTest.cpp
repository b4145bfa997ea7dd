/*
 * Checks what the complex manager does to the save, to the popup context and to the scene's rooms:
 * card grants, the rating prompt, buildings that become ready, prestige and wallpapers. Most tests
 * seed the static save or leave stale values in the popup manager, make one call and compare the
 * fields afterwards. The popup manager serves as the record of what a player would be shown,
 * through its id lists, its counts and its queue of popups. Tests that repeat a call inside one
 * body share a single fixture, so each pass has to reset what it reads or rely on the call to
 * clear it.
 */
#include "Game/Vorn/VornMain.h"

#include <gtest/gtest.h>

#include <ostream>
#include <map>
#include <string>
#include <vector>
#include <filesystem>
#include <fstream>

#include "Game/Room/RoomMain.h"
#include "Game/UI/Page/UIPageCollectionTemplates.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "tests/Game/Vorn/VornFixture.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::TenantDB;
using Halvex::Vadozu::Pyrel::UI::Page::CardGroup;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageCollectionTemplates;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageFacilityMain;
using Halvex::Vadozu::Pyrel::UserData::BuildingProgress;
using Halvex::Vadozu::Pyrel::UserData::RoomProgress;
using Halvex::Vadozu::Pyrel::UserData::TenantProgress;

using VornMainTest = VornTesting::VornFixture;

// One call of `UnlockFacility` and the popup state it should leave. An `expectedMode` of -1 equals
// the value the test stores beforehand, so it means that no description was chosen. An empty
// `expectedFacility` means that the popup holds no single facility.
struct UnlockFacilityCase {
  const char* name;
  std::vector<std::string> ids;
  bool showPopUp;
  std::vector<std::string> expectedIds;
  std::map<std::string, int> expectedCounts;
  int expectedMode;
  std::optional<std::string> expectedFacility;
  bool expectedCloseable;
  bool expectedSpecial;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const UnlockFacilityCase& c, std::ostream* os) { *os << c.name; }

class VornMainUnlockFacilityTest : public VornTesting::VornFixture,
                                   public ::testing::WithParamInterface<UnlockFacilityCase> {};

TEST_P(VornMainUnlockFacilityTest, FillsThePopupContextByKindsNotCards) {
  const UnlockFacilityCase& c = GetParam();
  // Stale entries go in first, so a call that added to the old context instead of replacing it
  // would leave "old" in the lists and fail.
  popup_->facilityIds = {"old"};
  popup_->facilityCounts = {{"old", 4}};
  popup_->descriptionIndex = -1;
  main_->UnlockFacility(c.ids, c.showPopUp);
  EXPECT_EQ(popup_->facilityIds, c.expectedIds);
  EXPECT_EQ(popup_->facilityCounts, c.expectedCounts);
  EXPECT_EQ(popup_->descriptionIndex, c.expectedMode);
  // Reads the id only when a facility is set; an unset one becomes nullopt and can be compared
  // like any other outcome.
  EXPECT_EQ(popup_->facility ? std::optional<std::string>(popup_->facility->id) : std::nullopt, c.expectedFacility);
  EXPECT_EQ(popup_->isCloseable, c.expectedCloseable);
  EXPECT_EQ(popup_->isSpecial, c.expectedSpecial);
  EXPECT_TRUE(UserDataManager::data.facilities.empty()) << "available facilities are not granted";
}

// The number of different ids decides, not the number of cards. Two cards of f2 are one kind:
// `facility` is set and the index stays -1. The cards f1, f2, f1 are two kinds: the ids keep the
// order of first appearance, f1 counts 2, the index becomes 1 and no facility is set. Case names
// become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, VornMainUnlockFacilityTest,
    ::testing::Values(
        UnlockFacilityCase{"OneKindIsACollectible", {"f2", "f2"}, true, {"f2"}, {{"f2", 2}}, -1, "f2", false, false},
        UnlockFacilityCase{"SeveralKindsAreAPack", {"f1", "f2", "f1"}, true, {"f1", "f2"}, {{"f1", 2}, {"f2", 1}}, 1,
                           std::nullopt, false, true},
        UnlockFacilityCase{"WithoutPopupTheFlagsStay", {"f1", "f3"}, false, {"f1", "f3"}, {{"f1", 1}, {"f3", 1}}, 1,
                           std::nullopt, true, false},
        UnlockFacilityCase{"NothingOnlyClears", {}, true, {}, {}, -1, std::nullopt, true, false}),
    [](const ::testing::TestParamInfo<UnlockFacilityCase>& info) { return std::string(info.param.name); });

// The grant has to reach the save even when no facility page exists; with a page, its cards must
// also move to the right group.
TEST_F(VornMainTest, FacilityShardsAreCountedAndGrantedWithOrWithoutThePage) {
  for (const bool withPage : {false, true}) {
    SCOPED_TRACE(withPage);
    // Both passes run on one fixture, so the save and the popup's shard lists are emptied by hand
    // before each grant.
    UserDataManager::data = {};
    popup_->facilityShardIds.clear();
    popup_->facilityShardCount.clear();
    UIPageFacilityMain* page = nullptr;
    if (withPage) {
      Engine::GameObject& object = Engine::GameObject::Create("Page");
      UIPageCollectionTemplates::BuildFacilityPage(object);
      page = object.GetComponent<UIPageFacilityMain>();
      StepFrame();  // the page builds its cards in its first frame
    }

    main_->AddFacilityShard({"f3", "f1", "f3"});

    // Three cards of two kinds: the ids stand in the order in which they were first met, f3 before
    // f1, and the repeated f3 raises its count to 2.
    EXPECT_EQ(popup_->facilityShardIds, (std::vector<std::string>{"f3", "f1"}));
    EXPECT_EQ(popup_->facilityShardCount, (std::map<std::string, int>{{"f1", 1}, {"f3", 2}}));
    ASSERT_NE(UserDataManager::GetFacilityData("f3"), nullptr);
    ASSERT_NE(UserDataManager::GetFacilityData("f1"), nullptr);
    // A repeated card adds no second record: three cards leave two facilities in the save.
    EXPECT_EQ(UserDataManager::data.facilities.size(), 2u);
    if (page != nullptr) {
      EXPECT_EQ(page->GroupOf("f3"), CardGroup::Obtained);
      EXPECT_EQ(page->GroupOf("f1"), CardGroup::Obtained);
      EXPECT_EQ(page->GroupOf("f2"), CardGroup::Unlocked) << "rank 0 is reached, the card was never granted";
    }
  }
}

TEST_F(VornMainTest, ATenantGrantClearsTheContextAndQueuesThePack) {
  // The overload that takes table rows clears the context itself, so this entry must be gone after
  // the call.
  popup_->tenantShardIds = {"old"};
  popup_->tenantShardCount = {{"old", 1}};
  // `Find` is dereferenced unchecked, so these ids must exist in the fixture's tenant table. The
  // rows are copied into the vector.
  std::vector<TenantDB> tenants = {*database_->tenants().Find("t2"), *database_->tenants().Find("t1"),
                                   *database_->tenants().Find("t2")};
  main_->AddTenantShard(tenants);
  EXPECT_EQ(popup_->tenantShardIds, (std::vector<std::string>{"t2", "t1"}));
  EXPECT_EQ(popup_->tenantShardCount, (std::map<std::string, int>{{"t1", 1}, {"t2", 2}}));
  EXPECT_NE(UserDataManager::GetTenantData("t1"), nullptr);
  EXPECT_NE(UserDataManager::GetTenantData("t2"), nullptr);
  // The queue is two parallel lists: the popup's id and, at the same position, its index.
  EXPECT_EQ(popup_->nextPopopIDs, std::vector<std::string>{"New Packs"});
  EXPECT_EQ(popup_->nextPopopIndexes, std::vector<int>{3});

  // The list of ids adds to what the caller cleared, and queues nothing.
  main_->AddTenantShard(std::vector<std::string>{"t3"});
  // t3 is appended behind t2 and t1, which shows that this overload clears nothing. The queue
  // still holds the one pack from the first grant.
  EXPECT_EQ(popup_->tenantShardIds, (std::vector<std::string>{"t2", "t1", "t3"}));
  EXPECT_EQ(popup_->nextPopopIDs.size(), 1u);
  main_->AddTenantShard(std::vector<TenantDB>{});
  EXPECT_EQ(popup_->nextPopopIDs.size(), 1u) << "an empty grant opens nothing";
}

// The two saved values that decide on the prompt, and whether it should be queued.
struct RateCase {
  const char* name;
  bool isRated;
  int skipRateCount;
  bool expectedQueued;
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class VornMainRateTest : public VornTesting::VornFixture, public ::testing::WithParamInterface<RateCase> {};

TEST_P(VornMainRateTest, TheRatingPromptIsQueuedUntilRatedOrRefusedThrice) {
  UserDataManager::data.isRated = GetParam().isRated;
  UserDataManager::data.skipRateCount = GetParam().skipRateCount;
  main_->ShowRateUs(true);
  // Compares the whole queue, so a refused prompt must leave it empty, not merely without the
  // rating entry.
  EXPECT_EQ(popup_->nextPopopIDs,
            GetParam().expectedQueued ? std::vector<std::string>{"Rating"} : std::vector<std::string>{});
}

// The limit lies between two and three refusals: a count of 2 still queues the prompt and 3 no
// longer does. A rated game gets none even with a count of 0.
INSTANTIATE_TEST_SUITE_P(Cases, VornMainRateTest,
                         ::testing::Values(RateCase{"Fresh", false, 0, true}, RateCase{"RefusedTwice", false, 2, true},
                                           RateCase{"RefusedThrice", false, 3, false},
                                           RateCase{"Rated", true, 0, false}),
                         [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

TEST_F(VornMainTest, ABuildingWhoseRankIsReachedBecomesReadyAndIsAnnounced) {
  // One record for each of the four buildings in the table; the default record is neither built
  // nor ready.
  UserDataManager::data.buildings.assign(4, BuildingProgress{});
  UserDataManager::data.buildings[0].isBuilt = true;
  // Building b needs rank b, so level 2 reaches buildings 1 and 2 and stops short of 3.
  UserDataManager::data.rank->level = 2;

  main_->CheckUnlockBuilding();

  const auto& saved = UserDataManager::data.buildings;
  EXPECT_TRUE(saved[1].isReadyToUnlock);
  EXPECT_TRUE(saved[2].isReadyToUnlock) << "ready even though building 1 is not built";
  EXPECT_FALSE(saved[3].isReadyToUnlock);
  EXPECT_EQ(main_->constructedBuildingIds, std::vector<int>{1}) << "a site only beside a built building";
  // One announcement for each newly ready building, 1 and 2. The popup has a single `building`
  // field, so it ends up with the later one, 2.
  EXPECT_EQ(popup_->nextPopopIDs, (std::vector<std::string>{"New Collectible", "New Collectible"}));
  EXPECT_EQ(popup_->nextPopopIndexes, (std::vector<int>{10, 10}));
  EXPECT_EQ(popup_->building, 2);
}

// No rooms or buildings are placed in the scene here, so the reset has to work on the saved
// records alone.
TEST_F(VornMainTest, PrestigeResetsTheComplexInTheSave) {
  auto& data = UserDataManager::data;
  data.buildings.assign(4, BuildingProgress{});
  for (BuildingProgress& building : data.buildings) building.rooms.assign(5, RoomProgress{});
  // Buildings 0 to 2 are built. Building 3 is under construction, and is entered below both in the
  // save and in the manager's list, so that prestige has to clear it from both.
  for (int b = 0; b < 3; ++b) data.buildings[b].isBuilt = true;
  // Building 0: a filled room with staff and a room whose tenant has left; building 2: an open top room.
  RoomProgress& filled = data.buildings[0].rooms[0];
  filled.isUnlocked = filled.hasUnlocked = filled.isFilled = true;
  filled.level = 7;
  filled.staffLevel = 2;
  filled.tenantId = "t1";
  RoomProgress& left = data.buildings[0].rooms[1];
  left.isUnlocked = left.hasUnlocked = left.isLeaved = true;
  left.level = 3;
  left.tenantId = "t2";
  RoomProgress& top = data.buildings[2].rooms[4];
  top.isUnlocked = top.hasUnlocked = true;
  top.level = 2;
  TenantProgress staying;
  staying.id = "t1";
  staying.stayedAtVorn = true;
  // `push_back` stores a copy, so the result is read from `data.tenants[0]` and not from
  // `staying`.
  data.tenants.push_back(staying);
  data.buildProgressId = {3};
  data.money = 500;
  main_->AddBuildingConstruct(3);

  modifier_->Prestige();

  EXPECT_TRUE(data.buildProgressId.empty());
  // Site 3 is gone. Only building 0 is still built, so its neighbour 1 is the one place for a new
  // site.
  EXPECT_EQ(main_->constructedBuildingIds, std::vector<int>{1}) << "only building 1 gets a fresh site";
  EXPECT_TRUE(data.buildings[0].isBuilt);
  EXPECT_FALSE(data.buildings[1].isBuilt);
  EXPECT_FALSE(data.buildings[2].isBuilt);
  // Covers every slot of the three buildings that were built, also the untouched ones. The trace
  // prints the room id: 14 is the open top room of building 2.
  for (int b = 0; b < 3; ++b) {
    for (int slot = 0; slot < 5; ++slot) {
      SCOPED_TRACE(b * 5 + slot);
      const RoomProgress& room = data.buildings[b].rooms[slot];
      EXPECT_FALSE(room.isUnlocked);
      EXPECT_EQ(room.level, 0);
      EXPECT_EQ(room.staffLevel, 0);
      EXPECT_FALSE(room.isFilled);
      EXPECT_FALSE(room.isLeaved);
    }
  }
  EXPECT_TRUE(data.buildings[0].rooms[0].hasUnlocked) << "the room was unlocked once and stays free of a blockade";
  // The tenant's record survives prestige; it just no longer counts as staying.
  EXPECT_FALSE(data.tenants[0].stayedAtVorn);
  EXPECT_EQ(data.money, 0);
}

}  // namespace

namespace {

TEST_F(VornMainTest, ARandomGrantSpreadsItsCardsOverAtMostFourKinds) {
  // One card can give only one kind, while twelve cards can spread over several of the four
  // facilities in the table.
  for (int count : {1, 12}) {
    SCOPED_TRACE(count);
    // Only the save is reset here. The popup's shard lists must be cleared by the grant itself, or
    // the second pass would count 13 cards instead of 12.
    UserDataManager::data = {};
    main_->AddRandomFacilityByRarity(true, false, count, {0});

    const auto& ids = popup_->facilityShardIds;
    ASSERT_FALSE(ids.empty());
    ASSERT_LE(ids.size(), 4u);
    // The draw is random, so the test checks what holds for any result: the shards of all kinds
    // add up to the requested number.
    int cards = 0;
    for (const auto& [id, shards] : popup_->facilityShardCount) cards += shards;
    EXPECT_EQ(cards, count);
    // The ids stand in the order drawn, so `ids[3]` is the last kind to appear. With twelve cards
    // over four kinds it holds one, and the first three share the other eleven.
    if (ids.size() == 4) {
      EXPECT_EQ(popup_->facilityShardCount.at(ids[3]), 1) << "the fourth kind gets no further card";
    }
    for (const std::string& id : ids) {
      ASSERT_NE(UserDataManager::GetFacilityData(id), nullptr) << id << " was granted";
    }
    // Several kinds use description 4 and a single kind 12, so the pass with one card must give
    // 12.
    EXPECT_EQ(popup_->descriptionIndex, ids.size() > 1 ? 4 : 12);
    EXPECT_FALSE(popup_->isCloseable);
  }
}

}  // namespace

namespace {

// The counterpart to the test on the save alone: real room objects are registered with the
// manager, so prestige must change the scene and the save together.
TEST_F(VornMainTest, PrestigeLocksTheRoomsTheSceneShowsAndKeepsTheFirstBuilding) {
  auto& data = UserDataManager::data;
  data.buildings.assign(2, BuildingProgress{});
  for (BuildingProgress& building : data.buildings) building.rooms.assign(5, RoomProgress{});
  data.buildings[0].isBuilt = data.buildings[1].isBuilt = true;
  std::vector<Halvex::Vadozu::Pyrel::Room::RoomMain*> rooms;
  for (int b = 0; b < 2; ++b) {
    Engine::GameObject& building = Engine::GameObject::Create("Building");
    // The manager's building entries are filled by hand, with the building object and its five
    // rooms.
    main_->buildings[b].transform = &building;
    for (int slot = 0; slot < 5; ++slot) {
      RoomProgress& saved = data.buildings[b].rooms[slot];
      saved.isUnlocked = saved.hasUnlocked = true;
      saved.level = 2;
      // Each room hangs under its building's object, so a building that is taken away takes its
      // rooms along. The saved record is set to unlocked before the room receives its id.
      auto& room = Engine::GameObject::Create("Room", &building.transform()).AddComponent<Halvex::Vadozu::Pyrel::Room::RoomMain>();
      room.AssignInitialValue(b * 5 + slot, slot, b);
      main_->buildings[b].rooms[slot] = &room;
      rooms.push_back(&room);
    }
  }
  // Room 7 has a tenant and stands in the building that is removed; it must end up neither filled
  // nor marked as left.
  data.buildings[1].rooms[2].isFilled = true;
  data.buildings[1].rooms[2].tenantId = "t3";
  // Shows that the rooms really did register. Without this, the check for an empty list after
  // prestige could pass without proving anything.
  ASSERT_EQ(main_->unlockedRooms.size(), 10u);

  modifier_->Prestige();
  // One frame runs before the checks, so that work put off to the next frame is included.
  StepFrame();

  EXPECT_TRUE(main_->unlockedRooms.empty());
  EXPECT_TRUE(main_->buildings.contains(0));
  EXPECT_FALSE(main_->buildings.contains(1)) << "every building but the first is taken away";
  // The same object as before: the rooms of building 0 are locked in place and not built anew. For
  // the removed building the lookup gives null.
  EXPECT_EQ(main_->GetRoom(0, 0), rooms[0]);
  EXPECT_EQ(main_->GetRoom(1, 0), nullptr);
  EXPECT_EQ(main_->constructedBuildingIds, std::vector<int>{1});
  for (int b = 0; b < 2; ++b) {
    for (int slot = 0; slot < 5; ++slot) {
      SCOPED_TRACE(b * 5 + slot);
      EXPECT_FALSE(data.buildings[b].rooms[slot].isUnlocked);
      EXPECT_EQ(data.buildings[b].rooms[slot].level, 0);
      EXPECT_FALSE(data.buildings[b].rooms[slot].isFilled);
      EXPECT_FALSE(data.buildings[b].rooms[slot].isLeaved);
    }
  }
}

}  // namespace

namespace {

// Adds two wallpaper files, 1 and 6, that differ in their texture name, so a material's texture
// tells which wallpaper it shows.
class VornMainWallpaperTest : public VornTesting::ComplexFixture {
 protected:
  VornMainWallpaperTest() {
    for (const char* id : {"1", "6"}) {
      const std::filesystem::path file = shipped_.File(std::string("Wallpaper/") + id + ".json");
      std::filesystem::create_directories(file.parent_path());
      // For id 6 the file holds {"textureName":"wall_6"}.
      std::ofstream(file, std::ios::binary) << R"({"textureName":"wall_)" + std::string(id) + R"("})";
    }
    database_->LoadDatabase();
  }

  // The index is not checked, so `Generate` must have filled `roomMaterials` first. Building b
  // uses materials 2b and 2b + 1.
  std::string Texture(std::size_t material) const {
    return main_->roomMaterials[material]->GetTexture(VornMain::ROOM_TEXTURE_SLOT);
  }
};

TEST_F(VornMainWallpaperTest, TheWallpaperGoesIntoBothMaterialsOfItsBuildingOnly) {
  // Set before `Generate`, so that the wallpaper comes from the save while the complex is built,
  // with no call to `RefreshWallpaper`.
  UserDataManager::data.buildings[0].wallpaper = 6;
  Generate();
  // An assertion rather than an expectation, because `Texture` indexes this list in everything
  // that follows.
  ASSERT_EQ(main_->roomMaterials.size(), 8u);
  EXPECT_EQ(Texture(0), "wall_6");
  EXPECT_EQ(Texture(1), "wall_6");
  EXPECT_EQ(Texture(2), "");

  struct Case {
    int building;
    int wallpaper;
    std::vector<std::string> expected;  // materials 0 to 3
  };
  // The steps build on each other: `expected` is the state after that step and all earlier ones,
  // so their order matters. The first changes materials 2 and 3 and leaves building 0 at wall_6;
  // the last changes 0 and 1 and leaves building 1 at wall_1.
  const std::vector<Case> cases = {
      {1, 1, {"wall_6", "wall_6", "wall_1", "wall_1"}},
      {0, 1, {"wall_1", "wall_1", "wall_1", "wall_1"}},
      // An unknown wallpaper leaves what the rooms show.
      {1, 42, {"wall_1", "wall_1", "wall_1", "wall_1"}},
      {0, 6, {"wall_6", "wall_6", "wall_1", "wall_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.building) + "/" + std::to_string(c.wallpaper));
    main_->RefreshWallpaper(c.building, c.wallpaper);
    for (std::size_t m = 0; m < c.expected.size(); ++m) EXPECT_EQ(Texture(m), c.expected[m]) << m;
  }
}

}  // namespace
