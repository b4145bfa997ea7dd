// The core package samples on a live debug panel: each opens its "Example/" tab when it starts,
// the rows act on the live package, and the sample's own log lines come out as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Framework/Package/Connectivity/ConnectivityManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Error/ErrorManager.h"
#include "Framework/Package/Error/ErrorProgress.h"
#include "Framework/Package/Permission/DesktopPermissions.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Framework/Sample/Connectivity/ConnectivityExample.h"
#include "Framework/Sample/Database/DatabaseExample.h"
#include "Framework/Sample/Device/DeviceExample.h"
#include "Framework/Sample/Error/ErrorExample.h"
#include "Framework/Sample/Parser/ParserExample.h"
#include "Framework/Sample/Permission/PermissionExample.h"
#include "Framework/Sample/Scheduler/SchedulerExample.h"
#include "Framework/Sample/Time/TimeExample.h"
#include "Framework/Sample/UserData/UserDataExample.h"
#include "Framework/Sample/Utility/UtilityExample.h"
#include "tests/Framework/Sample/SamplePanel.h"

namespace {

namespace Sample = Halvex::Framework::Sample;
using Halvex::Framework::Core::QVR;
using Halvex::Framework::Permission::DesktopPermissions;
using Halvex::Framework::Permission::PermissionState;
using Testing::PanelRow;

// Sets up the device state the samples read and starts them in a scene. Tests then work the panel
// as a user would, by clicking, typing and sliding, and read the rows back.
class CoreSamplesDevelopmentTest : public Testing::SamplePanelFixture {
 protected:
  void SetUp() override {
    // The base fixture comes first, as the settings below build on what it sets up.
    SamplePanelFixture::SetUp();
    // The permission states are static and would otherwise carry over from one test to the next.
    DesktopPermissions::Reset();
    // The clock syncs on the device's own network time, with no server asked.
    Engine::DeviceBridge::SetNetworkTimeEnabled(true);
  }

