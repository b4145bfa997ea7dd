// The nine lessons from the real launch on a fresh data folder: the scripted player reads every
// line of the guide to its end, finds each tap through the highlight the lesson shows (never by
// an object path) and goes through the lessons in the order the game leads a new player: unlock,
// gacha, collect and upgrade at once, the missions when a room passes level 3, the staff when the
// first staff can be hired, the prestige after the first rank-up. On the way: the header appears
// once the collect lesson is done, offline time earns once the upgrade lesson is done, the lesson
// funnels reach the analytics service in order, and saves wait while a lesson runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Framework/Package/Parser/JSONParser.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Game/Room/ManagerContent.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/Shell/PQ.h"
#include "Game/Times/TimesMain.h"
#include "Game/Times/TimesOffliner.h"
#include "Game/Tutorial/TutorialDialoguer.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogPrestige.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogStaff.h"
#include "Game/UI/UIGridRankProgress.h"
#include "Game/UI/UIHeader.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/UserData/VornProgress.h"
#include "Game/Vorn/VornMain.h"
#include "Sdk/EngineServices/Analytics.h"
#include "tests/Game/Scenes/PlayedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Tutorial::TutorialMain;
using P::Tutorial::TutorialMarker;

class LessonRoadTest : public Testing::PlayedGame {
 protected:
  // What a new process starts with, also when the cases share one.
  LessonRoadTest() : eventsBefore_(Sdk::EngineServices::Analytics::Events().size()) { UserDataManager::data = {}; }

  static TutorialMain& Lesson() { return *PQ::Tutorial::Main(); }
  static bool Runs(TutorialMarker marker) { return Lesson().onProgress && Lesson().index() == marker; }
  static bool Done(TutorialMarker marker) { return TutorialMain::IsCompleteTutorial(marker); }

  // The progress as it stands in the preferences store, not as the game holds it.
  static P::UserData::VornProgress Stored() {
    const std::string text = Engine::PlayerPrefs::GetString(std::string(Halvex::Framework::UserData::UserDataManager::KEYWORD));
    return text.empty() ? P::UserData::VornProgress{}
                        : Halvex::Framework::Parser::JSONParser::FromJSON<P::UserData::VornProgress>(text);
  }
  static bool StoredDone(const P::UserData::VornProgress& stored, TutorialMarker marker) {
    const auto found = stored.tutorial.find(static_cast<int>(marker));
    return found != stored.tutorial.end() && found->second;
  }

  // The lesson funnels that reached the analytics service during this case.
  std::vector<std::string> Funnels() const {
    std::vector<std::string> names;
    const auto& events = Sdk::EngineServices::Analytics::Events();
    for (std::size_t i = eventsBefore_; i < events.size(); ++i) {
      if (events[i].name.rfind("ftue.", 0) == 0) names.push_back(events[i].name);
    }
    return names;
  }

  static void Capture(const std::string& name) {
    if (std::getenv("PYREL_LESSON_CAPTURE") == nullptr) return;
    Engine::OffscreenCapture capture;
    capture.CaptureToPng(540, 960, std::string(std::getenv("PYREL_LESSON_CAPTURE")) + "-" + name + ".png");
  }

  // With PYREL_LESSON_CAPTURE set, a picture of each highlight a lesson asks a tap on; never stops the lesson.
  static std::function<bool()> Shots(const std::string& lesson) {
    if (std::getenv("PYREL_LESSON_CAPTURE") == nullptr) return {};
    return [lesson, taken = -1]() mutable {
      const auto* step = Lesson().currentContent();
      if (step != nullptr && step->phase == P::Tutorial::TutorialPhase::TapSpotlight && Highlight() && taken != Lesson().step()) {
        taken = Lesson().step();
        Capture(lesson + "-" + std::to_string(taken));
      }
      return false;
    };
  }

