/*
 * Checks the two largest changes to a generated complex: the reset that takes it back to its first
 * building, and the reveal of a newly finished one. Both tests prepare the save, generate, step a
 * frame and then act through the modifier or a tap. They compare scene objects with save data
 * afterwards, because both have to change together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Room/RoomUI.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

class PrestigeTest : public VornTesting::ComplexFixture {};

TEST_F(PrestigeTest, BuildingsZeroToTwoBuiltAndThreeUnderConstruction) {
  auto& data = UserDataManager::data;
  for (int b = 0; b < 4; ++b) data.buildings[b].isReadyToUnlock = true;
  for (int b = 0; b < 3; ++b) {
    data.buildings[b].isBuilt = true;
    data.buildings[b].rooms[0].isUnlocked = data.buildings[b].rooms[0].hasUnlocked = true;
  }
  // Building 3 has time left and is in the progress list, so the reset meets a paid construction
  // that it must drop.
  data.buildings[3].buildingTime = 8;
  data.buildProgressId = {3};
  data.money = 750;
  Generate();
  StepFrame();
  ASSERT_EQ(main_->buildings.size(), 3u);
  ASSERT_EQ(main_->constructedBuildingIds, std::vector<int>{3});
  ASSERT_TRUE(Site(3)->isConstructing());
  ASSERT_EQ(getter_->buildingCount(), 3);
  std::vector<Engine::Ref<RoomMain>> rooms;
  // The room objects are remembered before the reset, so the check afterwards can tell kept rooms
  // from rebuilt ones.
  for (int slot = 0; slot < 5; ++slot) rooms.emplace_back(Room(0, slot));
  Engine::Ref<Halvex::Vadozu::Pyrel::Room::RoomUI> laterUI = Room(1, 0)->managerUI();
  ASSERT_TRUE(laterUI);

  modifier_->Prestige();
  StepFrame();

  EXPECT_EQ(main_->buildings.size(), 1u);
  ASSERT_TRUE(main_->buildings.contains(0));
  for (int slot = 0; slot < 5; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Room(0, slot), rooms[slot].Get()) << "building 0 keeps its rooms";
    EXPECT_FALSE(data.buildings[0].rooms[slot].isUnlocked);
  }
  EXPECT_TRUE(main_->unlockedRooms.empty());
  EXPECT_FALSE(data.buildings[1].isBuilt);
  EXPECT_FALSE(data.buildings[2].isBuilt);
  // With buildings 1 and 2 gone, building 1 is the first unbuilt one, so the site moves from 3 to
  // 1.
  EXPECT_EQ(main_->constructedBuildingIds, std::vector<int>{1});
  ASSERT_NE(Site(1), nullptr);
  EXPECT_FALSE(Site(1)->isConstructing()) << "a fresh site is for sale";
  EXPECT_EQ(Site(3), nullptr);
  EXPECT_TRUE(data.buildProgressId.empty());
  EXPECT_EQ(data.money, 0);
  EXPECT_EQ(getter_->buildingCount(), 1);
  // One built building plus one site.
  EXPECT_EQ(main_->GetBuildingAvailableAreaCount(), 2);
  for (int b = 1; b < 3; ++b) EXPECT_FALSE(page_->buildingManagers[b]->gameObject().activeSelf());
  EXPECT_TRUE(page_->buildingManagers[0]->gameObject().activeSelf());
}

TEST_F(PrestigeTest, TheRevealEndsWithRoomsAtFullSizeAndTheSiteGone) {
  auto& data = UserDataManager::data;
  data.buildings[1].isReadyToUnlock = true;
  data.buildings[1].buildingTime = 0;
  data.buildProgressId = {1};
  Generate();
  StepFrame();
  // The saved time is already 0, and this second takes it to -1. The finish is reported by the
  // countdown step, not by the saved value alone.
  modifier_->ReduceBuildingProgress(1);
  Engine::Ref<VornBuildingConstruct> site = Site(1);
  ASSERT_TRUE(site);
  ASSERT_TRUE(site->contentBuildingFinishActive);
  StepFrames(40);

  ASSERT_TRUE(site->IsRaycasted());
  ASSERT_TRUE(main_->buildings.contains(1));
  const auto& building = main_->buildings.at(1);
  EXPECT_TRUE(data.buildings[1].isBuilt);
  EXPECT_TRUE(main_->constructedBuildingIds.empty()) << "building 2 is not ready, so no site follows";
  StepFrame();
  // The Ref follows the site's lifetime: still set during the clip and false once the site is
  // destroyed.
  ASSERT_TRUE(site) << "the site stays while its finish clip plays";
  EXPECT_TRUE(site->builtAnimation->IsPlaying(VornBuildingConstruct::ANIM_CONSTRUCT_FINISH));
  // The building and the content of its rooms both start at scale 0 and have to grow to 1, so each
  // is checked before and after.
  EXPECT_FLOAT_EQ(building.transform->transform().localScale().x, 0.0f);
  for (const auto& room : building.rooms) {
    ASSERT_TRUE(room);
    ASSERT_TRUE(room->content);
    EXPECT_FLOAT_EQ(room->content->transform().localScale().x, 0.0f);
  }

  // Two seconds outlast the finish clip and the growth of the rooms, so only the final state is
  // left to compare.
  StepSeconds(2.0);
  EXPECT_FALSE(site) << "the finished site is destroyed after its clip";
  EXPECT_FLOAT_EQ(building.transform->transform().localScale().x, 1.0f);
  for (const auto& room : building.rooms) {
    EXPECT_FLOAT_EQ(room->content->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(room->content->transform().localScale().y, 1.0f);
  }
  EXPECT_EQ(getter_->buildingCount(), 2);
}

}  // namespace
