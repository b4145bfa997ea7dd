// The debug pages of the time, device, permission and user-data packages in the Development
// build mode: each package's Init lays out its tabs, and the rows act on the live package.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Device/DeviceBridge.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Device/DeviceDebug.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Framework/Package/Permission/DesktopPermissions.h"
#include "Framework/Package/Permission/PermissionDebug.h"
#include "Framework/Package/Permission/PermissionManager.h"
#include "Framework/Package/Time/Config/TimeConfig.h"
#include "Framework/Package/Time/TimeDebug.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Framework/Package/UserData/UserDataDebug.h"
#include "Framework/Package/UserData/UserDataManager.h"
#include "Framework/Package/UserData/UserProgressData.h"
#include "support/TempFolder.h"
#include "tests/Framework/Package/Debug/DebugRows.h"
#include "tests/Engine/Device/DeviceFixture.h"

namespace {

using namespace Halvex::Framework::Debug;
using Halvex::Framework::Core::QVR;
using Halvex::Framework::Device::DeviceDebug;
using Halvex::Framework::Permission::DesktopPermissions;
using Halvex::Framework::Permission::PermissionDebug;
using Halvex::Framework::Permission::PermissionState;
using Halvex::Framework::Time::TimeDebug;
using Halvex::Framework::UserData::UserDataDebug;

using Testing::Kind;
using Testing::Row;

// Builds on the device fixture, whose simulated device and clock the tests set up before calling a
// package's Init. Rows are then found by tab and caption and used through their bindings, as the
// debug page itself would use them.
class CorePagesDevelopmentTest : public Testing::DeviceFixture {
 protected:
  // Settings are looked up in a private temporary folder, so a test that needs a settings file has
  // to write it before the package is initialised.
  CorePagesDevelopmentTest() { Engine::Resources::SetRoots({settings_.Path()}); }

