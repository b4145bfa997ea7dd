// The package's own sessions on a stepped device clock: first play, play time, pauses around the
// 30-minute rule, new days and a launch after a version update, as the vendors receive them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Analytic/AnalyticManager.h"
#include "Framework/Package/Analytic/AnalyticProgress.h"
#include "Framework/Package/Analytic/MonetisationFixture.h"
#include "Framework/Package/Core/QVR.h"
#include "Sdk/EngineServices/Analytics.h"
#include "Sdk/MobileBackend/Analytics.h"

namespace {

using Halvex::Framework::Core::QVR;
using Sdk::EngineServices::Analytics;
using Sdk::EngineServices::EventData;
using Sdk::EngineServices::EventValue;

constexpr std::int64_t kDay = 86400000;

// Each test writes its settings before Init, then moves time in two ways. StepFrame advances play
// time and the device clock together, while clock_.ShiftUtc moves the device clock alone and so
// stands for time spent away. SentEvents lists what this process sent; JournalEvents reads files
// in the data folder, which also hold what a child process sent.
class AnalyticSessionTest : public Testing::MonetisationFixture {
 protected:
  // The version is pasted into the JSON as it is, so it must not contain quotes or backslashes.
  void WriteVersion(const std::string& buildVersion) {
    WriteSettings("Core/AppConfig", "{\"version\": {\"buildVersion\": \"" + buildVersion + "\"}}");
  }

  // By the time Pause returns, the session's duration event has gone out and the progress record
  // is in PlayerPrefs. Resume then weighs the time away and either continues the session or starts
  // the next one.
  void Pause() { runtime().SendApplicationPause(true); }
  void Resume() { runtime().SendApplicationPause(false); }
  /// Away from the game for `milliseconds` of device time.
  void Away(std::int64_t milliseconds) {
    Pause();
    // No frame runs between the pause and the resume, so the absence shows on the device clock but
    // adds nothing to play time.
    clock_.ShiftUtc(milliseconds);
    Resume();
  }

  /// The data of the latest engine event called `name`.
  static EventData LatestData(const std::string& name) {
    const auto named = Analytics::EventsNamed(name);
    EXPECT_FALSE(named.empty()) << name;
    // The expectation above does not end the function when it fails, so the empty list has to be
    // caught here before back() is called. An event sent without data also comes back as an empty
    // map.
    if (named.empty() || !named.back().data) return {};
    return *named.back().data;
  }

  // The five record keys in the order the events carry them. Durations are whole seconds here,
  // although the saved record keeps milliseconds: 90 in an event is 90000 in the preferences.
  static EventData Progress(int day, int count, int total, int current, const std::string& version) {
    return {{"daySinceInstall", EventValue(std::int64_t{day})},
            {"sessionCount", EventValue(std::int64_t{count})},
            {"totalSessionDuration", EventValue(std::int64_t{total})},
            {"currentSessionDuration", EventValue(std::int64_t{current})},
            {"currentVersion", EventValue(version)}};
  }

  /// Runs `launch` in a child process on this data folder and clock reading, as an earlier run
  /// of the game; returns once it ended, its preferences closed.
  void RunEarlierLaunch(const std::function<void()>& launch) {
    // Closed before the fork so that parent and child do not share open preferences; this process
    // later reads what the child saved.
    Engine::PlayerPrefs::Close();
    // The child gets a copy of this process's memory. Its clock steps and its lists of sent events
    // are therefore lost when it exits, and only files, such as the preferences and the journals,
    // carry over.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      launch();
      Engine::PlayerPrefs::Close();
      // _exit leaves at once, without returning into the test or running the exit handlers
      // inherited from the parent. Expectations that fail in the child are unknown to the parent's
      // test run, so the exit status has to report them.
      _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the earlier launch failed";
  }
};

TEST_F(AnalyticSessionTest, AFirstPlayCountsSessionsDaysAndPlayTimeAsTheVendorsReceiveThem) {
  WriteVersion("1.0.0.0.0");
  WriteAnalytics(true, 0, {"engineAnalytic", "firebaseAnalytic"});
  const std::int64_t start = Engine::DeviceClock::UtcNowMilliseconds();
  QVR::Analytic().Init();
  EXPECT_TRUE(Analytics::Events().empty()) << "the first session starts one frame after Init";
  // This frame only brings the session to its start, so its 0.5 s is not play time, but it does
  // move the clock: the install time saved below is start + 500.
  StepFrame(0.5);
  EXPECT_EQ(SentEvents(), (std::vector<std::string>{"qvr.session.firstPlay", "qvr.session.startApp",
                                                    "qvr.session.count.1", "qvr.retention.day.0"}));
  EXPECT_EQ(LatestData("qvr.session.firstPlay"), Progress(0, 0, 0, 0, "1.0.0.0.0"))
      << "the first play is reported before its session is counted";

  // Ten frames of 9 s give 90 s, for both the total and the current session, since this is still
  // session 1.
  StepFrames(10, 9.0);
  QVR::Analytic().TrackEvent("game.tap");
  EXPECT_EQ(LatestData("game.tap"), Progress(0, 1, 90, 90, "1.0.0.0.0"));

  Pause();
  // The exact text is compared, so renaming or reordering a saved field fails here. That matters
  // because a later launch reads its progress from this same preference.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_AnalyticProgress_"),
            "{\"_installVersion\":\"1.0.0.0.0\",\"_currentversion\":\"1.0.0.0.0\",\"_installTimestamp\":" +
                std::to_string(start + 500) + ",\"_sessionCount\":1,\"_totalSessionDuration\":90000," +
                "\"_currentSessionDuration\":90000,\"_lastPlayTime\":" + std::to_string(start + 500) + "}");
  // One millisecond short of the 30 minutes (1800000 ms) that start a new session. Session 1 goes
  // on, and the 30 s frame after the resume takes it from 90 s to 120 s.
  clock_.ShiftUtc(1799999);
  Resume();
  StepFrame(30.0);
  Pause();  // the same session: its time away is not play time
  EXPECT_EQ(LatestData("qvr.session.duration"), Progress(0, 1, 120, 120, "1.0.0.0.0"));
  // Exactly 30 minutes is already enough for a new session. The count becomes 2 and the current
  // duration returns to 0, while the total stays at 120 because time away is never added.
  clock_.ShiftUtc(1800000);
  Resume();
  QVR::Analytic().TrackEvent("game.tap");
  EXPECT_EQ(LatestData("game.tap"), Progress(0, 2, 120, 0, "1.0.0.0.0"));

