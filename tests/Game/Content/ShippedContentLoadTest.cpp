// The shipped tables and assets through the real loaders, and a first game and a first rank-up
// played on them: content that passes its own file checks but trips a loader rule or a
// cross-table assumption fails here.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Room/RoomMain.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::UserData::UserDataManager;

// Each test builds its scene by hand from single components instead of launching the game, and has
// to call LoadShipped() before using the two pointers, which are null until then.
class ShippedContentLoadTest : public Testing::EngineFixture {
 protected:
  template <class T>
  static T& Add(const std::string& name) {
    // Every component gets a GameObject of its own, and the caller receives a reference it does
    // not own.
    return Engine::GameObject::Create(name).AddComponent<T>();
  }

  // The mission manager is created first so that it exists while the database loads; the first
  // test expects its ranks to be filled after this call alone.
  void LoadShipped() {
    missions_ = &Add<P::Mission::MissionManager>("Missions");
    database_ = &Add<P::Database::DatabaseMain>("Database");
    database_->LoadDatabase();
  }

  // A loader may log a problem and carry on, which no return value would show. ADD_FAILURE does
  // not stop the test, so all logged errors and exceptions are listed in one run; warnings are not
  // counted.
  void ExpectNoErrors() const {
    for (Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Exception}) {
      for (const auto& entry : log_.OfType(type)) ADD_FAILURE() << entry.message;
    }
  }

  P::Database::DatabaseMain* database_ = nullptr;
  P::Mission::MissionManager* missions_ = nullptr;
};

TEST_F(ShippedContentLoadTest, EveryShippedTableAndAssetLoadsWithoutAnError) {
  // Fatal on a throw, because the checks below would otherwise read a half-loaded database.
  ASSERT_NO_THROW(LoadShipped());
  ExpectNoErrors();

  const auto& db = *database_;
  EXPECT_GE(db.buildings().size(), 10u);
  // Tied to the building count, so added buildings must bring five rooms each: 10 buildings need
  // 50 rooms.
  EXPECT_EQ(db.rooms().size(), db.buildings().size() * 5);
  EXPECT_EQ(db.allTenants().size(), 30u);
  EXPECT_EQ(db.buildingCurves().size(), 5u);
  EXPECT_FALSE(db.properties().empty());
  EXPECT_EQ(db.detailPositions().size(), 30u);
  // Matches by id, so a wallpaper row without its texture is named in the failure.
  for (const auto& row : db.wallpaper()) EXPECT_TRUE(db.wallpaperTextures().contains(row.id)) << row.id;
  EXPECT_EQ(db.facilitiesByRarity().size(), 3u);
  EXPECT_FALSE(missions_->ranks().empty());
}

TEST_F(ShippedContentLoadTest, AFirstGameAndAFirstRankUpRunOnTheShippedTables) {
  LoadShipped();
  Add<P::Tutorial::TutorialMain>("Tutorial");
  auto& vorn = Add<P::Vorn::VornMain>("Vorn");
  Add<P::Vorn::VornModifier>("Modifier");
  Add<P::Reward::RewardMain>("Rewards");
  Add<P::UI::UIMain>("UI");
  Add<P::Camera::CameraPagination>("Camera");
  Add<P::UI::Page::UIPageTenantMain>("TenantPage");
  Add<P::UI::Page::UIPageFacilityMain>("FacilityPage");
  Add<P::UI::Page::UIPageShopMain>("ShopPage");
  auto& popups = Add<P::UI::Popop::UIPopupMain>("Popups");
  // The one room object in this scene. Its ids must agree with the slot it is put in, building 0
  // and room 0.
  auto& room = Add<P::Room::RoomMain>("Room 0-0");
  room.buildingId = 0;
  room.id = 0;
  vorn.buildings[0].rooms[0] = Engine::Ref<P::Room::RoomMain>(&room);

  // Starting from fresh data, this creates one entry per building in the table, with five rooms
  // each and the first building already built.
  UserDataManager::CheckData();
  // A reference to the shared data, not a copy, so the checks after later calls see their changes.
  auto& data = UserDataManager::data;
  ASSERT_EQ(data.buildings.size(), database_->buildings().size());
  EXPECT_TRUE(data.buildings[0].isBuilt);
  for (const auto& building : data.buildings) EXPECT_EQ(building.rooms.size(), 5u);

  // The first room was opened in rank 0, so the loaded plan belongs to it.
  data.buildings[0].rooms[0].hasUnlocked = true;
  data.buildings[0].rooms[0].isUnlocked = true;
  // Run again so that the check sees the room just marked as unlocked, before the rank goes up.
  UserDataManager::CheckData();
  ASSERT_NE(data.rank, nullptr);
  EXPECT_EQ(data.rank->level, 0);

  UserDataManager::UpgradeRank(1);
  // Checked again because the rank-up runs code that loading alone did not reach.
  ExpectNoErrors();
  EXPECT_EQ(data.rank->level, 1);
  ASSERT_TRUE(data.mission.missionDataSeeds.has_value());
  // The expected number comes from the loaded rank data itself, so changing the missions of rank 1
  // does not break the test.
  EXPECT_EQ(static_cast<int>(data.mission.missionDataSeeds->size()), missions_->rank.GetMissionCount(1));
  // The rank-0 shard reward: two shards of the first tenant, collected.
  const auto* first = UserDataManager::GetTenantData("1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->count, 2);
  // Only the ends of the queue are fixed: "Periodic" is shown first and "Mission" last, whatever
  // the rank-up puts between them. The emptiness check is fatal because front() and back() need an
  // element.
  ASSERT_FALSE(popups.nextPopopIDs.empty());
  EXPECT_EQ(popups.nextPopopIDs.front(), "Periodic");
  EXPECT_EQ(popups.nextPopopIDs.back(), "Mission");
}

}  // namespace