  // Writes the time settings with cheating turned off. The address is pasted into the JSON without
  // escaping, so it must not contain quotes or backslashes.
  void WriteTimeConfig(const std::string& uri) {
    const std::filesystem::path file = settings_.File("Time/TimeConfig.json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"uri":")" << uri << R"(","AllowCheat":false,"requestTimeout":10})";
  }

  static std::vector<Row> Layout(const std::string& tab) { return Testing::DebugLayout(tab); }
  // The caller names the binding type it expects for the row, such as a dropdown or an input, and
  // gets the getters and setters that go with it.
  template <class B>
  static B Binding(const std::string& tab, const std::string& caption) {
    return Testing::DebugBinding<B>(tab, caption);
  }
  static void Press(const std::string& tab, const std::string& caption) { Testing::DebugPress(tab, caption); }
  // Calls the getter on the spot, so repeated calls follow the live package instead of repeating
  // an earlier text.
  static std::string Inspect(const std::string& tab, const std::string& caption) {
    return Testing::DebugBinding<DebugInspectorBinding>(tab, caption).valueGetter();
  }

  Testing::TempFolder settings_{"core-pages"};
};

TEST_F(CorePagesDevelopmentTest, TimePageShowsTheClockRecordAndMovesItWithCheatTime) {
  // The last run saved 2020-09-13 12:26:40 with a minute of cheat time. This device neither takes
  // its clock from the network nor is connected, so the first sync fails without asking anyone.
  Engine::PlayerPrefs::SetString("_Time_Cache_", R"({"_bufferTime":60000,"_serverTime":1600000000000})");
  Engine::DeviceBridge::SetNetworkTimeEnabled(false);
  Engine::DeviceBridge::SetActiveNetwork({false, Engine::NetworkKind::None});
  WriteTimeConfig("http://127.0.0.1:9/time");
  // The saved clock record, the network state and the settings file are all in place before Init,
  // because it starts from the cached record and begins the first sync.
  QVR::Time().Init();

  // Nothing here initialises the debug manager directly, so the time package's Init must have done
  // it.
  EXPECT_TRUE(QVR::Debug().IsInitialized());
  EXPECT_EQ(Layout(TimeDebug::STATE_TAB), (std::vector<Row>{
                                              {"Allow Cheat", Kind::Toggle},
                                              {"Sync State", Kind::Inspector},
                                              {"Sync Time", Kind::Button},
                                              {"Now", Kind::Inspector},
                                              {"Offset Time", Kind::Inspector},
                                              {"Buffer Time", Kind::Inspector},
                                              {"Current Server", Kind::Inspector},
                                              {"Current Device", Kind::Inspector},
                                              {"Benchmark Server", Kind::Inspector},
                                              {"Benchmark Device", Kind::Inspector},
                                          }));
  EXPECT_EQ(Layout(TimeDebug::CHEAT_TAB), (std::vector<Row>{
                                              {"Time Unit", Kind::Dropdown},
                                              {"Time Value", Kind::Input},
                                              {"Add Cheat Time", Kind::Button},
                                              {"Reset Cheat Time", Kind::Button},
                                          }));
  const auto unit = Binding<DebugDropdownBinding>(TimeDebug::CHEAT_TAB, "Time Unit");
  const auto value = Binding<DebugInputBinding>(TimeDebug::CHEAT_TAB, "Time Value");
  EXPECT_EQ(unit.options, (std::vector<std::string>{"Second", "Minute", "Hour", "Day"}));
  // The starting choice is index 0, "Second", with a value of 10. Both bindings are kept and used
  // again in the steps below.
  EXPECT_EQ(unit.valueGetter(), 0);
  EXPECT_EQ(value.valueGetter(), "10");
  EXPECT_EQ(value.inputType, DebugInputType::DecimalNumber);

  // Before: the cached clock. After: synced on the device clock (2026-01-01 00:00:00 UTC), which
  // the user then set an hour forward.
  struct Reading {
    const char* caption;
    const char* beforeSync;
    const char* afterSync;
  };
  // Now is the current server time plus the buffer: 12:26:40 plus 60000 ms gives 12:27:40. After
  // the sync, the server time is its benchmark plus the device time elapsed since: 00:00:00 plus
  // one hour gives 01:00:00, and the buffered minute makes Now 01:01:00. Values not set before the
  // sync show the epoch, 1970.
  const std::vector<Reading> readings = {
      {"Sync State", "FetchingServerTime", "OnSync"},
      {"Now", "13/09/2020 12:27:40", "01/01/2026 01:01:00"},
      {"Offset Time", "0", "0"},
      {"Buffer Time", "60000", "60000"},
      {"Current Server", "13/09/2020 12:26:40", "01/01/2026 01:00:00"},
      {"Current Device", "01/01/1970 00:00:00", "01/01/2026 01:00:00"},
      {"Benchmark Server", "01/01/1970 00:00:00", "01/01/2026 00:00:00"},
      {"Benchmark Device", "01/01/1970 00:00:00", "01/01/2026 00:00:00"},
  };
  for (const Reading& reading : readings) {
    EXPECT_EQ(Inspect(TimeDebug::STATE_TAB, reading.caption), reading.beforeSync) << reading.caption;
  }
  // The failure is not visible straight after Init, where the state still reads
  // FetchingServerTime; it arrives once frames have been stepped.
  StepFrames(2, 0.0);
  EXPECT_EQ(Inspect(TimeDebug::STATE_TAB, "Sync State"), "FailedToSync");
  // With network time enabled, the device clock is accepted as the server clock, so the same sync
  // can now succeed while still offline.
  Engine::DeviceBridge::SetNetworkTimeEnabled(true);
  Press(TimeDebug::STATE_TAB, "Sync Time");
  // The shift comes after the press on purpose. The benchmarks stay at 00:00:00, the moment of the
  // sync, while the current times move on to 01:00:00. Shifting first would leave no difference
  // between the two.
  clock_.ShiftUtc(3600000);
  StepFrame(0.0);
  for (const Reading& reading : readings) {
    EXPECT_EQ(Inspect(TimeDebug::STATE_TAB, reading.caption), reading.afterSync) << reading.caption;
  }

  // One use of the cheat tab and what the page must show afterwards. The steps build on each
  // other: unit, value and buffer carry over from one to the next.
  struct CheatStep {
    const char* what;
    int unitIndex;          // -1 leaves the unit as it is
    const char* valueText;  // null leaves the value as it is
    const char* button;
    int shownUnit;
    const char* shownValue;
    const char* now;
    std::string buffer;
  };
  // One step stores a pointer to this text, so the string must outlive the table.
  const std::string saturated = std::to_string(std::numeric_limits<std::int64_t>::max());
  // Two days add 172800000 ms to the 60000 already buffered, giving 172860000. After the reset,
  // 1.5 hours give 5400000 and one more hour makes 9000000. In the last step 1e12 days are 8.64e19
  // ms, more than a signed 64-bit integer can hold, so the buffer stops at the maximum instead of
  // wrapping, and Now stops there too.
  const std::vector<CheatStep> steps = {
      {"two days", 3, "2", "Add Cheat Time", 3, "2", "03/01/2026 01:01:00", "172860000"},
      {"a text that is no number adds nothing", -1, "two", "Add Cheat Time", 3, "0", "03/01/2026 01:01:00",
       "172860000"},
      {"reset to server time", -1, nullptr, "Reset Cheat Time", 3, "0", "01/01/2026 01:00:00", "0"},
      {"an hour and a half, spaces around", 2, " 1.5 ", "Add Cheat Time", 2, "1.5", "01/01/2026 02:30:00",
       "5400000"},
      {"an index past the options keeps the unit", 9, "+1", "Add Cheat Time", 2, "1", "01/01/2026 03:30:00",
       "9000000"},
      {"past year 9999 the time shows as milliseconds", 3, "1e12", "Add Cheat Time", 3, "1e+12",
       saturated.c_str(), saturated},
  };
  for (const CheatStep& step : steps) {
    SCOPED_TRACE(step.what);
    // The unit and value are set before the button is pressed, since pressing it applies whatever
    // the two rows hold at that moment.
    if (step.unitIndex >= 0) unit.valueSetter(step.unitIndex);
    if (step.valueText != nullptr) value.valueSetter(step.valueText);
    Press(TimeDebug::CHEAT_TAB, step.button);
    EXPECT_EQ(unit.valueGetter(), step.shownUnit);
    // The field shows the parsed number, not the typed text: " 1.5 " becomes "1.5", "+1" becomes
    // "1", and "two" becomes "0".
    EXPECT_EQ(value.valueGetter(), step.shownValue);
    EXPECT_EQ(Inspect(TimeDebug::STATE_TAB, "Now"), step.now);
    EXPECT_EQ(Inspect(TimeDebug::STATE_TAB, "Buffer Time"), step.buffer);
  }

  const auto allowCheat = Binding<DebugToggleBinding>(TimeDebug::STATE_TAB, "Allow Cheat");
  // The setting has been off through all the steps above, so the buttons of this page move the
  // clock without it.
  EXPECT_FALSE(allowCheat.valueGetter());
  allowCheat.valueSetter(true);
  EXPECT_TRUE(allowCheat.valueGetter());
  // Asserted first because the next line dereferences the pointer, and Instance can return null
  // when no settings file is found.
  ASSERT_NE(Halvex::Framework::Time::Config::TimeConfig::Instance(), nullptr);
  EXPECT_TRUE(Halvex::Framework::Time::Config::TimeConfig::Instance()->AllowCheat) << "the settings asset itself";
}

TEST_F(CorePagesDevelopmentTest, DevicePageReadsTheIdsAndDrivesTheUtilities) {
  // Language first, country second. The two codes differ, so rows that mixed them up would fail
  // below.
  Engine::DeviceBridge::SetLocale({"en", "ID"});
  QVR::Device().Init();

  EXPECT_TRUE(QVR::Debug().IsInitialized());
  EXPECT_EQ(Layout(DeviceDebug::kIdentifierTab), (std::vector<Row>{
                                                     {"Device ID", Kind::Inspector},
                                                     {"Country ID", Kind::Inspector},
                                                     {"Language ID", Kind::Inspector},
                                                 }));
  EXPECT_EQ(Layout(DeviceDebug::kUtilityTab), (std::vector<Row>{
                                                  {"Send Email", Kind::Button},
                                                  {"Show Toast", Kind::Button},
                                                  {"Source Text", Kind::Input},
                                                  {"Copy To Clipboard", Kind::Button},
                                                  {"Paste From Clipboard", Kind::Button},
                                              }));
  // Checked on its own because two empty strings would also satisfy the comparison on the next
  // line.
  EXPECT_FALSE(Engine::DeviceBridge::DeviceId().empty());
  EXPECT_EQ(Inspect(DeviceDebug::kIdentifierTab, "Device ID"), Engine::DeviceBridge::DeviceId());
  EXPECT_EQ(Inspect(DeviceDebug::kIdentifierTab, "Country ID"), "ID");
  EXPECT_EQ(Inspect(DeviceDebug::kIdentifierTab, "Language ID"), "en");

  Press(DeviceDebug::kUtilityTab, "Send Email");
  Press(DeviceDebug::kUtilityTab, "Show Toast");
  // The simulated device records calls instead of opening a mail program or showing a toast, so
  // the buttons are judged by what was recorded. The sizes are asserted before an entry is
  // indexed.
  const Engine::DeviceCallRecord& calls = Engine::DeviceBridge::Calls();
  ASSERT_EQ(calls.mails.size(), 1u);
  EXPECT_EQ(calls.mails[0].intent.address, DeviceDebug::kSampleMailAddress);
  EXPECT_EQ(calls.mails[0].intent.subject, "Mail Subject");
  EXPECT_EQ(calls.mails[0].intent.body, "Email Body");
  ASSERT_EQ(calls.toasts.size(), 1u);
  EXPECT_EQ(calls.toasts[0].text, "toast text");

  const auto source = Binding<DebugInputBinding>(DeviceDebug::kUtilityTab, "Source Text");
  // One press of a clipboard button. The text and the clipboard carry over between steps, so the
  // second copy has to replace what the first one left.
  struct ClipboardStep {
    const char* what;
    const char* typed;          // null leaves the text as it is
    const char* otherAppCopy;   // null leaves the clipboard as it is
    const char* button;
    const char* shownText;
    const char* clipboard;
  };
  const std::vector<ClipboardStep> steps = {
      {"the starting text", nullptr, nullptr, "Copy To Clipboard", "StringToCopy", "StringToCopy"},
      {"an edited text", "8f14e45f", nullptr, "Copy To Clipboard", "8f14e45f", "8f14e45f"},
      {"pasting replaces the text", nullptr, "from another app", "Paste From Clipboard", "from another app",
       "from another app"},
  };
  for (const ClipboardStep& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.typed != nullptr) source.valueSetter(step.typed);
    // Stands for a copy made outside the application. It comes before the press, so the paste has
    // to read the clipboard at that moment.
    if (step.otherAppCopy != nullptr) Engine::DeviceBridge::SetClipboardText(step.otherAppCopy);
    Press(DeviceDebug::kUtilityTab, step.button);
    // Both sides are checked after either button: copying must leave the source text alone, and
    // pasting must leave the clipboard alone.
    EXPECT_EQ(source.valueGetter(), step.shownText);
    EXPECT_EQ(Engine::DeviceBridge::ClipboardText(), step.clipboard);
  }
}

TEST_F(CorePagesDevelopmentTest, PermissionPageActsOnTheChosenPermission) {
  // The simulated permissions are static state, so the reset removes what an earlier test set or
  // requested. WRITE_EXTERNAL_STORAGE gets no state here and is expected to read as GRANTED.
  DesktopPermissions::Reset();
  DesktopPermissions::SetState("android.permission.READ_EXTERNAL_STORAGE", PermissionState::SHOULDASK);
  DesktopPermissions::SetState("android.permission.READ_PHONE_STATE", PermissionState::DENIED);
  QVR::Permission().Init();

  EXPECT_TRUE(QVR::Debug().IsInitialized());
  // Kept in a variable because it is compared again at the end, after a second initialisation.
  const std::vector<Row> layout = {
      {"Init", Kind::Button},
      {"Permission Type", Kind::Dropdown},
      {"Permission State", Kind::Inspector},
      {"Request Permission", Kind::Button},
      {"Open Settings", Kind::Button},
  };
  EXPECT_EQ(Layout(PermissionDebug::kTab), layout);
  const auto type = Binding<DebugDropdownBinding>(PermissionDebug::kTab, "Permission Type");
  EXPECT_EQ(type.options,
            (std::vector<std::string>{"WRITE_EXTERNAL_STORAGE", "READ_EXTERNAL_STORAGE", "READ_PHONE_STATE"}));

  struct Choice {
    int index;  // -1 keeps the starting choice
    int shownIndex;
    const char* state;
    const char* requested;
  };
  // The three states differ, so a row that read the wrong permission would be noticed. Index 3 is
  // one past the last option, 2, so the choice made before it, 1, stays in effect.
  const std::vector<Choice> choices = {
      {-1, 0, "GRANTED", "android.permission.WRITE_EXTERNAL_STORAGE"},
      {2, 2, "DENIED", "android.permission.READ_PHONE_STATE"},
      {1, 1, "SHOULDASK", "android.permission.READ_EXTERNAL_STORAGE"},
      {3, 1, "SHOULDASK", "android.permission.READ_EXTERNAL_STORAGE"},  // past the options: kept
  };
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.index);
    if (choice.index >= 0) type.valueSetter(choice.index);
    EXPECT_EQ(type.valueGetter(), choice.shownIndex);
    EXPECT_EQ(Inspect(PermissionDebug::kTab, "Permission State"), choice.state);
    Press(PermissionDebug::kTab, "Request Permission");
    // Calling back() on an empty list is undefined, so the test stops here if the press recorded
    // no request.
    ASSERT_FALSE(DesktopPermissions::Requests().empty());
    EXPECT_EQ(DesktopPermissions::Requests().back(), choice.requested);
  }
  // One request per press, four in total; the repeated request for the same permission is not
  // merged with the one before.
  EXPECT_EQ(DesktopPermissions::Requests().size(), choices.size());

  Press(PermissionDebug::kTab, "Open Settings");
  EXPECT_EQ(DesktopPermissions::SettingsOpenCount(), 1);
  Press(PermissionDebug::kTab, "Init");
  EXPECT_EQ(Layout(PermissionDebug::kTab), layout) << "the service was already initialised; nothing is added";
}

