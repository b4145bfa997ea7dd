// The cheat panel of a Development game, from the real launch: the "Game" tabs and their rows,
// and the cheats a developer uses, operated through the debug panel with taps and typing. Every
// refused input must leave the saved progress as it was.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include <string>
#include <vector>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugButton.h"
#include "Framework/Package/Debug/DebugDropdown.h"
#include "Framework/Package/Debug/DebugImageViewer.h"
#include "Framework/Package/Debug/DebugInput.h"
#include "Framework/Package/Debug/DebugInspector.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Debug/DebugPanel.h"
#include "Framework/Package/Debug/DebugSlider.h"
#include "Framework/Package/Debug/DebugToggle.h"
#include "Framework/Package/Parser/JSONParser.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UserData/GemSourceType.h"
#include "Game/UserData/UserDataManager.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using Halvex::Framework::Core::QVR;
using namespace Halvex::Framework::Debug;
using P::Shell::PQ;
using P::Shell::PyrelDebug;
using P::UserData::UserDataManager;

static_assert(DebugManager::IsLive(), "these tests are for the Development game");

enum class Kind { Button, Inspector, Toggle, Slider, Dropdown, Input, Image };

// Probes the concrete types in turn. Image is the fallback, so a control of a type not listed here
// is reported as Image too.
Kind KindOf(DebugUI& control) {
  if (dynamic_cast<DebugButton*>(&control) != nullptr) return Kind::Button;
  if (dynamic_cast<DebugInspector*>(&control) != nullptr) return Kind::Inspector;
  if (dynamic_cast<DebugToggle*>(&control) != nullptr) return Kind::Toggle;
  if (dynamic_cast<DebugSlider*>(&control) != nullptr) return Kind::Slider;
  if (dynamic_cast<DebugDropdown*>(&control) != nullptr) return Kind::Dropdown;
  if (dynamic_cast<DebugInput*>(&control) != nullptr) return Kind::Input;
  return Kind::Image;
}

// Equality covers caption and kind, so comparing two vectors of rows also checks their order. A
// mismatch prints the kind as its number: Realtime/2 is a toggle.
struct Row {
  std::string caption;
  Kind kind;
  friend bool operator==(const Row&, const Row&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.caption << "/" << static_cast<int>(row.kind);
  }
};

// Launches the game for each test and works the debug panel through the simulated player. The
// usual course is to open a tab, type or tap there, then check UserDataManager::data, the
// PyrelDebug state or PlayerPrefs for the effect.
class PyrelDebugDevelopmentTest : public Testing::LaunchedGame {
 protected:
  void SetUp() override {
    SkipLessons();
    ASSERT_TRUE(Launch(720, 1280));
  }

  static DebugPanel& Panel() { return *QVR::Debug().Panel(); }

  static std::vector<Row> Rows(const std::string& tab) {
    std::vector<Row> rows;
    if (const auto* controls = Panel().ControlsIn(tab)) {
      for (const auto& control : *controls) {
        // Controls already being destroyed are left out, so rows of a tree on its way out are not
        // counted beside the new ones. An unknown tab gives an empty list.
        if (control && !control->gameObject().IsDestroying()) rows.push_back({control->Caption(), KindOf(*control)});
      }
    }
    return rows;
  }

  /// The `nth` live control of the tab with that caption.
  static DebugUI& Control(const std::string& tab, const std::string& caption, int nth = 0) {
    for (const auto& control : *Panel().ControlsIn(tab)) {
      // nth counts down only when the caption matches, as && stops earlier otherwise. In User
      // Data, Add with 0 is the money button and with 1 the gem button.
      if (control && control->Caption() == caption && nth-- == 0) return *control;
    }
    throw std::logic_error("no " + caption + " in " + tab);
  }

  void Press(Engine::GameObject& object) {
    // A failed assertion here leaves only this helper, not the calling test. The extra frame lets
    // the game react before the caller looks.
    ASSERT_TRUE(player().Press(object)) << object.Name();
    player().Frames(1);
  }