  Away(kDay);      // day 1: listed
  Away(kDay);      // day 2: a new day, not listed
  Away(kDay);      // day 3: listed
  Away(1800000);   // session 6: not listed
  StepFrame(1.0);

  // The first pause sends firstDuration and each later one sends duration. Session 6 appears only
  // through the duration event of the pause before it, as neither its count nor an unchanged day
  // is reported.
  const std::vector<std::string> expected = {
      "qvr.session.firstPlay", "qvr.session.startApp",  "qvr.session.count.1",   "qvr.retention.day.0",
      "game.tap",              "qvr.session.firstDuration", "qvr.session.duration", "qvr.session.count.2",
      "game.tap",              "qvr.session.duration",  "qvr.session.count.3",   "qvr.retention.day.1",
      "qvr.session.duration",  "qvr.session.count.4",   "qvr.session.duration",  "qvr.session.count.5",
      "qvr.retention.day.3",   "qvr.session.duration"};
  EXPECT_EQ(SentEvents(), expected);
  EXPECT_EQ(JournalEvents("EngineServices"), expected) << "the developer's copy in the data folder";

  // The same events in the same order under the back end's naming: dots become underscores and
  // each part starts with a capital, while capitals inside a part stay, so qvr.session.firstPlay
  // turns into Qvr_Session_FirstPlay.
  const std::vector<std::string> backEnd = {
      "Qvr_Session_FirstPlay", "Qvr_Session_StartApp",  "Qvr_Session_Count_1",   "Qvr_Retention_Day_0",
      "Game_Tap",              "Qvr_Session_FirstDuration", "Qvr_Session_Duration", "Qvr_Session_Count_2",
      "Game_Tap",              "Qvr_Session_Duration",  "Qvr_Session_Count_3",   "Qvr_Retention_Day_1",
      "Qvr_Session_Duration",  "Qvr_Session_Count_4",   "Qvr_Session_Duration",  "Qvr_Session_Count_5",
      "Qvr_Retention_Day_3",   "Qvr_Session_Duration"};
  std::vector<std::string> received;
  for (const auto& event : Sdk::MobileBackend::Analytics::Events()) received.push_back(event.name);
  EXPECT_EQ(received, backEnd);
  EXPECT_EQ(JournalEvents("MobileBackend"), backEnd);

  const auto& properties = Sdk::MobileBackend::Analytics::UserProperties();
  ASSERT_GE(properties.size(), 5u);
  EXPECT_EQ(properties[0].first, "Qvr_DeviceID");
  // Properties are listed in the order they were set, and setting one again adds another entry.
  // Positions 1 to 4 therefore still show session 1 as it started, with a total of 0.
  EXPECT_EQ(std::vector(properties.begin() + 1, properties.begin() + 5),
            (std::vector<std::pair<std::string, std::string>>{{"Qvr_InstallVersion", "1.0.0.0.0"},
                                                             {"Qvr_DaySinceInstall", "0"},
                                                             {"Qvr_SessionCount", "1"},
                                                             {"Qvr_TotalSessionDuration", "0"}}));
  // The last frame added another second, but no pause followed it, so the latest total sent is
  // still 120.
  EXPECT_EQ(properties.back(), (std::pair<std::string, std::string>{"Qvr_TotalSessionDuration", "120"}));
  EXPECT_EQ(QVR::Analytic().Progress()->SessionCount(), 6);
}

