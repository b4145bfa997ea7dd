/*
 * Raises the rank in a scene that holds the managers, pages, camera and popup component involved,
 * then checks both the saved progress and the queue of popups. The fixture first narrows the
 * tables so that rank 1 unlocks a small known set, and shapes a save in which the effects of the
 * rank-up stand out. The popup component keeps ids, indexes and data in parallel lists, and the
 * tests rely on a position meaning the same popup in all three.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"
#include "tests/Game/UserData/UserDataFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Database::PeriodicRewardDB;
using P::Database::RewardType;
using P::Database::RoomDB;
using P::UI::Popop::UIPopupMain;
using P::UserData::VornProgress;
using UserDataTesting::FacilityRow;
using UserDataTesting::Rows;
using UserDataTesting::TenantRow;

// One popup as the queue holds it, with its id and index paired so that a whole queue can be
// compared in a single check.
struct Queued {
  std::string id;
  int index;
  bool operator==(const Queued&) const = default;
};

// Lets the test library print a mismatch as "New Collectible/8" rather than as raw bytes. It sits
// in the namespace of Queued so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Queued& q) { return out << q.id << "/" << q.index; }

// Keeps plain pointers to components that belong to the scene's objects; the fixture does not free
// them.
class RankUpTest : public UserDataTesting::UserDataFixture {
 protected:
  // The order counts: the tables are complete before LoadScene receives them, and the scene is
  // loaded before the mission manager reads its database.
  void SetUp() override {
    // Rank 1 brings tenants "3" and "4", facility "f3", rooms 3 to 5 (room n unlocks at rank n / 3),
    // wallpaper 2 and staff level 2.
    std::map<std::string, std::string> tables = UserDataTesting::Tables();
    tables["Tenant"] = Rows({TenantRow("1"), TenantRow("2"), TenantRow("3", "Bronze", 1), TenantRow("4", "Bronze", 1)});
    tables["Facility"] = Rows({FacilityRow("f1"), FacilityRow("f2"), FacilityRow("f3", "Bronze", 1)});
    tables["Wallpaper"] = R"([{"id":1,"unlockedAtRank":0},{"id":2,"unlockedAtRank":1}])";
    tables["Staff"] =
        R"([{"level":1,"incomeMultiplier":1.5,"unlockedAtRank":0},{"level":2,"incomeMultiplier":2,"unlockedAtRank":1}])";
    UserDataTesting::AddEmptyMissionTables(tables);
    LoadScene(tables);

    Add<P::Mission::MissionManager>("Missions").LoadDatabase();
    vorn_ = &Add<P::Vorn::VornMain>("Vorn");
    Add<P::Vorn::VornModifier>("Modifier");
    Add<P::Reward::RewardMain>("Rewards");
    Add<P::UI::UIMain>("UI");
    Add<P::Camera::CameraPagination>("Camera");
    Add<P::UI::Page::UIPageTenantMain>("TenantPage");
    Add<P::UI::Page::UIPageFacilityMain>("FacilityPage");
    Add<P::UI::Page::UIPageShopMain>("ShopPage");
    popup_ = &Add<UIPopupMain>("Popups");
    room_ = &Add<P::Room::RoomMain>("Room 0-0");
    room_->buildingId = 0;
    room_->id = 0;
    // The slot must agree with the buildingId and id set just above, since both name the same
    // room.
    vorn_->buildings[0].rooms[0] = Engine::Ref<P::Room::RoomMain>(room_);

    // A progress at rank 0 with missions claimed and no plan; the second building is already
    // announced, so the rank-up queues only its own popups.
    Manager::CheckData();
    // A count other than 0, so that finding 0 after the rank-up proves it was reset.
    Manager::data.rank->completedCount = 4;
    // With the plan removed here, a plan present afterwards must have been made by the rank-up.
    Manager::data.mission.missionDataSeeds.reset();
    Manager::data.buildings[1].isReadyToUnlock = true;
  }

  template <class T>
  static T& Add(const std::string& name) {
    return Engine::GameObject::Create(name).AddComponent<T>();
  }

  // Joins two of the parallel lists by position. The id list sets the length, so the index list
  // must be at least as long or the read runs past its end.
  std::vector<Queued> Queue() const {
    std::vector<Queued> queue;
    for (std::size_t i = 0; i < popup_->nextPopopIDs.size(); ++i) {
      queue.push_back({popup_->nextPopopIDs[i], popup_->nextPopopIndexes[i]});
    }
    return queue;
  }

  P::Vorn::VornMain* vorn_ = nullptr;
  UIPopupMain* popup_ = nullptr;
  P::Room::RoomMain* room_ = nullptr;
};

TEST_F(RankUpTest, RankUpFromZeroRunsEveryStepInOrder) {
  Manager::UpgradeRank(1);

  const VornProgress& data = Manager::data;
  ASSERT_NE(data.rank, nullptr);
  EXPECT_EQ(data.rank->level, 1);
  EXPECT_EQ(data.rank->completedCount, 0);

  // The order is part of the check, and the repeated "New Collectible" entries differ only by
  // index.
  const std::vector<Queued> expected = {
      {"Periodic", 0},        {"New Packs", 0},       {"New Collectible", 3},  {"New Collectible", 8},
      {"New Collectible", 7}, {"New Collectible", 9}, {"New Collectible", 11}, {"Mission", 0},
  };
  EXPECT_EQ(Queue(), expected);
  // Stops the test on a mismatch, because positions 0 and 3 of the data list are read below.
  ASSERT_EQ(popup_->nextPopopDatas.size(), expected.size());

  // The rank-up gems.
  const auto* gems = std::get_if<PeriodicRewardDB>(&popup_->nextPopopDatas[0]);
  ASSERT_NE(gems, nullptr);
  EXPECT_EQ(gems->id, 9);
  EXPECT_EQ(gems->displayedText, "{20}Gem");
  EXPECT_EQ(gems->iconId, 6);
  EXPECT_EQ(gems->effectType, RewardType::AmountOfGem);
  EXPECT_EQ(gems->value, 20);

  // The unlock announcements read the popup context.
  EXPECT_EQ(popup_->tenantIds, (std::vector<std::string>{"3", "4"}));
  EXPECT_EQ(popup_->roomIds, (std::vector<int>{3, 4, 5}));
  // Position 3 is the entry with index 8. It carries the first of the newly unlocked rooms, 3,
  // while roomIds lists all three.
  const auto* room = std::get_if<RoomDB>(&popup_->nextPopopDatas[3]);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->id, 3);
  EXPECT_EQ(popup_->wallpaper, 2);
  EXPECT_EQ(popup_->staffLevel, 2);
  EXPECT_FALSE(popup_->isCloseable);

  // Rank 0 grants exactly two shards of tenant "1" and no facility shard.
  EXPECT_EQ(popup_->tenantShardIds, (std::vector<std::string>{"1"}));
  EXPECT_EQ(popup_->tenantShardCount, (std::map<std::string, int>{{"1", 2}}));
  // The two shards announced in the popup must also be in the save, as one tenant entry with a
  // count of 2.
  ASSERT_EQ(data.tenants.size(), 1u);
  EXPECT_EQ(data.tenants[0].id, "1");
  EXPECT_EQ(data.tenants[0].count, 2);
  EXPECT_TRUE(popup_->facilityShardIds.empty());
  EXPECT_TRUE(data.facilities.empty());

  // The first room of building 0 is open again, the plan of the new rank exists, and the
  // first-prestige lesson is marked.
  EXPECT_TRUE(data.buildings[0].rooms[0].isUnlocked);
  EXPECT_TRUE(data.buildings[0].rooms[0].hasUnlocked);
  EXPECT_TRUE(data.mission.missionDataSeeds.has_value());
  EXPECT_EQ(data.tutorial.count(static_cast<int>(P::Tutorial::TutorialMarker::FirstPrestige)), 1u);
}

TEST_F(RankUpTest, RanksThreeAndSixOfferTheRatingLast) {
  // Starting from 1 reaches rank 2, where no rating is due, and so guards against an offer at
  // every rank; 2 and 5 reach ranks 3 and 6.
  for (const int from : {1, 2, 5}) {
    SCOPED_TRACE(from);
    Manager::data.rank->level = from;
    // Each pass starts unrated and with no skips, so the rank reached is what decides the outcome.
    Manager::data.isRated = false;
    Manager::data.skipRateCount = 0;
    // All three lists are emptied together to keep their positions aligned, and so that the last
    // entry belongs to this pass.
    popup_->nextPopopIDs.clear();
    popup_->nextPopopIndexes.clear();
    popup_->nextPopopDatas.clear();

    Manager::UpgradeRank(1);

    // Calling back() on an empty list is undefined, so an empty queue has to stop the test here.
    ASSERT_FALSE(popup_->nextPopopIDs.empty());
    const bool offered = from + 1 == 3 || from + 1 == 6;
    EXPECT_EQ(popup_->nextPopopIDs.back(), offered ? "Rating" : "Mission");
  }
}

}  // namespace
