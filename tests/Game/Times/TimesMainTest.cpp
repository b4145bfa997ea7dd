// The time driver over a laid-out complex with one rented room: offline earnings paid at once
// or kept for their popup, the stamp on pause, the periodic save and the once-per-second tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Game/Times/TimesMain.h"
#include "Game/Times/TimesOffliner.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using Halvex::Vadozu::Pyrel::Times::TimesMain;
using Halvex::Vadozu::Pyrel::Times::TimesOffliner;
using Halvex::Vadozu::Pyrel::Tutorial::TutorialMarker;

// Brings each test to the point just before a launch: tables loaded, building generated, room (0,
// 0) rented, but no driver yet. A test then shapes the saved progress, calls StartDriver and
// triggers OnSyncTime itself.
class TimesMainTest : public VornTesting::ComplexFixture {
 protected:
  TimesMainTest() {
    // Static, so it would carry over from an earlier test; false makes the next sync count as the
    // first of a launch.
    TimesMain::hasCollectOffline = false;
    QVR::Time().Init();  // the trusted clock runs before any stamp is read
    // Until this lesson is done, time away is not paid, so it is marked done for every test but
    // the one about that rule.
    UserDataManager::data.tutorial[static_cast<int>(TutorialMarker::FirstUpgrade)] = true;
    // Flat curves: every room earns its band's rent from level 1.
    for (int slot = 0; slot < 5; ++slot) {
      const std::string path = shipped_.File("Data/Building Curve/" + std::to_string(slot) + ".json");
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      std::ofstream(path, std::ios::binary) << R"({"incomeCurve":[{"keys":[{"time":0,"value":1},{"time":1,"value":1}]}],
                                                  "upgradePriceCurve":[{"keys":[{"time":0,"value":1}]}]})";
    }
    // Has to follow the writing of the curve files, and come before Generate and the tenant lookup
    // that use the tables.
    database_->LoadDatabase();
    Generate();
    room_ = Room(0, 0);
    room_->FillRoom(*database_->tenants().Find("t1"));
  }

  // The driver is created when the test has shaped the save, as at a launch.
  TimesMain& StartDriver() {
    Engine::GameObject& canvas = Engine::GameObject::Create("Sync Canvas");
    offliner_ = &canvas.AddComponent<TimesOffliner>();
    TimesMain& times = canvas.AddComponent<TimesMain>();
    // Linked before the driver is returned, so that the first OnSyncTime has somewhere to put its
    // seconds and income.
    times.offliner = offliner_;
    return times;
  }

  // The stamp is in milliseconds: 120 seconds away gives Now() - 120000.
  void LeftSecondsAgo(std::int64_t seconds) { UserDataManager::data.lastOnline = QVR::Time().Now() - seconds * 1000; }

  // What the rooms earn offline in `seconds`: whole cycles of the room's offline rent.
  double OfflineIncome(std::int64_t seconds) const {
    const double cycle = room_->database()->cycleDuration;
    // The inner cast cuts off the unfinished cycle: with a cycle of 7 seconds, 120 seconds hold
    // 17.14 cycles and pay for 17. This assumes a cycle that starts at zero, so callers clear
    // elapsedTime first.
    return room_->GetIncome(true) * static_cast<double>(static_cast<std::int64_t>(static_cast<double>(seconds) / cycle));
  }

  static nlohmann::json StoredDocument() {
    // With nothing stored, the fallback still parses to an empty object, and a later at() throws
    // for the missing field.
    return nlohmann::json::parse(
        Engine::PlayerPrefs::GetString(std::string(Halvex::Framework::UserData::UserDataManager::KEYWORD), "{}"));
  }

  RoomMain* room_ = nullptr;
  // Points to the offliner of the latest StartDriver call; the canvas object holds the component.
  TimesOffliner* offliner_ = nullptr;
};