TEST_F(AnalyticSessionTest, ALaunchAfterAnUpdateReportsTheNewVersionAndKeepsTheInstall) {
  WriteAnalytics(true, 0, {"engineAnalytic"});
  WriteVersion("1.0.0.0.0");
  RunEarlierLaunch([this] {
    QVR::Analytic().Init();
    // The first 15 s frame passes before the session starts, so the remaining three make the 45 s
    // expected from the saved record.
    StepFrames(4, 15.0);
    Pause();
  });
  // The earlier launch played on a copy of this clock: a day and its minute later, less the half
  // hour spent paused below.
  clock_.ShiftUtc(kDay + 60000 - 1800000);
  WriteVersion("1.0.1.0.0");
  QVR::Analytic().Init();
  // The pause comes before any frame has run, so it must not send a duration event for the session
  // restored from the earlier launch.
  Pause();  // before this launch's session began: nothing to end, nothing to start
  clock_.ShiftUtc(1800000);
  Resume();
  StepFrame(1.0);

  EXPECT_EQ(SentEvents(), (std::vector<std::string>{"qvr.session.updateVersion", "qvr.session.startApp",
                                                    "qvr.session.count.2", "qvr.retention.day.1"}));
  // Sent before the new session is counted, so the count is still 1 and both durations are the
  // earlier launch's 45 s. The retention event below comes after the count: 2 sessions and a
  // current duration of 0.
  EXPECT_EQ(LatestData("qvr.session.updateVersion"), Progress(1, 1, 45, 45, "1.0.1.0.0"));
  EXPECT_EQ(LatestData("qvr.retention.day.1"), Progress(1, 2, 45, 0, "1.0.1.0.0"));
  EXPECT_EQ(QVR::Analytic().Progress()->InstallVersion(), "1.0.0.0.0");
  EXPECT_EQ(JournalEvents("EngineServices"),
            (std::vector<std::string>{"qvr.session.firstPlay", "qvr.session.startApp", "qvr.session.count.1",
                                      "qvr.retention.day.0", "qvr.session.firstDuration",
                                      "qvr.session.updateVersion", "qvr.session.startApp", "qvr.session.count.2",
                                      "qvr.retention.day.1"}))
      << "both launches, in order";
}

TEST_F(AnalyticSessionTest, TheBigQueryFormatSendsOneSessionEventAndTheSessionProperties) {
  WriteVersion("1.0.0.0.0");
  WriteAnalytics(true, 1, {"engineAnalytic", "firebaseAnalytic"});
  QVR::Analytic().Init();
  StepFrames(20, 3.0);
  Pause();
  EXPECT_EQ(SentEvents(), std::vector<std::string>{"qvr.session"});
  // LatestData also returns an empty map for a missing event, but it then fails its own
  // expectation, so this line proves that the event was sent and carried nothing.
  EXPECT_EQ(LatestData("qvr.session"), EventData{}) << "no record keys in this format";
  std::vector<std::string> names;
  for (const auto& [name, value] : Sdk::MobileBackend::Analytics::UserProperties()) names.push_back(name);
  // A property set twice appears twice, so the list shows every write in order.
  // Qvr_InstallVersion, which the other format sends, is absent.
  EXPECT_EQ(names, (std::vector<std::string>{"Qvr_DeviceID", "Qvr_DaySinceInstall", "Qvr_SessionCount",
                                             "Qvr_TotalSessionDuration", "Qvr_DaySinceInstall",
                                             "Qvr_TotalSessionDuration", "Qvr_SessionCount"}));
}

TEST_F(AnalyticSessionTest, WithoutDefaultEventsNothingLeavesButTheRecordIsKept) {
  WriteVersion("1.0.0.0.0");
  WriteAnalytics(false, 0, {"engineAnalytic", "firebaseAnalytic"});
  QVR::Analytic().Init();
  StepFrames(10, 2.0);
  // Thirty minutes away starts session 2 even though no event announces it, because counting does
  // not depend on the default events being on.
  Away(1800000);
  StepFrame(1.0);
  Pause();
  EXPECT_TRUE(SentEvents().empty());
  EXPECT_TRUE(Sdk::MobileBackend::Analytics::UserProperties().empty());
  const auto* progress = QVR::Analytic().Progress();
  EXPECT_EQ(progress->SessionCount(), 2);
  // Ten frames of 2 s leave 18 s once the first is taken off, and the 1 s frame after the absence
  // makes 19. Only that last second belongs to session 2.
  EXPECT_EQ(progress->TotalSessionDuration(), 19) << "20 s less the first frame before the session began";
  EXPECT_EQ(progress->CurrentSessionDuration(), 1);
  EXPECT_EQ(progress->CurrentVersion(), "1.0.0.0.0");
}

}  // namespace