  /// Opens the panel with two quick taps on its show button and walks to "Game/<tab>".
  void Open(const std::string& tab) {
    // An open panel skips the taps; going home next makes the walk the same from whichever tab was
    // open. An empty tab name stops at the Game list.
    if (!Panel().IsShown()) {
      Press(*Panel().ShowButton());
      Press(*Panel().ShowButton());
    }
    Panel().GoToHome();
    player().Frames(1);
    Press(Control(DebugPanel::HOME, "Game").gameObject());
    if (!tab.empty()) Press(Control("Game", tab).gameObject());
  }

  void Tap(const std::string& tab, const std::string& caption, int nth = 0) {
    Press(Control("Game/" + tab, caption, nth).gameObject());
  }

  void Enter(const std::string& tab, const std::string& caption, const std::string& text) {
    Engine::InputField* field = Control("Game/" + tab, caption).gameObject().GetComponentInChildren<Engine::InputField>();
    ASSERT_NE(field, nullptr) << caption;
    // The backspaces clear the old text before the new text is typed; 24 of them are enough for
    // content of up to 24 characters. Empty text therefore leaves the field empty.
    Engine::UIDriver::Type(*field, std::string(24, '\b') + text);
    player().Frames(1);
  }

  // Turns the user data held in memory into one string, so a before and after comparison notices a
  // change in any serialised field.
  static std::string Save() { return Halvex::Framework::Parser::JSONParser::ToJSON(UserDataManager::data, false); }
};

TEST_F(PyrelDebugDevelopmentTest, TheGameTabsListTheirRowsInRegistrationOrder) {
  EXPECT_EQ(Rows("Game"), (std::vector<Row>{{"Background", Kind::Button}, {"Gacha", Kind::Button},
                                           {"Vorn", Kind::Button},       {"Tap", Kind::Button},
                                           {"Tenant", Kind::Button},     {"Facility", Kind::Button},
                                           {"Time", Kind::Button},       {"User Data", Kind::Button},
                                           {"Rank", Kind::Button},       {"Reset All", Kind::Button},
                                           {"Skip Next Tutorial", Kind::Toggle}, {"Total Tap", Kind::Inspector}}));
  struct Case {
    std::string tab;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      {"Game/Background", {{"Realtime", Kind::Toggle}, {"Time Percentage", Kind::Slider}}},
      {"Game/Gacha", {{"Forced ID", Kind::Input}}},
      {"Game/Vorn",
       {{"Building ID", Kind::Dropdown}, {"Build", Kind::Button}, {"Unlock All Room", Kind::Button},
        {"Prestige Count", Kind::Input}, {"Prestige", Kind::Button}}},
      {"Game/Tap",
       {{"Tap Count", Kind::Input}, {"Auto Tap", Kind::Toggle}, {"Auto Collect", Kind::Toggle},
        {"Required Tap", Kind::Input}, {"Tap Reset Delay", Kind::Input}, {"Tap Cycle A Delay", Kind::Input},
        {"Tap Cycle B Delay", Kind::Input}}},
      {"Game/Tenant",
       {{"Unlock All", Kind::Button}, {"Level Adding", Kind::Input}, {"Count Adding", Kind::Input},
        {"Apply to Unlocked", Kind::Button}, {"Bronze", Kind::Input}, {"Silver", Kind::Input}, {"Gold", Kind::Input},
        {"Apply Custom Lifetime", Kind::Button}}},
      {"Game/Facility",
       {{"Unlock All", Kind::Button}, {"Level Adding", Kind::Input}, {"Count Adding", Kind::Input},
        {"Apply to Unlocked", Kind::Button}}},
      {"Game/Time",
       {{"Time", Kind::Dropdown}, {"Value", Kind::Input}, {"Skip Time", Kind::Button},
        {"Pause Frame Update", Kind::Toggle}, {"Pause Time Update", Kind::Toggle}, {"Bypass Time Sync", Kind::Toggle}}},
      {"Game/User Data",
       {{"Value", Kind::Input}, {"Exponent", Kind::Input}, {"Add", Kind::Button}, {"Reduce", Kind::Button},
        {"Gem", Kind::Input}, {"Add", Kind::Button}, {"Reduce", Kind::Button}}},
      {"Game/Rank",
       {{"Rank", Kind::Input}, {"Save", Kind::Button}, {"Finish Mission", Kind::Button},
        {"Finish All Mission", Kind::Button}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Rows(c.tab), c.rows) << c.tab;

  // The first start wrote every stay override key, each meaning "none".
  for (const char* key : {"TenantDurationBronze", "TenantDurationSilver", "TenantDurationGold"}) {
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(key)) << key;
    // The fallback passed here is 0, so reading -1 proves the value was stored.
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat(key, 0.0f), -1.0f) << key;
  }
}

