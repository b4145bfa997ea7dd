// The rank-up loop from the real launch: a player who has learned the lessons comes back to a
// game with one rented room and savings, sees the rank's missions in the header and the mission
// popup, completes and claims them through the header's buttons, fills the rank bar, confirms the
// prestige and lands at rank 1 with its rewards, new missions, the reset complex and the unlock
// announcements; after a quit and a relaunch the rank, the missions and the money are kept, and
// the quit dialog ends the game with the progress on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Mission/MissionPopop.h"
#include "Game/Mission/MissionUI.h"
#include "Game/Room/ManagerContent.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogPrestige.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogQuit.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogStaff.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaPrefab.h"
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"
#include "Game/UI/Popop/Main/UIPopopMainPeriodic.h"
#include "Game/UI/Popop/UIPopopMainRank.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/Popop/UIPopupPlain.h"
#include "Game/UI/UIGridRankProgress.h"
#include "Game/UI/UIHeader.h"
#include "Game/UI/UIMain.h"
#include "Game/UI/UIMissionProgress.h"
#include "Game/UI/UIMissionProgressCollections.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "tests/Game/Scenes/PlayedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using P::UserData::MissionCategory;
using P::UserData::MissionData;
using P::UserData::UserDataManager;

class MissionRoadTest : public Testing::PlayedGame {};