  // Collects rent with street taps and buys levels for room 0 until `done` holds.
  void EarnAndUpgradeUntil(const std::function<bool()>& done, bool upgrade) {
    P::Room::RoomMain& room = Room0();
    for (int round = 0; round < 400 && !done(); ++round) {
      TapStreet(10);
      if (upgrade && !done() && UserDataManager::data.money >= room.upgrader()->selectedUpgradePrice()) {
        PressListed(room.managerUI()->content.upgradeButton->gameObject());
      }
    }
  }

  std::size_t eventsBefore_;
};

TEST_F(LessonRoadTest, ANewPlayerIsLedThroughTheNineLessonsInTheOrderTheGameTeachesThem) {
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(Runs(TutorialMarker::FirstUnlock));
  EXPECT_FALSE(Header().gameObject().activeSelf()) << "the header waits for the collect lesson";
  player().Wait(1.0);
  Capture("first");

  // Unlock: the welcome, the rooms' tab, then the highlighted unlock button.
  ASSERT_TRUE(PlayLesson(120.0, Shots("unlock")));
  EXPECT_TRUE(Room0().progressData()->isUnlocked);
  ASSERT_TRUE(Runs(TutorialMarker::FirstGacha)) << "the gacha lesson follows at once";

  // Gacha: the room's button opens the gacha, the highlighted free card moves the tenant in,
  // without the reveal a later draw shows.
  ASSERT_TRUE(PlayLesson(120.0, [] { return Room0().progressData()->isFilled; }));
  EXPECT_TRUE(Runs(TutorialMarker::FirstGacha));
  EXPECT_TRUE(Room0().progressData()->tenantId.has_value());
  EXPECT_NE(Current(), "New Collectible");
  // Past the save interval the store still holds the game as it was when the lesson began.
  player().Wait(6.0);
  P::UserData::VornProgress stored = Stored();
  ASSERT_FALSE(stored.buildings.empty());
  EXPECT_TRUE(stored.buildings[0].rooms[0].isUnlocked);
  EXPECT_FALSE(stored.buildings[0].rooms[0].isFilled) << "saved while the lesson ran";
  EXPECT_FALSE(StoredDone(stored, TutorialMarker::FirstGacha));
  ASSERT_TRUE(PlayLesson(120.0, Shots("gacha")));
  stored = Stored();
  EXPECT_TRUE(stored.buildings[0].rooms[0].isFilled) << "the lesson's end saves";
  EXPECT_TRUE(StoredDone(stored, TutorialMarker::FirstGacha));

  // Collect: taps on the street fill the slowed bar and collect the rent; the header comes.
  ASSERT_TRUE(Runs(TutorialMarker::FirstCollect));
  ASSERT_TRUE(PlayLesson(120.0, Shots("collect")));
  EXPECT_GT(UserDataManager::data.money, 0.0);
  EXPECT_TRUE(Header().gameObject().activeInHierarchy()) << "the header after the collect lesson";

  // Upgrade: the highlighted upgrade button raises the room to level 2; the guide goes.
  ASSERT_TRUE(Runs(TutorialMarker::FirstUpgrade));
  ASSERT_TRUE(PlayLesson(120.0, Shots("upgrade")));
  EXPECT_EQ(Room0().progressData()->level, 2);
  EXPECT_FALSE(Lesson().onProgress);
  EXPECT_FALSE(Lesson().overlay->activeInHierarchy());
  EXPECT_FALSE(Lesson().dialoguer->rect->gameObject().activeInHierarchy());

  // Offline time now earns: away 100 seconds, the rent of that time is paid at the next launch.
  const double beforeQuit = UserDataManager::data.money;
  clock_.ShiftUtc(100'000);
  ASSERT_TRUE(Relaunch());
  EXPECT_FALSE(Lesson().onProgress) << "every started lesson was completed";
  ASSERT_NE(PQ::Times()->offliner.Get(), nullptr);
  EXPECT_GT(PQ::Times()->offliner->income, 0.0);
  EXPECT_GT(UserDataManager::data.money, beforeQuit);

  // Missions: the upgrade past level 3 starts the lesson; its tap on the rank opens the missions.
  EarnAndUpgradeUntil([] { return Runs(TutorialMarker::FirstMission); }, true);
  ASSERT_TRUE(Runs(TutorialMarker::FirstMission));
  EXPECT_EQ(Room0().progressData()->level, 4);
  ASSERT_TRUE(PlayLesson(120.0, Shots("mission")));
  EXPECT_EQ(Current(), "Mission");
  EXPECT_FALSE(Runs(TutorialMarker::AfterFirstMission)) << "it waits for the popup";
  player().Wait(0.5);  // the guide's panel shrinks away with the overlay
  EXPECT_FALSE(Lesson().overlay->activeInHierarchy());
  ASSERT_TRUE(player().Press(Popups().CloseButton->gameObject()));
  ASSERT_TRUE(player().WaitUntil([] { return Runs(TutorialMarker::AfterFirstMission); }, 2.0));
  ASSERT_TRUE(PlayLesson());

  // Staff: once the first staff can be hired, its highlighted button asks to hire; after the
  // confirmation the staff lesson's epilogue.
  EarnAndUpgradeUntil([] { return Runs(TutorialMarker::FirstStaff); }, false);
  ASSERT_TRUE(Runs(TutorialMarker::FirstStaff));
  ASSERT_TRUE(PlayLesson(120.0, Shots("staff")));
  ASSERT_EQ(Current(), "Staff Confirmation");
  auto* staff = Shown<P::UI::Popop::Dialog::UIPopopDialogStaff>();
  ASSERT_NE(staff, nullptr);
  ASSERT_TRUE(player().Press(staff->confirmButton->gameObject()));
  ASSERT_TRUE(player().WaitUntil([] { return Runs(TutorialMarker::AfterFirstStaff); }, 2.0));
  ASSERT_TRUE(PlayLesson());
  EXPECT_EQ(Room0().progressData()->staffLevel, 1);

  // Prestige: the player comes back with savings, claims the rank's missions and ranks up; the
  // lesson comes once the rank-up's popups are taken.
  UserDataManager::data.money = 2.0e7;
  ASSERT_TRUE(Relaunch());
  for (int round = 0; round < 40 && Rank().completedCount < 8; ++round) {
    PlayRound();
    if (HasFatalFailure()) return;
  }
  // The rank asks for 8; a round may claim one more, which the views clamp.
  ASSERT_GE(Rank().completedCount, 8);
  player().Wait(1.0);
  ASSERT_TRUE(player().Press(Header().rankProgress->_rankUpBtn->gameObject()));
  player().Wait(0.6);
  auto* warning = Shown<P::UI::Popop::Dialog::UIPopopDialogPrestige>();
  ASSERT_NE(warning, nullptr);
  ASSERT_TRUE(player().Press(warning->yesButton->gameObject()));
  player().Wait(0.6);
  TakePopups();
  ASSERT_TRUE(player().WaitUntil([] { return Runs(TutorialMarker::FirstPrestige); }, 5.0)) << "after " << Current();
  ASSERT_TRUE(PlayLesson());

  for (int marker = 0; marker <= static_cast<int>(TutorialMarker::AfterFirstStaff); ++marker) {
    EXPECT_TRUE(Done(static_cast<TutorialMarker>(marker))) << "lesson " << marker;
  }
  EXPECT_EQ(Funnels(), (std::vector<std::string>{"ftue.startTutorial", "ftue.tutorialBasic.unlockRoom",
                                                 "ftue.tutorialBasic.gachaTenant", "ftue.tutorialBasic.collectMoney",
                                                 "ftue.tutorialBasic.upgradeRoom", "ftue.tutorialStaff"}));
  // Every line was typed out before the tap that went on.
  ASSERT_GE(lessonLines_.size(), 20u);
  EXPECT_EQ(lessonLines_.front(), "Selamat datang, Juragan!\nAku Bu Ratna, pengurus\nkos-kosan ini.");
  EXPECT_EQ(lessonLines_.back(), "Misi baru sudah menunggu.\nSelesaikan semuanya untuk\nnaik peringkat lagi!");
}

TEST_F(LessonRoadTest, APlayerWhoQuitsInTheMiddleOfALessonComesBackToTheSameLesson) {
  ASSERT_TRUE(Launch());
  ASSERT_TRUE(PlayLesson());
  ASSERT_TRUE(PlayLesson(120.0, [] { return Current() == "Gacha"; })) << "the gacha lesson opens the gacha";
  ASSERT_TRUE(Runs(TutorialMarker::FirstGacha));

  ASSERT_TRUE(Relaunch());
  EXPECT_TRUE(Runs(TutorialMarker::FirstGacha));
  ASSERT_TRUE(player().WaitUntil([] { return Lesson().dialoguer->isWaitingForTap(); }, 5.0));
  EXPECT_EQ(Lesson().dialoguer->dialogue->text(), "Kamarnya sudah terbuka!\nSekarang cari penghuni.\nKetuk tombol kamarnya.")
      << "from its first line again";
  EXPECT_TRUE(Room0().progressData()->isUnlocked) << "the unlock lesson's end was saved";
  EXPECT_FALSE(Room0().progressData()->isFilled);
  ASSERT_TRUE(PlayLesson());
  EXPECT_TRUE(Room0().progressData()->isFilled);
  EXPECT_EQ(Funnels(), (std::vector<std::string>{"ftue.startTutorial", "ftue.tutorialBasic.unlockRoom",
                                                 "ftue.tutorialBasic.gachaTenant"}))
      << "the start is sent once";
}

TEST_F(LessonRoadTest, WithTheDeveloperSkipTheStartedLessonsCompleteAtOnce) {
  SkipLessons();
  ASSERT_TRUE(Launch());
  EXPECT_FALSE(Lesson().onProgress);
  EXPECT_FALSE(Lesson().overlay->activeInHierarchy());
  for (TutorialMarker marker : {TutorialMarker::FirstUnlock, TutorialMarker::FirstGacha, TutorialMarker::FirstCollect,
                                TutorialMarker::FirstUpgrade}) {
    EXPECT_TRUE(Done(marker)) << static_cast<int>(marker);
  }
  EXPECT_FALSE(UserDataManager::data.tutorial.contains(static_cast<int>(TutorialMarker::FirstMission)));
  EXPECT_TRUE(Header().gameObject().activeInHierarchy());
  EXPECT_EQ(Funnels(), (std::vector<std::string>{"ftue.startTutorial", "ftue.tutorialBasic.unlockRoom",
                                                 "ftue.tutorialBasic.gachaTenant", "ftue.tutorialBasic.collectMoney",
                                                 "ftue.tutorialBasic.upgradeRoom"}));
}

// Popups queued while the lessons hold the screen come up when the last of them ends; the popup
// manager is then free again and the street takes taps.
TEST_F(LessonRoadTest, APopupQueuedDuringTheFirstLessonsComesUpWhenTheyEnd) {
  ASSERT_TRUE(Launch());
  PQ::Vorn::Main()->ShowRateUs(true);
  ASSERT_EQ(Popups().nextPopopIDs, std::vector<std::string>{"Rating"});
  ASSERT_TRUE(PlayFirstLessons());
  EXPECT_EQ(Current(), "Rating");
  EXPECT_TRUE(Popups().nextPopopIDs.empty());
  TakePopups();
  EXPECT_TRUE(Popups().IsPopupDisable());
  const double money = UserDataManager::data.money;
  TapStreet(12);
  EXPECT_GT(UserDataManager::data.money, money) << "the street's taps collect the rent";
}

}  // namespace