  /// A scene object carrying the samples, started by one frame.
  template <class... Samples>
  Engine::GameObject& Host() {
    Engine::GameObject& host = Engine::GameObject::Create("Samples");
    (host.AddComponent<Samples>(), ...);
    // Components start with a frame, so the tabs are there only after this step.
    StepFrame();
    return host;
  }
};

// The samples are added in the order in which their rows are expected on the "Example" tab.
TEST_F(CoreSamplesDevelopmentTest, EachSampleLaysOutItsTabAndInitAddsTheRest) {
  Host<Sample::Time::TimeExample, Sample::Scheduler::SchedulerExample, Sample::Device::DeviceExample,
       Sample::Connectivity::ConnectivityExample, Sample::Permission::PermissionExample, Sample::Error::ErrorExample,
       Sample::UserData::UserDataExample, Sample::Parser::ParserExample, Sample::Utility::UtilityExample>();

  // Serves three times: as the rows after Init, as the first half of the list after a second Init,
  // and, without its first entry, as the second half.
  const std::vector<PanelRow> schedulerRows = {
      {"Init", 'B'},        {"Display Text", 'I'},   {"Input Text", 'F'},   {"Time Unit", 'D'},
      {"Time Value", 'F'},  {"Schedule", 'B'},       {"Timer State", 'I'},  {"Time Remaining", 'I'},
      {"Time Elapsed", 'I'}, {"Progress", 'I'},
  };
  // A case checks the rows as they stand at the start and, if it names a button, again after
  // pressing it. The cases share one panel, so their order counts: the timer tab is made by the
  // Init press of the case before it.
  struct Case {
    std::string tab;
    std::vector<PanelRow> atStart;
    const char* initButton;  // null: the tab has none that adds rows
    std::vector<PanelRow> afterInit;
  };
  const std::vector<Case> cases = {
      {"Example/Time", {{"Init", 'B'}}, "Init", {{"Init", 'B'}, {"Sync Status", 'I'}, {"Now", 'I'}, {"Timer", 'B'}}},
      {"Example/Time/Timer",
       {{"Timer State", 'I'},
        {"Time Unit", 'D'},
        {"Time Value", 'F'},
        {"Create Timer", 'B'},
        {"Start Timer", 'B'},
        {"Stop Timer", 'B'},
        {"Test Value", 'I'},
        {"Time Remaining", 'I'},
        {"Time Elapsed", 'I'},
        {"Progress", 'I'}},
       nullptr,
       {}},
      {"Example/Scheduler", {{"Init", 'B'}}, "Init", schedulerRows},
      {"Example/Device",
       {{"Init", 'B'}, {"Device ID", 'I'}, {"Country ID", 'I'}, {"Language ID", 'I'}, {"Is Network Time", 'I'}},
       nullptr,
       {}},
      {"Example/Connectivity", {{"Init", 'B'}, {"Connectivity Status", 'I'}}, nullptr, {}},
      {"Example/Permission",
       {{"Init", 'B'}, {"Permission State", 'I'}, {"Request Permission", 'B'}, {"Open Settings", 'B'}},
       nullptr,
       {}},
      {"Example/Error", {{"Init Error", 'B'}, {"Trigger Error", 'B'}}, nullptr, {}},
      {"Example/UserData", {{"Level ID", 'D'}, {"Unlock Level", 'B'}, {"is Unlocked", 'I'}}, nullptr, {}},
      {"Example/Parser", {{"Set Count", 'F'}, {"nlohmann/json", 'B'}, {"JsonUtility", 'B'}}, nullptr, {}},
      {"Example/Utility", {{"Visit Store", 'B'}}, nullptr, {}},
  };
  EXPECT_EQ(Rows("Example"),
            (std::vector<PanelRow>{{"Time", 'B'},
                                   {"Scheduler", 'B'},
                                   {"Device", 'B'},
                                   {"Connectivity", 'B'},
                                   {"Permission", 'B'},
                                   {"Error", 'B'},
                                   {"UserData", 'B'},
                                   {"Parser", 'B'},
                                   {"Utility", 'B'}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    if (c.tab == "Example/Time/Timer") {
      // The timer tab exists once the time sample's Init ran (its case came first).
      EXPECT_EQ(Rows(c.tab), c.atStart);
      continue;
    }
    // Read before the click, so rows that appear too early are noticed.
    EXPECT_EQ(Rows(c.tab), c.atStart);
    if (c.initButton == nullptr) continue;
    GoTo(c.tab);
    Click(c.tab, c.initButton);
    EXPECT_EQ(Rows(c.tab), c.afterInit);
  }

  // A second Init: the time sample keeps its rows, the scheduler sample adds another set.
  GoTo("Example/Time");
  Click("Example/Time", "Init");
  EXPECT_EQ(Rows("Example/Time").size(), 4u);
  GoTo("Example/Scheduler");
  Click("Example/Scheduler", "Init");
  std::vector<PanelRow> twice = schedulerRows;
  // Skips the first entry because the Init button itself is not added again: ten rows and nine
  // more make nineteen.
  twice.insert(twice.end(), schedulerRows.begin() + 1, schedulerRows.end());
  EXPECT_EQ(Rows("Example/Scheduler"), twice);
}

// Two kinds of timer are compared: the one made together with the rows, and those made by "Create
// Timer", whose end also flips the test value.
TEST_F(CoreSamplesDevelopmentTest, TimerRowsFollowTheTimerTheyMadeAndOnlyItsEndFlipsTheTestValue) {
  Host<Sample::Time::TimeExample>();
  const std::string tab = "Example/Time/Timer";
  GoTo("Example/Time");
  Click("Example/Time", "Init");
  EXPECT_EQ(Shown("Example/Time", "Sync Status"), "OnSync");
  EXPECT_EQ(Shown("Example/Time", "Now"), std::to_string(clock_.UtcMilliseconds())) << "synced on the device clock";

  GoTo(tab);
  // The first timer (10 s, made with the rows) runs without the elapsed handler.
  Click(tab, "Start Timer");
  // One second more than the timer's ten, so it has surely ended.
  StepSeconds(11.0);
  EXPECT_EQ(Shown(tab, "Timer State"), "Off");
  EXPECT_EQ(Shown(tab, "Test Value"), "False");
  EXPECT_EQ(Shown(tab, "Progress"), "1");

  // A step is a few presses followed by the state of every row. The steps build on one another: a
  // null or zero input leaves the timer and the rows from the step before as they are.
  struct Step {
    const char* what;
    int nextPresses;         // on "Time Unit"
    const char* valueText;   // typed into "Time Value", null keeps it
    const char* button;      // null presses nothing
    double seconds;          // then this much game time
    const char* unit;
    const char* value;
    const char* state;
    const char* remaining;
    const char* elapsed;
    const char* progress;
    const char* test;
  };
  // Trace of the first three steps: the 3 s timer shows 1 of 3 seconds after one second, a
  // progress of 0.33. Three seconds more take it past its end, where elapsed stays at 3, progress
  // stays at 1 and the test value turns True.
  const std::vector<Step> steps = {
      {"a new 3 s timer", 0, "3", "Create Timer", 0.0, "Second", "3", "Ready", "00:00:03", "00:00:00", "0", "False"},
      {"started, a second in", 0, nullptr, "Start Timer", 1.0, "Second", "3", "Ticking", "00:00:02", "00:00:01",
       "0.33", "False"},
      {"ended: the handler flips the test value", 0, nullptr, nullptr, 3.0, "Second", "3", "Off", "00:00:00",
       "00:00:03", "1", "True"},
      {"text that is no number is 0", 0, "ten", "Create Timer", 0.0, "Second", "0", "Ready", "00:00:00", "00:00:00",
       "0", "True"},
      {"a timer of no length ends at once", 0, nullptr, "Start Timer", 0.1, "Second", "0", "Off", "00:00:00",
       "00:00:00", "0", "False"},
      {"a day and a half", 3, "1.5", "Create Timer", 0.0, "Day", "1.5", "Ready", "1.12:00:00", "00:00:00", "0",
       "False"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    for (int i = 0; i < step.nextPresses; ++i) Click(tab, "Time Unit", "Next");
    if (step.valueText != nullptr) Type(tab, "Time Value", step.valueText);
    if (step.button != nullptr) Click(tab, step.button);
    if (step.seconds > 0) StepSeconds(step.seconds);
    // One more frame lets the rows take up what the presses changed, also in steps that pass no
    // time.
    StepFrame();
    EXPECT_EQ(ShownOption(tab, "Time Unit"), step.unit);
    // The field shows the value as it was understood, so after typing "ten" it must read "0".
    EXPECT_EQ(Control(tab, "Time Value").GetComponentInChildren<Engine::InputField>()->text(), step.value);
    EXPECT_EQ(Shown(tab, "Timer State"), step.state);
    EXPECT_EQ(Shown(tab, "Time Remaining"), step.remaining);
    EXPECT_EQ(Shown(tab, "Time Elapsed"), step.elapsed);
    EXPECT_EQ(Shown(tab, "Progress"), step.progress);
    EXPECT_EQ(Shown(tab, "Test Value"), step.test);
  }
  // One line for the 3 s timer and one for the timer of no length. The first timer had no handler
  // and the last was never started, so neither adds a line.
  EXPECT_EQ(SampleLines(), (std::vector<std::string>{"Timer Elapsed Event executed", "Timer Elapsed Event executed"}));
}

TEST_F(CoreSamplesDevelopmentTest, AFailedSyncIsRetriedASecondLater) {
  // Neither network time nor a network: the first sync fails without asking anyone.
  Engine::DeviceBridge::SetNetworkTimeEnabled(false);
  // Both ways to the time are shut before Init is pressed, so the first attempt has to fail.
  Engine::DeviceBridge::SetActiveNetwork({false, Engine::NetworkKind::None});
  Host<Sample::Time::TimeExample>();
  GoTo("Example/Time");
  Click("Example/Time", "Init");
  StepFrames(2);
  EXPECT_EQ(SampleLines(), (std::vector<std::string>{"Failed To Sync, Try to sync time again"}));
  EXPECT_EQ(Shown("Example/Time", "Sync Status"), "FailedToSync");

  // Switching network time back on does not sync by itself; the status changes only when the retry
  // comes.
  Engine::DeviceBridge::SetNetworkTimeEnabled(true);
  // The steps of 0.8 and 0.3 seconds lie on either side of the one-second wait.
  StepSeconds(0.8);
  EXPECT_EQ(Shown("Example/Time", "Sync Status"), "FailedToSync") << "not before the second is up";
  StepSeconds(0.3);
  EXPECT_EQ(Shown("Example/Time", "Sync Status"), "OnSync");
}

// The display text must stay as it is while the timer runs and change only when it ends.
TEST_F(CoreSamplesDevelopmentTest, ScheduleCopiesTheTextWhenItsTimerEnds) {
  Host<Sample::Scheduler::SchedulerExample>();
  const std::string tab = "Example/Scheduler";
  GoTo(tab);
  Click(tab, "Init");
  EXPECT_EQ(Shown(tab, "Display Text"), "This is Scheduler Example");
  EXPECT_EQ(Shown(tab, "Timer State"), "Ready") << "the rows show a timer before the first schedule";
  EXPECT_EQ(Shown(tab, "Time Remaining"), "00:00:10");

  Type(tab, "Input Text", "Halo");
  Type(tab, "Time Value", "2");
  Click(tab, "Schedule");
  // The rows count whole seconds: 1.1 seconds into a timer of two show one second left and a
  // progress of 0.5, not 0.55.
  StepSeconds(1.1);
  EXPECT_EQ(Shown(tab, "Timer State"), "Ticking");
  EXPECT_EQ(Shown(tab, "Time Remaining"), "00:00:01");
  EXPECT_EQ(Shown(tab, "Progress"), "0.5");
  EXPECT_EQ(Shown(tab, "Display Text"), "This is Scheduler Example");
  // Brings the total to 2.2 seconds, past the end of the timer.
  StepSeconds(1.1);
  EXPECT_EQ(Shown(tab, "Display Text"), "Halo");
  EXPECT_EQ(Shown(tab, "Timer State"), "Off");
  EXPECT_EQ(SampleLines(), (std::vector<std::string>{"Display Text successfully changed"}));
}

// The timer outlives the sample that started it, so its end must not reach into the destroyed
// component.
TEST_F(CoreSamplesDevelopmentTest, AScheduleThatEndsAfterTheSampleIsGoneCallsNothing) {
  Engine::GameObject& host = Host<Sample::Scheduler::SchedulerExample>();
  const std::string tab = "Example/Scheduler";
  GoTo(tab);
  Click(tab, "Init");
  Type(tab, "Time Value", "1");
  Click(tab, "Schedule");
  // Destroyed while the one-second timer is still running; the two seconds after it carry the
  // timer past its end.
  Engine::Object::Destroy(host);
  StepSeconds(2.0);
  // A handler that still ran would have logged that the display text changed.
  EXPECT_TRUE(SampleLines().empty());
}

TEST_F(CoreSamplesDevelopmentTest, DeviceConnectivityPermissionAndUtilityRowsReadTheirServices) {
  // Language first, then country: the rows below expect "id" as the language and "ID" as the
  // country.
  Engine::DeviceBridge::SetLocale({"id", "ID"});
  DesktopPermissions::SetState("android.permission.READ_EXTERNAL_STORAGE", PermissionState::DENIED);
  Host<Sample::Device::DeviceExample, Sample::Connectivity::ConnectivityExample, Sample::Permission::PermissionExample,
       Sample::Utility::UtilityExample>();

  GoTo("Example/Device");
  EXPECT_EQ(Shown("Example/Device", "Device ID"), "") << "nothing before Init";
  EXPECT_EQ(Shown("Example/Device", "Is Network Time"), "False");
  Click("Example/Device", "Init");
  EXPECT_EQ(Shown("Example/Device", "Device ID"), Engine::DeviceBridge::DeviceId());
  EXPECT_FALSE(Shown("Example/Device", "Device ID").empty());
  EXPECT_EQ(Shown("Example/Device", "Country ID"), "ID");
  EXPECT_EQ(Shown("Example/Device", "Language ID"), "id");
  EXPECT_EQ(Shown("Example/Device", "Is Network Time"), "True");

  const std::string connectivity = "Example/Connectivity";
  GoTo(connectivity);
  EXPECT_EQ(Shown(connectivity, "Connectivity Status"), "NotInitialized");
  // The network is taken away before Init, so the first state the sample reads is the missing
  // connection.
  Engine::DeviceBridge::SetActiveNetwork({false, Engine::NetworkKind::None});
  Click(connectivity, "Init");
  // Pressed twice on purpose: each press adds another listener, and the change to Connected is
  // then logged once for each.
  Click(connectivity, "Init");
  EXPECT_EQ(Shown(connectivity, "Connectivity Status"), "NotConnected");
  // Only lines logged from the change onwards should count.
  log_.Clear();
  Engine::DeviceBridge::SetActiveNetwork({true, Engine::NetworkKind::Wifi});
  // Changing the device's network is followed by an explicit refresh, so the test does not depend
  // on when the service next looks.
  QVR::Connectivity().RefreshConnectivityState();
  StepFrame();
  EXPECT_EQ(Shown(connectivity, "Connectivity Status"), "Connected");
  EXPECT_EQ(SampleLines(), (std::vector<std::string>{"State Changed : Connected", "State Changed : Connected"}))
      << "one line per Init press";

  const std::string permission = "Example/Permission";
  GoTo(permission);
  Click(permission, "Init");
  EXPECT_EQ(Shown(permission, "Permission State"), "DENIED");
  struct Answer {
    PermissionState state;
    const char* line;
  };
  const std::vector<Answer> answers = {
      {PermissionState::GRANTED, "QVR => RuntimePermission <android.permission.WRITE_EXTERNAL_STORAGE> Granted"},
      {PermissionState::SHOULDASK,
       "QVR => RuntimePermission <android.permission.WRITE_EXTERNAL_STORAGE> Should be asked again"},
      {PermissionState::DENIED, "QVR => RuntimePermission <android.permission.WRITE_EXTERNAL_STORAGE> Denied"},
  };
  for (const Answer& answer : answers) {
    log_.Clear();
    // Sets the answer before the click, because the request is answered from this state.
    DesktopPermissions::SetState("android.permission.READ_EXTERNAL_STORAGE", answer.state);
    Click(permission, "Request Permission");
    // Comparing the whole list shows that each press brings exactly one answer.
    EXPECT_EQ(SampleLines(), (std::vector<std::string>{answer.line}));
    EXPECT_EQ(DesktopPermissions::Requests().back(), "android.permission.READ_EXTERNAL_STORAGE");
  }
  Click(permission, "Open Settings");
  EXPECT_EQ(DesktopPermissions::SettingsOpenCount(), 1);

  GoTo("Example/Utility");
  Click("Example/Utility", "Visit Store");
  ASSERT_FALSE(Engine::Application::OpenedURLs().empty());
  EXPECT_EQ(Engine::Application::OpenedURLs().back(),
            "https://play.google.com/store/apps/details?id=com.halvex.vadozu.pyrel");
}

// The error is thrown inside a button press. The panel's dispatch has to catch and log it, whether
// or not the error service is running.
TEST_F(CoreSamplesDevelopmentTest, TriggerErrorIsReportedByTheDispatchAndCountedOnceTheServiceRuns) {
  Host<Sample::Error::ErrorExample>();
  const std::string tab = "Example/Error";
  GoTo(tab);
  Click(tab, "Trigger Error");
  const auto beforeInit = log_.OfType(Engine::LogType::Exception);
  ASSERT_EQ(beforeInit.size(), 1u) << "the press fails, the program goes on";
  EXPECT_NE(beforeInit[0].message.find("Null reference raised from the error sample"), std::string::npos);
  EXPECT_FALSE(beforeInit[0].stackTrace.empty());

  Click(tab, "Init Error");
  Click(tab, "Trigger Error");
  // The log was not cleared, so this counts both presses: one before Init and one after.
  EXPECT_EQ(log_.OfType(Engine::LogType::Exception).size(), 2u);
  // An ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(QVR::Error().Progress(), nullptr);
  EXPECT_EQ(QVR::Error().Progress()->ErrorCount(), 1) << "only the error after Init is the service's";
}

// Two documents lie side by side in the preferences, the game's save and the sample's. The sample
// may change only the one under its own key.
TEST_F(CoreSamplesDevelopmentTest, UnlockedLevelsAreSavedUnderTheSampleKeyAndTheGameSaveIsLeftAlone) {
  const std::string gameSave = R"({"money":1250,"rank":{"level":3}})";
  Engine::PlayerPrefs::SetString("_UserData_", gameSave);
  // Level index 4, shown as "E", is unlocked beforehand, so the test can tell loaded state from
  // state made by presses.
  Engine::PlayerPrefs::SetString(std::string(Sample::UserData::UserDataExample::KEYWORD),
                                 R"({"level":{"unlock":{"4":true}}})");
  Engine::GameObject& host = Host<Sample::UserData::UserDataExample>();
  auto& sample = *host.GetComponent<Sample::UserData::UserDataExample>();
  const std::string tab = "Example/UserData";
  GoTo(tab);

  struct Step {
    int nextPresses;
    bool unlock;
    const char* level;
    const char* unlocked;
  };
  // The presses lead through A, C, E and back to A, where one press from E wraps round. A and C
  // are locked until unlocked here, while E is open from the stored document.
  const std::vector<Step> steps = {
      {0, false, "A", "False"}, {0, true, "A", "True"}, {2, false, "C", "False"},
      {2, false, "E", "True"},  {1, false, "A", "True"}, {2, true, "C", "True"},
  };
  for (const Step& step : steps) {
    for (int i = 0; i < step.nextPresses; ++i) Click(tab, "Level ID", "Next");
    if (step.unlock) Click(tab, "Unlock Level");
    SCOPED_TRACE(step.level);
    EXPECT_EQ(ShownOption(tab, "Level ID"), step.level);
    EXPECT_EQ(Shown(tab, "is Unlocked"), step.unlocked);
  }
  // Holds the loaded index 4 beside the newly unlocked 0 and 2. The "user" part was not in the
  // stored text and is written with its starting value.
  const std::string saved = R"({"level":{"unlock":{"0":true,"2":true,"4":true}},"user":{"experience":0}})";
  EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string(Sample::UserData::UserDataExample::KEYWORD)), saved);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("_UserData_"), gameSave);

  log_.Clear();
  // Called directly, as the tab has no button for it.
  sample.LogData();
  EXPECT_EQ(SampleLines(), (std::vector<std::string>{"Current Data : " + saved}));

  Engine::Object::Destroy(host);
  StepFrame();
  // Save reports false because there is no document left to write.
  EXPECT_FALSE(QVR::UserData().Save(false)) << "the store let go of the sample's document with the sample";
}

// The count is taken from the text field, and a text that cannot be read leaves the last good
// count in force for both runs.
TEST_F(CoreSamplesDevelopmentTest, ParserBenchmarksNameTheirSerialiserAndKeepABadCount) {
  Host<Sample::Parser::ParserExample>();
  const std::string tab = "Example/Parser";
  GoTo(tab);
  auto& count = *Control(tab, "Set Count").GetComponentInChildren<Engine::InputField>();
  EXPECT_EQ(count.text(), "100000");
  Type(tab, "Set Count", "250");
  // An empty text must be rejected with one error in the log, and the field goes back to 250.
  Type(tab, "Set Count", "");
  EXPECT_EQ(count.text(), "250") << "an empty text is no number";
  EXPECT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u);
  Click(tab, "nlohmann/json");
  Click(tab, "JsonUtility");
  // The stepped device clock stands still within a frame, so the runs take no time.
  EXPECT_EQ(SampleLines(), (std::vector<std::string>{"Run nlohmann/json for 250 process. Took 0 seconds",
                                                     "Run JsonUtility for 250 process. Took 0 seconds"}));
}