TEST_F(MissionRoadTest, AReturningPlayerClimbsToRankOneThroughTheMissionsAndKeepsItAcrossARelaunch) {
  // The first visit: the first room bought and rented as a new player does, with the developer
  // option that completes the lessons as they start (the lesson road test plays them).
  SkipLessons();
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(RentFirstRoom());
  EXPECT_TRUE(UserDataManager::data.mission.missionDataSeeds.has_value()) << "the upgrade lesson plans a new player's rank";
  // The player comes back having learned the lessons, with savings.
  for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
    UserDataManager::data.tutorial[marker] = true;
  }
  UserDataManager::data.money = 2.0e7;
  ASSERT_TRUE(Relaunch());

  // Rank 0 plans the ten missions of its table rows; the first three are active.
  ASSERT_TRUE(UserDataManager::data.mission.missionDataSeeds.has_value());
  EXPECT_EQ(UserDataManager::data.mission.missionDataSeeds->size(), 10u);
  ASSERT_EQ(Active().size(), 3u);
  EXPECT_EQ(Active()[0].category, MissionCategory::OwnRoom);
  EXPECT_DOUBLE_EQ(Active()[0].goal, 2);
  EXPECT_DOUBLE_EQ(Active()[0].progress, 1) << "the rented room counts";
  EXPECT_EQ(Active()[1].category, MissionCategory::UpgradeRoom);
  EXPECT_DOUBLE_EQ(Active()[1].goal, 5);
  EXPECT_EQ(Active()[2].category, MissionCategory::Tap);
  EXPECT_DOUBLE_EQ(Active()[2].goal, 100);

  // The header shows them, with the rank bar of "RankMission" row 0: 8 to claim.
  ASSERT_NE(HeaderButton(MissionCategory::OwnRoom), nullptr);
  EXPECT_EQ(HeaderButton(MissionCategory::OwnRoom)->_missionInfoText->text(), "1/2");
  EXPECT_EQ(HeaderButton(MissionCategory::Tap)->_missionInfoText->text(), "0/100");
  EXPECT_EQ(Header().rankProgress->_progressText->text(), "0/8");

  // The mission popup lists them too.
  ASSERT_TRUE(player().Press(Header().rankButton->gameObject()));
  player().Wait(0.6);
  ASSERT_EQ(Current(), "Mission");
  auto* missionPopup = P::Mission::MissionPopop::instance();
  ASSERT_NE(missionPopup, nullptr);
  EXPECT_EQ(missionPopup->rankInfo->text(), "Peringkat 0");
  EXPECT_EQ(missionPopup->rankProgressInfo->text(), "0 / 8");
  EXPECT_EQ(missionPopup->managers[2]->description->text(), "Ketuk layar sebanyak 100 kali");
  TakePopups();

  // A hundred taps on the street complete the tap mission; its button claims it.
  TapStreet(100);
  ASSERT_TRUE(Active()[2].IsComplete());
  EXPECT_EQ(ClaimComplete(), 1);
  EXPECT_EQ(Rank().completedCount, 1);
  EXPECT_EQ(Header().rankProgress->_progressText->text(), "1/8");

  // The player goes on until the rank's eight missions are claimed.
  for (int round = 0; round < 40 && Rank().completedCount < 8; ++round) {
    PlayRound();
    if (HasFatalFailure()) return;
  }
  ASSERT_EQ(Rank().completedCount, 8) << "claimed missions of rank 0";
  player().Wait(1.0);
  EXPECT_TRUE(Header().rankProgress->_rankUpBtn->gameObject().activeInHierarchy()) << "the full bar offers the rank-up";

  // The rank-up button asks first; yes starts rank 1 over a reset complex.
  ASSERT_TRUE(player().Press(Header().rankProgress->_rankUpBtn->gameObject()));
  player().Wait(0.6);
  ASSERT_EQ(Current(), "Prestige Warning");
  auto* warning = Shown<P::UI::Popop::Dialog::UIPopopDialogPrestige>();
  ASSERT_NE(warning, nullptr);
  if (std::getenv("PYREL_ROAD_CAPTURE") != nullptr) {
    Engine::OffscreenCapture capture;
    capture.CaptureToPng(540, 960, std::string(std::getenv("PYREL_ROAD_CAPTURE")) + "-warning.png");
  }
  const double gemsBefore = UserDataManager::data.gem;
  ASSERT_TRUE(player().Press(warning->yesButton->gameObject()));
  player().Wait(0.6);
  ASSERT_EQ(Current(), "Rank Up");
  EXPECT_FALSE(Popups().isCloseable) << "the new rank is acknowledged with its own button";
  if (std::getenv("PYREL_ROAD_CAPTURE") != nullptr) {
    Engine::OffscreenCapture capture;
    capture.CaptureToPng(540, 960, std::string(std::getenv("PYREL_ROAD_CAPTURE")) + "-rank-up.png");
  }
  seen_.clear();
  TakePopups();
  // The new rank's gems, its tenants and facilities (two packs in a row), its room, wallpaper,
  // staff and the rank's tenant cards, its facility cards (a pack), its building, then the
  // mission list.
  EXPECT_EQ(seen_, (std::vector<std::string>{"Rank Up", "Periodic", "New Packs", "New Collectible", "New Packs",
                                             "New Collectible", "Mission"}));
  if (std::getenv("PYREL_ROAD_CAPTURE") != nullptr) {
    Engine::OffscreenCapture capture;
    capture.CaptureToPng(540, 960, std::string(std::getenv("PYREL_ROAD_CAPTURE")) + "-rank-1.png");
  }

  EXPECT_EQ(Rank().level, 1);
  EXPECT_EQ(Rank().completedCount, 0);
  EXPECT_DOUBLE_EQ(UserDataManager::data.gem - gemsBefore, 20) << "the rank-up's gems, taken from their popup";
  EXPECT_TRUE(Room(0)->progressData()->isUnlocked) << "the first room opens again";
  for (int slot = 1; slot < 5; ++slot) EXPECT_FALSE(Room(slot)->progressData()->isUnlocked) << "room " << slot;
  // Rank 1 plans the eight missions of its row; its fixed ones come first.
  ASSERT_TRUE(UserDataManager::data.mission.missionDataSeeds.has_value());
  EXPECT_EQ(UserDataManager::data.mission.missionDataSeeds->size(), 8u);
  ASSERT_EQ(Active().size(), 3u);
  EXPECT_EQ(Active()[0].category, MissionCategory::OwnBuilding);
  EXPECT_EQ(Active()[1].category, MissionCategory::CollectFacility);
  EXPECT_EQ(Active()[2].category, MissionCategory::CollectTenant);
  EXPECT_EQ(Header().rankProgress->_progressText->text(), "0/7");
  EXPECT_EQ(Header().rankInfo->text(), "1");

  // What was kept is what comes back.
  const int level = Rank().level;
  const std::vector<MissionData> missions = Active();
  const double money = UserDataManager::data.money;
  ASSERT_TRUE(Relaunch());
  EXPECT_EQ(Rank().level, level);
  EXPECT_EQ(Rank().completedCount, 0);
  ASSERT_EQ(Active().size(), missions.size());
  for (std::size_t i = 0; i < missions.size(); ++i) {
    EXPECT_EQ(Active()[i].category, missions[i].category) << i;
    EXPECT_DOUBLE_EQ(Active()[i].goal, missions[i].goal) << i;
  }
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, money);
  EXPECT_EQ(Header().rankInfo->text(), "1");

  // At the root the back key offers to quit; yes quits once the progress is on disk.
  player().Back();
  player().Wait(0.6);
  ASSERT_EQ(Current(), "Quit Game");
  auto* quit = Shown<P::UI::Popop::Dialog::UIPopopDialogQuit>();
  ASSERT_NE(quit, nullptr);
  ASSERT_TRUE(player().Press(quit->yesButton->gameObject()));
  EXPECT_TRUE(Engine::Application::QuitRequested());
  Engine::PlayerPrefs::Close();
  const std::string stored = Engine::PlayerPrefs::GetString("_UserData_");
  EXPECT_NE(stored.find("\"rank\":{\"completedCount\":0,\"level\":1}"), std::string::npos) << stored.substr(0, 400);
}

}  // namespace