TEST_F(TimesMainTest, FirstSyncPaysShortAbsencesAtOnceAndKeepsLongOnesForThePopup) {
  struct Case {
    std::int64_t secondsAway;
    bool throughPopup;
  };
  // The limit is 120 seconds inclusive: 119 is paid straight into money, 120 and 7200 wait in
  // lastEarning.
  for (const Case& c : std::vector<Case>{{119, false}, {120, true}, {7200, true}}) {
    SCOPED_TRACE(c.secondsAway);
    TimesMain::hasCollectOffline = false;
    UserDataManager::data.money = 10;
    UserDataManager::data.lastEarning = 0;
    room_->progressData()->elapsedTime = 0;
    const double income = OfflineIncome(c.secondsAway);
    // With no income, paying and holding back would look the same.
    ASSERT_GT(income, 0);
    LeftSecondsAgo(c.secondsAway);
    TimesMain& times = StartDriver();
    times.OnSyncTime();
    EXPECT_EQ(offliner_->second, c.secondsAway);
    EXPECT_DOUBLE_EQ(offliner_->income, income);
    EXPECT_EQ(UserDataManager::data.lastOnline, 0) << "the stamp is used once";
    if (c.throughPopup) {
      // The balance stays at its starting 10, because the income has been put into lastEarning
      // until it is collected.
      EXPECT_DOUBLE_EQ(UserDataManager::data.money, 10);
      EXPECT_DOUBLE_EQ(UserDataManager::data.lastEarning, income);
      EXPECT_FALSE(popup_->isCloseable);
    } else {
      EXPECT_DOUBLE_EQ(UserDataManager::data.money, 10 + income);
      EXPECT_DOUBLE_EQ(UserDataManager::data.lastEarning, 0);
    }
    EXPECT_TRUE(TimesMain::hasCollectOffline);
    Engine::Object::Destroy(times.gameObject());
    // Lets a frame pass after the destroy, so that the next case starts with a single driver.
    StepFrame();
  }
}

TEST_F(TimesMainTest, EarningsWaitingForThePopupSurviveARestartAndArePaidOnce) {
  // Ten minutes is over the popup limit, so the amount is held back and not paid.
  LeftSecondsAgo(600);
  TimesMain& first = StartDriver();
  first.OnSyncTime();
  const double waiting = UserDataManager::data.lastEarning;
  ASSERT_GT(waiting, 0);
  EXPECT_DOUBLE_EQ(StoredDocument().at("lastEarning").get<double>(), waiting) << "kept in the stored progress";

  // The player quits before collecting; the next launch comes back after 10 seconds.
  Engine::Object::Destroy(first.gameObject());
  StepFrame();
  // Takes the place of a new process, in which the static flag would start as false.
  TimesMain::hasCollectOffline = false;
  UserDataManager::data.money = 0;
  room_->progressData()->elapsedTime = 0;
  const double shortIncome = OfflineIncome(10);
  LeftSecondsAgo(10);
  TimesMain& second = StartDriver();
  second.OnSyncTime();
  // Ten seconds is a short absence, so its income is paid at once and the amount still waiting
  // goes with it.
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, waiting + shortIncome);
  EXPECT_DOUBLE_EQ(UserDataManager::data.lastEarning, 0);

  // lastEarning is already 0, so collecting again adds nothing.
  second.CollectOfflineIncome(1.0);
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, waiting + shortIncome) << "nothing is paid twice";
}

TEST_F(TimesMainTest, ThePopupsCollectPaysTheWaitingAmountOnce) {
  LeftSecondsAgo(300);
  TimesMain& times = StartDriver();
  UserDataManager::data.money = 0;
  times.OnSyncTime();
  const double waiting = UserDataManager::data.lastEarning;
  ASSERT_GT(waiting, 0);
  // The argument multiplies the waiting amount. The call also uses that amount up, so the second
  // one leaves the balance at twice the waiting sum and not four times.
  times.CollectOfflineIncome(2.0);
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, 2 * waiting);
  times.CollectOfflineIncome(2.0);
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, 2 * waiting);
}

TEST_F(TimesMainTest, AClockBehindTheStampCountsAsNoTimeAway) {
  // The stamp lies one hour ahead of the clock. The plain difference would be -3600 seconds, which
  // has to count as 0 and not take money or progress away.
  UserDataManager::data.lastOnline = QVR::Time().Now() + 3'600'000;
  const float elapsed = room_->progressData()->elapsedTime;
  UserDataManager::data.money = 5;
  TimesMain& times = StartDriver();
  times.OnSyncTime();
  EXPECT_EQ(offliner_->second, 0);
  EXPECT_DOUBLE_EQ(offliner_->income, 0);
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, 5);
  EXPECT_FLOAT_EQ(room_->progressData()->elapsedTime, elapsed) << "the bar never runs backwards";
}