// Runs the sample twice over the same data folder: the first run edits and saves a record, the
// second must read it back.
TEST_F(CoreSamplesDevelopmentTest, TableRowsEditTheChosenRecordAndSavedEditsOutliveTheSample) {
  Engine::GameObject& first = Host<Sample::Database::DatabaseExample>();
  const std::string chars = "Example/Database/CharData";
  const std::string player = "Example/Database/PlayerData";
  EXPECT_EQ(Rows("Example/Database"), (std::vector<PanelRow>{{"CharData", 'B'}, {"PlayerData", 'B'}}));
  EXPECT_EQ(Rows(chars), (std::vector<PanelRow>{{"Choose Data", 'D'},
                                                {"ID", 'I'},
                                                {"ATK", 'S'},
                                                {"DEF", 'S'},
                                                {"SPD", 'S'},
                                                {"Growth", 'S'},
                                                {"Save Char Data", 'B'}}));
  EXPECT_EQ(Rows(player), (std::vector<PanelRow>{
                              {"Name", 'I'}, {"Age", 'I'}, {"Skill", 'I'}, {"Alias", 'I'}, {"Save Player Data", 'B'}}));

  GoTo(player);
  EXPECT_EQ(Shown(player, "Name"), "Budi");
  EXPECT_EQ(Shown(player, "Age"), "24");
  // Lists are shown in a single row, joined by a comma and a space.
  EXPECT_EQ(Shown(player, "Skill"), "3, 7, 12");
  EXPECT_EQ(Shown(player, "Alias"), "Bud, Si Cepat");

  GoTo(chars);
  struct Record {
    const char* name;
    const char* id;
    const char* atk;
    const char* def;
    const char* spd;
    const char* growth;
  };
  const std::vector<Record> records = {
      {"Ksatria", "1", "[ATK] : 42", "[DEF] : 35", "[SPD] : 20", "[Growth] : 1.2"},
      {"Pemanah", "2", "[ATK] : 38", "[DEF] : 18", "[SPD] : 47", "[Growth] : 1.5"},
      {"Penyihir", "3", "[ATK] : 55", "[DEF] : 12", "[SPD] : 30", "[Growth] : 1.8"},
  };
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Record& record = records[i];
    SCOPED_TRACE(record.name);
    // The first record is chosen from the start, so the press is needed only from the second on.
    if (i > 0) Click(chars, "Choose Data", "Next");
    EXPECT_EQ(ShownOption(chars, "Choose Data"), record.name);
    EXPECT_EQ(Shown(chars, "ID"), record.id);
    EXPECT_EQ(Caption(chars, "ATK"), record.atk);
    EXPECT_EQ(Caption(chars, "DEF"), record.def);
    EXPECT_EQ(Caption(chars, "SPD"), record.spd);
    EXPECT_EQ(Caption(chars, "Growth"), record.growth);
  }
  // The slider takes a fraction of its range: 0.127 stands for 12.7, and the whole-number field
  // drops the rest. The loop above ended on the third record, so that is the one edited.
  Slide(chars, "ATK", 0.127f);
  EXPECT_EQ(Caption(chars, "ATK"), "[ATK] : 12") << "12.7 is stored as 12";
  Click(chars, "Save Char Data");
  const std::string saved = Engine::DataFolder::Path() + "/Database/CharData.json";
  std::ifstream in(saved);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  // The whole table is written and not just the edited record. Only the third "atk" differs, 12
  // where the table had 55.
  EXPECT_EQ(text,
            R"([{"id":1,"name":"Ksatria","atk":42,"def":35,"spd":20,"growth":1.2},)"
            R"({"id":2,"name":"Pemanah","atk":38,"def":18,"spd":47,"growth":1.5},)"
            R"({"id":3,"name":"Penyihir","atk":12,"def":12,"spd":30,"growth":1.8}])");

  // The first sample has to be gone before the second starts, or both would lay out the same tabs.
  Engine::Object::Destroy(first);
  StepFrame();
  Host<Sample::Database::DatabaseExample>();
  GoTo(chars);
  // The new sample begins at the first record again, so two presses lead back to the edited one.
  Click(chars, "Choose Data", "Next");
  Click(chars, "Choose Data", "Next");
  EXPECT_EQ(Caption(chars, "ATK"), "[ATK] : 12") << "the persistent copy wins over the shipped table";
}

