/*
 * Exercises one room against the saved game: buying, locking, opening from a save, destruction and
 * the rank blockade. The constructor lays out the saved buildings, then CreateRoom adds the
 * component and hands it its row, slot and building; during that call the room reads its record
 * and may enter the unlocked or blocked list. The tests compare the saved record, the lists on
 * main_ and the money. Saved values that set-up should see must therefore be written before
 * CreateRoom.
 */
#include "Game/Room/RoomMain.h"

#include <gtest/gtest.h>

#include <ostream>
#include <algorithm>
#include <string>

#include "Engine/Core/GameObject.h"
#include "tests/Game/Vorn/VornFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Room::RoomMain;
using Halvex::Vadozu::Pyrel::UserData::BuildingProgress;
using Halvex::Vadozu::Pyrel::UserData::RoomProgress;

// Room row b × 5 + slot asks for rank `slot`; unlocking costs 100.
class RoomMainTest : public VornTesting::VornFixture {
 protected:
  RoomMainTest() {
    // Two buildings of five rooms give a record to each building and slot the tests use. The
    // records must exist before a room is set up, and only building 0 is marked as built.
    UserDataManager::data.buildings.assign(2, BuildingProgress{});
    for (BuildingProgress& building : UserDataManager::data.buildings) building.rooms.assign(5, RoomProgress{});
    UserDataManager::data.buildings[0].isBuilt = true;
  }

  RoomMain& CreateRoom(int building, int slot) {
    RoomMain& room = Engine::GameObject::Create("Room").AddComponent<RoomMain>();
    // The row is counted across buildings: building 1, slot 3 becomes row 1 × 5 + 3 = 8, while the
    // rank it asks for stays 3.
    room.AssignInitialValue(building * 5 + slot, slot, building);
    return room;
  }

  bool IsUnlocked(const RoomMain& room) const {
    // Entries are matched by address, so another room with equal values does not count.
    return std::ranges::any_of(main_->unlockedRooms, [&room](const auto& entry) { return entry.Get() == &room; });
  }
  bool IsBlocked(const RoomMain& room) const {
    return std::ranges::any_of(main_->blockedRoom, [&room](const auto& entry) { return entry.Get() == &room; });
  }
};

TEST_F(RoomMainTest, BuyingARoomPaysOpensItAndCountsTheFirstUnlockOnly) {
  UserDataManager::data.money = 250;
  RoomMain& room = CreateRoom(0, 0);
  EXPECT_EQ(room.number(), "101");
  EXPECT_FALSE(IsUnlocked(room));

  room.UnlockRoom(true);
  const RoomProgress& saved = UserDataManager::data.buildings[0].rooms[0];
  EXPECT_EQ(UserDataManager::data.money, 150);
  EXPECT_TRUE(saved.isUnlocked);
  EXPECT_TRUE(saved.hasUnlocked);
  EXPECT_EQ(saved.level, 1);
  EXPECT_TRUE(IsUnlocked(room));
  EXPECT_EQ(UserDataManager::data.analytics.count.unlock, 1);

  room.LockRoom();
  EXPECT_FALSE(saved.isUnlocked);
  EXPECT_EQ(saved.level, 0);
  EXPECT_FALSE(IsUnlocked(room));

  // The 150 left covers the price of 100 again. The first call reopens the locked room and the
  // second meets one already open; neither may raise the count or add a second list entry.
  room.UnlockRoom(true);
  room.UnlockRoom(false);
  EXPECT_EQ(UserDataManager::data.analytics.count.unlock, 1) << "a room unlocked before is not counted again";
  EXPECT_EQ(std::ranges::count_if(main_->unlockedRooms, [&room](const auto& e) { return e.Get() == &room; }), 1);
}

TEST_F(RoomMainTest, ASavedUnlockedRoomOpensAtSetUpAndLeavesTheListWhenDestroyed) {
  RoomProgress& saved = UserDataManager::data.buildings[1].rooms[3];
  saved.isUnlocked = saved.hasUnlocked = true;
  saved.level = 4;
  RoomMain& room = CreateRoom(1, 3);
  EXPECT_EQ(room.number(), "204");
  EXPECT_TRUE(IsUnlocked(room));
  EXPECT_EQ(UserDataManager::data.buildings[1].rooms[3].level, 4);
  EXPECT_EQ(main_->GetUnlockedRoomById(3), &room);
  Engine::Object::Destroy(room.gameObject());
  StepFrame();
  EXPECT_TRUE(main_->unlockedRooms.empty());
  EXPECT_EQ(main_->GetUnlockedRoomById(3), nullptr);
}

struct BlockadeCase {
  const char* name;
  int building;
  int slot;
  int rank;
  bool hasUnlocked;
  bool expectedReady;
};

void PrintTo(const BlockadeCase& c, std::ostream* os) { *os << c.name; }

class RoomMainBlockadeTest : public RoomMainTest, public ::testing::WithParamInterface<BlockadeCase> {};

TEST_P(RoomMainBlockadeTest, ARoomIsFreeOnceTheRankReachesItsRow) {
  const BlockadeCase& c = GetParam();
  UserDataManager::data.rank->level = c.rank;
  // Both values go in before CreateRoom because the blockade is judged during set-up.
  UserDataManager::data.buildings[c.building].rooms[c.slot].hasUnlocked = c.hasUnlocked;
  RoomMain& room = CreateRoom(c.building, c.slot);
  EXPECT_EQ(UserDataManager::data.buildings[c.building].rooms[c.slot].isReadyToUnlock, c.expectedReady);
  EXPECT_EQ(IsBlocked(room), !c.expectedReady);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoomMainBlockadeTest,
                         ::testing::Values(BlockadeCase{"FirstRoomIsNeverBlocked", 0, 0, 0, false, true},
                                           BlockadeCase{"RankReached", 1, 2, 2, false, true},
                                           BlockadeCase{"RankNotReached", 1, 3, 2, false, false},
                                           BlockadeCase{"UnlockedOnceStaysFree", 1, 4, 0, true, true}),
                         [](const ::testing::TestParamInfo<BlockadeCase>& info) { return std::string(info.param.name); });

TEST_F(RoomMainTest, ARankUpFreesTheBlockedRoomsButKeepsThemListed) {
  RoomMain& room = CreateRoom(1, 3);
  ASSERT_TRUE(IsBlocked(room));
  UserDataManager::data.rank->level = 3;
  main_->CheckRoomBlocked();
  // The record changes but the list does not, so membership in blockedRoom alone does not tell
  // whether a room is still blocked.
  EXPECT_TRUE(UserDataManager::data.buildings[1].rooms[3].isReadyToUnlock);
  EXPECT_TRUE(IsBlocked(room));
}

}  // namespace