TEST_F(TimesMainTest, BeforeTheFirstUpgradeLessonTimeAwayWaitsAndIsNotPaidTwice) {
  UserDataManager::data.tutorial[static_cast<int>(TutorialMarker::FirstUpgrade)] = false;
  TimesMain& times = StartDriver();
  // If the sync paid without computing anew, this amount would turn up in the balance.
  offliner_->income = 999;  // what an earlier computation left
  LeftSecondsAgo(60);
  const std::int64_t stamp = UserDataManager::data.lastOnline;
  UserDataManager::data.money = 0;
  times.OnSyncTime();
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, 0);
  // A sync that counts the time sets the stamp to 0; here it must stay, or the minute away would
  // be lost.
  EXPECT_EQ(UserDataManager::data.lastOnline, stamp) << "the time counts once the lesson is done";
  times.OnSyncTime();
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, 0);
}

TEST_F(TimesMainTest, LaterResumesPayAtOnceWhateverTheAbsence) {
  TimesMain& times = StartDriver();
  // Uses up the first sync of the launch, the only one that can hold earnings back for the popup.
  times.OnSyncTime();
  ASSERT_TRUE(TimesMain::hasCollectOffline);
  room_->progressData()->elapsedTime = 0;
  const double income = OfflineIncome(3600);
  // Cleared after the first sync, so that only the second one's payment is measured.
  UserDataManager::data.money = 0;
  LeftSecondsAgo(3600);
  times.OnSyncTime();
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, income);
  EXPECT_DOUBLE_EQ(UserDataManager::data.lastEarning, 0);
}

TEST_F(TimesMainTest, PauseAndQuitStampTheTrustedTimeAndSave) {
  TimesMain& times = StartDriver();
  StepFrame();
  // Zeroed after the frame has run, so a positive stamp can only come from the pause.
  UserDataManager::data.lastOnline = 0;
  runtime().SendApplicationPause(true);
  const std::int64_t stamp = UserDataManager::data.lastOnline;
  EXPECT_GT(stamp, 0);
  EXPECT_EQ(StoredDocument().at("lastOnline").get<std::int64_t>(), stamp);

  runtime().SendApplicationPause(false);
  StepFrame();
  // Zeroed again, so the pause's stamp can't pass for the one made on quitting.
  UserDataManager::data.lastOnline = 0;
  runtime().Shutdown();
  // Equality is allowed because both stamps may fall in the same millisecond.
  EXPECT_GE(UserDataManager::data.lastOnline, stamp) << "quitting stamps again";
  EXPECT_EQ(StoredDocument().at("lastOnline").get<std::int64_t>(), UserDataManager::data.lastOnline)
      << "and the stamp is stored before the process ends";
  // Marks the reference as used; the driver only has to exist in the scene to receive the pause
  // and quit.
  static_cast<void>(times);
}

TEST_F(TimesMainTest, OneTickPerLateFrameAndASaveEveryFiveSeconds) {
  TimesMain& times = StartDriver();
  times.OnSyncTime();
  StepFrame();
  const int stay = room_->progressData()->tenantRestDuration;
  // Three frames of 2.7 seconds make 8.1 seconds, yet only 3 is taken off the stay: the ticks
  // missed within a frame are not made up.
  for (int frame = 0; frame < 3; ++frame) StepFrame(2.7);
  EXPECT_EQ(room_->progressData()->tenantRestDuration, stay - 3) << "a late frame runs one tick, not two";

  // Saves come every 5 seconds of game time: after one is seen, the next one is 5 seconds on.
  auto secondsUntilStored = [this](double gem) {
    UserDataManager::data.gem = gem;
    double waited = 0;
    while (StoredDocument().at("gem").get<double>() != gem && waited < 20) {
      StepFrame(0.5);
      waited += 0.5;
    }
    return waited;
  };
  // The first wait starts at an unknown point between two saves, so its length is ignored. From
  // there each wait covers a full interval: ten steps of 0.5 seconds make 5.0.
  secondsUntilStored(77);
  EXPECT_DOUBLE_EQ(secondsUntilStored(78), 5.0);
  EXPECT_DOUBLE_EQ(secondsUntilStored(79), 5.0);
}

}  // namespace