// A copy of the table in the data folder is read in place of the shipped one, so writing a bad
// copy is enough to reach each of the error paths.
TEST_F(CoreSamplesDevelopmentTest, UnreadableOrEmptySampleTablesAreReportedAndOpenNoTab) {
  const std::filesystem::path folder = Engine::DataFolder::Path() + "/Database";
  // The file stream below creates the file but not the folders above it.
  std::filesystem::create_directories(folder);
  const std::string unreadable = "DatabaseExample: the sample tables cannot be read: ";
  const std::string packageError = "Database: table \"CharData\" from ";
  struct Case {
    // Names the case in the trace when an expectation fails.
    const char* what;
    const char* text;
    std::vector<std::string> errorStarts;  // the package's own report first, then the sample's
  };
  // The first two fail while being read: the package reports the error, and the sample repeats it
  // after its own opening words. An empty array reads without error, so only the sample complains.
  const std::vector<Case> cases = {
      {"a broken copy", "[{\"id\":1,", {packageError, unreadable + packageError}},
      {"a record of the wrong shape", R"([{"id":"one"}])", {packageError, unreadable + packageError}},
      {"no record", "[]", {"DatabaseExample: the table \"CharData\" holds no record"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The temporary stream replaces the text of the previous case and is closed at the end of this
    // statement, so the file is complete before the sample reads it.
    std::ofstream(folder / "CharData.json") << c.text;
    log_.Clear();
    Engine::GameObject& host = Host<Sample::Database::DatabaseExample>();
    const auto errors = log_.OfType(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), c.errorStarts.size());
    for (std::size_t i = 0; i < errors.size(); ++i) {
      // Only the start is compared, because the path and the parser's own words that may follow
      // are not fixed here.
      EXPECT_TRUE(errors[i].message.starts_with(c.errorStarts[i])) << errors[i].message;
    }
    EXPECT_TRUE(Rows("Example/Database/CharData").empty());
    // Each case needs a sample that starts anew and reads the file again, so the old one is
    // removed first.
    Engine::Object::Destroy(host);
    StepFrame();
  }
}

}  // namespace