TEST_F(PyrelDebugDevelopmentTest, MoneyAndGemsAreAddedAndOutOfRangeAmountsAreRefused) {
  const double money = UserDataManager::data.money;
  const double gems = UserDataManager::data.gem;
  Open("User Data");
  Tap("User Data", "Add", 0);
  // Nothing has been typed yet, so the buttons use the amounts the fields start with: 2e150 for
  // money and, further down, 9999 for gems.
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, money + 2e150);
  Tap("User Data", "Add", 1);
  EXPECT_EQ(UserDataManager::data.gem, gems + 9999.0);
  // The gems are also booked under their source, and the Debug entry must hold exactly the added
  // amount.
  EXPECT_EQ(UserDataManager::data.gemSources[static_cast<int>(P::UserData::GemSourceType::Debug)], 9999.0);
  Tap("User Data", "Reduce", 0);
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, money);

  struct Refused {
    const char* caption;
    const char* text;
    int button;  // 0 money "Add", 1 gem "Add"
  };
  // Each row spoils one field. 2 * 10^400 is beyond the double maximum of about 1.8e308; the other
  // entries are negative or zero.
  for (const Refused c : {Refused{"Exponent", "400", 0}, Refused{"Value", "-5", 0}, Refused{"Gem", "-3", 1},
                          Refused{"Gem", "0", 1}}) {
    // Valid values go back in first, so that the refusal can only come from the field changed
    // last. The snapshot follows the typing, so it measures the button press alone.
    Enter("User Data", "Value", "2");
    Enter("User Data", "Exponent", "150");
    Enter("User Data", "Gem", "9999");
    Enter("User Data", c.caption, c.text);
    const std::string before = Save();
    Tap("User Data", "Add", c.button);
    EXPECT_EQ(Save(), before) << c.caption << " " << c.text;
  }
}

TEST_F(PyrelDebugDevelopmentTest, SkippingTimePaysTheOfflineIncomeAndANegativeSkipIsRefused) {
  ASSERT_TRUE(RentFirstRoom());
  Open("Time");
  // One step of the dropdown moves the unit to index 1, minutes, so the 90 entered below stands
  // for 90 * 60 = 5400 seconds.
  Press(Control("Game/Time", "Time").gameObject().transform().Find("Next")->gameObject());
  EXPECT_EQ(PyrelDebug::State()._selectedType, 1) << "Minute";
  Enter("Time", "Value", "-90");
  // The negative entry is held as 0, so the button can still be pressed but has nothing to skip.
  EXPECT_EQ(PyrelDebug::State()._skipTime, 0);
  const std::string before = Save();
  Tap("Time", "Skip Time");
  EXPECT_EQ(Save(), before) << "a skip of nothing changes nothing";

  Enter("Time", "Value", "90");
  EXPECT_EQ(PyrelDebug::State()._skipTime, 90);
  const double money = UserDataManager::data.money;
  Tap("Time", "Skip Time");
  EXPECT_GT(UserDataManager::data.money, money) << "the rented first room earned for 5400 s";
}