// A user-data record with a single saved field. It passes itself as the template argument, so the
// base class can reach its Reflect method.
class SavedProgress : public Halvex::Framework::UserData::UserProgress<SavedProgress> {
 public:
  int money = 0;
  template <class V>
  void Reflect(V& v) {
    v("money", money);
  }
};

TEST_F(CorePagesDevelopmentTest, UserDataPageResetsTheWholeStoreAndQuits) {
  SavedProgress progress;
  // A value other than the default, so that there is real progress in the store to be reset.
  progress.money = 500;
  QVR::UserData().Init(&progress);
  ASSERT_TRUE(QVR::UserData().Save(false));
  // A second Init under another key, made to show further down that the page does not gain a
  // second button.
  QVR::UserData().Init(&progress, "_OtherUserData_");
  // The next two entries do not belong to the user-data package. They show that the reset clears
  // the whole store, not just the record this package saved.
  Engine::PlayerPrefs::SetString("_Time_Cache_", R"({"_bufferTime":0,"_serverTime":1600000000000})");
  Engine::PlayerPrefs::SetFloat("TenantDurationGold", 30.0f);
  // Puts the entries in the file before the reset. Otherwise their absence afterwards could simply
  // mean that they were never written.
  Engine::PlayerPrefs::Save();

  EXPECT_EQ(Layout(UserDataDebug::kTab), (std::vector<Row>{{"Reset Data", Kind::Button}}))
      << "one button, however often the store is initialised";
  EXPECT_FALSE(QVR::Debug().IsInitialized()) << "this page leaves the debug manager's Init to others";
  // Checked before the press, so that the flag found set afterwards can be put down to the button.
  EXPECT_FALSE(Engine::Application::QuitRequested());

  Press(UserDataDebug::kTab, "Reset Data");
  EXPECT_TRUE(Engine::Application::QuitRequested());
  Engine::PlayerPrefs::Close();  // what is read next comes from the file
  // Three kinds of entry: the saved progress, another package's cached record and a single number.
  for (const char* key : {"_UserData_", "_Time_Cache_", "TenantDurationGold"}) {
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(key)) << key;
  }
}

}  // namespace