TEST_F(PyrelDebugDevelopmentTest, RoomsOpenAndTheRankIsSetWithinItsRange) {
  ASSERT_TRUE(RentFirstRoom());
  Open("Vorn");
  Tap("Vorn", "Unlock All Room");
  const auto& rooms = UserDataManager::data.buildings.at(0).rooms;
  EXPECT_EQ(std::count_if(rooms.begin(), rooms.end(), [](const auto& room) { return room.isUnlocked; }), 5);

  Open("Rank");
  Enter("Rank", "Rank", "3");
  // Typing alone sets the rank, with no press of Save. The snapshots below are therefore taken
  // before the typing, not after it as in the money test.
  EXPECT_EQ(UserDataManager::data.rank->level, 3);
  for (const char* refused : {"-1", "10001", ""}) {
    const std::string before = Save();
    Enter("Rank", "Rank", refused);
    EXPECT_EQ(Save(), before) << refused;
  }
}

TEST_F(PyrelDebugDevelopmentTest, StayOverridesReachTheStoreOnlyWhenAppliedAndNonNumbersAreRefused) {
  Open("Tenant");
  Enter("Tenant", "Bronze", "30");
  // A typed duration waits in the panel's state and reaches PlayerPrefs when the apply button is
  // pressed.
  EXPECT_EQ(Engine::PlayerPrefs::GetFloat("TenantDurationBronze", 0.0f), -1.0f) << "not yet applied";
  Enter("Tenant", "Silver", "abc");
  // Index 1 is Silver. Text that is not a number leaves its -1 in place, so the later apply writes
  // 30 for Bronze and -1 for Silver.
  EXPECT_EQ(PyrelDebug::State()._tenantCustomDurations.at(1), -1.0f) << "refused, the old value stays";
  Tap("Tenant", "Apply Custom Lifetime");
  EXPECT_EQ(Engine::PlayerPrefs::GetFloat("TenantDurationBronze", 0.0f), 30.0f);
  EXPECT_EQ(Engine::PlayerPrefs::GetFloat("TenantDurationSilver", 0.0f), -1.0f);

  Open("");
  // Changes the flag directly, without the toggle: after a frame the toggle must show the new
  // value. The tap then checks the other direction, from toggle to flag.
  P::Tutorial::TutorialMain::skipTutorial = false;
  player().Frames(1);
  EXPECT_FALSE(static_cast<DebugToggle&>(Control("Game", "Skip Next Tutorial")).CurrentValue());
  Press(Control("Game", "Skip Next Tutorial").gameObject().transform().Find("Toggle")->gameObject());
  EXPECT_TRUE(P::Tutorial::TutorialMain::skipTutorial) << "the lessons are skipped from now on";
}

TEST_F(PyrelDebugDevelopmentTest, TapAndGachaInputsAreClampedOrSwitchedOff) {
  Open("Tap");
  struct TapCase {
    const char* text;
    int tapCount;
  };
  // The count is held between 0 and 10, so 25 becomes 10. Order matters: seven follows the 7 row,
  // so its 0 shows that a non-number is read as zero instead of keeping the old value.
  for (const TapCase c : {TapCase{"25", 10}, TapCase{"-3", 0}, TapCase{"7", 7}, TapCase{"seven", 0}}) {
    Enter("Tap", "Tap Count", c.text);
    EXPECT_EQ(PyrelDebug::tapCount, c.tapCount) << c.text;
  }
  // tapCount is static and would carry the last case into later tests, so it is set to 1 again.
  PyrelDebug::tapCount = 1;
  Open("Gacha");
  struct GachaCase {
    const char* text;
    int forced;
  };
  // -1 means that no ID is forced. The valid 1 comes first, so the 0 row has to switch the forcing
  // off rather than find it off already.
  for (const GachaCase c : {GachaCase{"1", 1}, GachaCase{"0", -1}, GachaCase{"99999", -1}, GachaCase{"", -1}}) {
    Enter("Gacha", "Forced ID", c.text);
    EXPECT_EQ(PyrelDebug::forcedGachaId, c.forced) << c.text;
  }
}

TEST_F(PyrelDebugDevelopmentTest, ResetAllReloadsTheSceneWithoutASecondGameTree) {
  const std::size_t rows = Rows("Game").size();
  Open("");
  Press(Control("Game", "Reset All").gameObject());
  // Some frames pass before the wait, because the old scene's manager could satisfy the condition
  // at once.
  player().Frames(5);
  ASSERT_TRUE(player().WaitUntil([] { return PQ::Vorn::Main() != nullptr; }, 10.0));
  EXPECT_EQ(Rows("Game").size(), rows);
  const std::vector<Row> home = Rows(DebugPanel::HOME);
  // Two Game buttons on the home tab would mean that the tree was registered twice.
  EXPECT_EQ(std::count(home.begin(), home.end(), Row{"Game", Kind::Button}), 1);
}

// Set PYREL_DEBUG_CAPTURE to a folder to keep the pictures.
TEST_F(PyrelDebugDevelopmentTest, TheOpenPanelIsDrawnOverTheGameAndItsCloseButtonTakesItAway) {
  // SDL's dummy video driver needs no display; it is chosen before the capture object below is
  // created.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Open("User Data");
  player().Frames(2);
  // Probes in screen pixels from the bottom left; the 600 x 600 reference is scaled by 720 / 600.
  struct Probe {
    const char* what;
    float x;
    float y;
    std::array<std::uint8_t, 3> open;
  };
  const std::vector<Probe> probes = {
      // The framework's slate bar, a blue button's body, and the paper of a text field.
      {"title bar", 180.0f, 1280.0f - 10.0f, {41, 48, 63}},
      {"back button, left of its label", 14.0f, 1280.0f - 28.8f, {76, 155, 232}},
      {"first row, the money value field", 500.0f, 1280.0f - 57.6f - 28.0f, {255, 248, 238}},
  };
  // Allows a difference of 4 per colour channel and ignores alpha, so a red of 41 accepts 37 to
  // 45.
  const auto near = [](const std::array<std::uint8_t, 4>& pixel, const std::array<std::uint8_t, 3>& expected) {
    for (int i = 0; i < 3; ++i) {
      if (std::abs(static_cast<int>(pixel[static_cast<std::size_t>(i)]) - expected[static_cast<std::size_t>(i)]) > 4) {
        return false;
      }
    }
    return true;
  };
  Engine::OffscreenCapture capture;
  const char* folder = std::getenv("PYREL_DEBUG_CAPTURE");
  const Engine::CapturedImage open = capture.Capture(720, 1280);
  if (folder != nullptr) capture.CaptureToPng(720, 1280, std::string(folder) + "/debug-panel-user-data.png");
  for (const Probe& probe : probes) EXPECT_TRUE(near(open.PixelAtScreen(probe.x, probe.y), probe.open)) << probe.what;

  // Close is a sibling of the title text, so it is looked up through their common parent.
  Press(Panel().TitleText()->transform().parent()->Find("Close")->gameObject());
  player().Frames(2);
  EXPECT_FALSE(Panel().IsShown());
  const Engine::CapturedImage closed = capture.Capture(720, 1280);
  if (folder != nullptr) capture.CaptureToPng(720, 1280, std::string(folder) + "/debug-panel-closed.png");
  // With the panel gone, the title bar's spot must differ from the bar's colour by more than the
  // tolerance in at least one channel.
  EXPECT_FALSE(near(closed.PixelAtScreen(probes[0].x, probes[0].y), probes[0].open)) << "the game shows again";
}

}  // namespace
