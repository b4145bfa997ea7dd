// The live debug panel of a Development build, operated through the event system: the tab
// tree, navigation, the show button, each control against its callbacks, and the faults a
// panel must survive (dead owners, failing getters, a tab deleted from its own button).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugButton.h"
#include "Framework/Package/Debug/DebugDefault.h"
#include "Framework/Package/Debug/DebugDropdown.h"
#include "Framework/Package/Debug/DebugInspector.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Debug/DebugPanel.h"
#include "Framework/Package/Debug/DebugPluginIntegrator.h"
#include "Framework/Package/Debug/DebugProfiler.h"
#include "Framework/Package/Debug/DebugSlider.h"
#include "Framework/Package/Debug/DebugToggle.h"
#include "support/EngineFixture.h"

namespace {

using Halvex::Framework::Core::QVR;
using namespace Halvex::Framework::Debug;

// Operates the real panel the way a user does: controls are registered through the manager,
// reached by clicking from tab to tab, and compared with the state behind their callbacks after a
// frame has run. The fixture's GoTo opens the panel and walks the tab tree, and Click presses one
// control or a part of it. The guard is needed because these tests rely on a panel that exists
// only where the manager is live.
static_assert(DebugManager::IsLive(), "these tests are for the Development framework");

// A test first registers a control or calls Init, which creates the panel; only then can these
// helpers be used.
class DebugPanelDevelopmentTest : public Testing::EngineFixture {
 protected:
  // Throws instead of asserting, because a fatal assertion cannot be used in a function that
  // returns a value. The test then fails with a message rather than through a null reference.
  DebugPanel& Panel() {
    DebugPanel* panel = QVR::Debug().Panel();
    if (panel == nullptr) throw std::logic_error("no panel");
    return *panel;
  }
  // Lists captions in display order. An unknown tab gives an empty list, the same as a tab without
  // controls.
  std::vector<std::string> Captions(const std::string& tab) {
    std::vector<std::string> captions;
    if (const auto* controls = Panel().ControlsIn(tab)) {
      for (const auto& control : *controls) {
        // Destruction is completed later than it is requested, so entries that are gone or on
        // their way out are left out.
        if (control && !control->gameObject().IsDestroying()) captions.push_back(control->Caption());
      }
    }
    return captions;
  }
  /// Clicks a control of the tab on display through the event system.
  void Click(const std::string& tab, const std::string& caption, const char* child = nullptr) {
    // The fatal assertions in this helper leave only the helper; the test that called it carries
    // on.
    DebugUI* control = Panel().FindControl(tab, caption);
    ASSERT_NE(control, nullptr) << caption;
    Engine::GameObject* target = &control->gameObject();
    // A child name picks the part that takes the click, such as "Toggle" in a switch or "Next" in
    // a dropdown; otherwise the control's own object is clicked.
    if (child != nullptr) {
      Engine::Transform* found = target->transform().Find(child);
      ASSERT_NE(found, nullptr) << child;
      target = &found->gameObject();
    }
    ASSERT_TRUE(Engine::UIDriver::Click(*target)) << caption;
    StepFrame();
  }
  // Taps twice with a single frame between, quick enough to count as a double tap. It needs a
  // closed panel, as the show button is inactive while the panel is open.
  void Open() {
    ASSERT_TRUE(Engine::UIDriver::Click(*Panel().ShowButton()));
    StepFrame();
    ASSERT_TRUE(Engine::UIDriver::Click(*Panel().ShowButton()));
    StepFrame();
    ASSERT_TRUE(Panel().IsShown());
  }
  /// Opens the panel and walks down to `tab` through its open-tab buttons.
  void GoTo(const std::string& tab) {
    Open();
    std::string walked;
    std::string source = DebugPanel::HOME;
    std::size_t start = 0;
    // Each pass clicks one segment in the tab opened by the pass before. For "A/Gone" it clicks
    // "A" on the home tab, then "Gone" in "A", and stops because no slash is left.
    while (true) {
      const std::size_t slash = tab.find('/', start);
      // The last segment has no slash after it, so npos makes substr take the rest of the path.
      const std::string segment = tab.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      walked = walked.empty() ? segment : walked + "/" + segment;
      Click(source, segment);
      // The next segment's button sits in the tab just opened, so the source moves down only after
      // the click.
      source = walked;
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    ASSERT_EQ(Panel().CurrentTab(), tab);
  }
};

TEST_F(DebugPanelDevelopmentTest, RegisteringBuildsEachTabOnceWithItsOpenButtonWhereItsFirstControlCame) {
  auto& debug = QVR::Debug();
  // Registering in "A/B/C" first also creates "A" and "A/B". The button for C therefore enters
  // "A/B" before b1, and the one for D after it, giving C, b1, D.
  debug.AddButton("c1", "A/B/C", [] {});
  debug.AddButton("b1", "A/B", [] {});
  debug.AddButton("d1", "A/B/D", [] {});
  debug.AddButton("c2", "A/B/C", [] {});

  ASSERT_NE(Engine::UIDriver::Find("Debug Canvas"), nullptr) << "the first registration made the panel";
  struct Case {
    std::string tab;
    std::vector<std::string> controls;
  };
  const std::vector<Case> cases = {
      {"A", {"B"}},
      {"A/B", {"C", "b1", "D"}},
      {"A/B/C", {"c1", "c2"}},
      {"A/B/D", {"d1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Captions(c.tab), c.controls) << c.tab;
  EXPECT_EQ(Panel().ParentOf("A/B/C"), "A/B");
  EXPECT_EQ(Panel().ParentOf("A"), DebugPanel::HOME);
  const std::vector<std::string> home = Captions(DebugPanel::HOME);
  // All four registrations pass through "A", yet home may hold just one button for it.
  EXPECT_EQ(std::count(home.begin(), home.end(), "A"), 1);
}

TEST_F(DebugPanelDevelopmentTest, TheShowButtonOpensOnTwoQuickTapsAndTheBarNavigates) {
  QVR::Debug().Init();
  QVR::Debug().AddButton("leaf", "A/B", [] {});
  StepFrame();
  struct Case {
    double gapSeconds;
    bool opens;
  };
  // The limit for a double tap lies between the two gaps. The case that opens the panel comes last
  // because the navigation below needs it open.
  for (const Case c : {Case{0.35, false}, Case{0.1, true}}) {
    // Closing the panel and waiting a second keeps the last tap of one case from pairing with the
    // first tap of the next.
    Panel().Show(false);
    StepSeconds(1.0);
    ASSERT_TRUE(Engine::UIDriver::Click(*Panel().ShowButton()));
    StepSeconds(c.gapSeconds);
    ASSERT_TRUE(Engine::UIDriver::Click(*Panel().ShowButton()));
    StepFrame();
    EXPECT_EQ(Panel().IsShown(), c.opens) << c.gapSeconds;
    EXPECT_NE(Panel().ShowButton()->activeSelf(), c.opens);
  }

  EXPECT_EQ(Panel().TitleText()->text(), "Home");
  EXPECT_FALSE(Panel().BackButton()->activeSelf()) << "no way back from home";
  Click(DebugPanel::HOME, "A");
  Click("A", "B");
  EXPECT_EQ(Panel().TitleText()->text(), "A/B");
  EXPECT_TRUE(Panel().BackButton()->activeSelf());
  EXPECT_TRUE(Panel().FindControl("A/B", "leaf")->gameObject().activeInHierarchy());
  EXPECT_FALSE(Panel().FindControl("A", "B")->gameObject().activeInHierarchy()) << "one tab at a time";
  // Back goes to the parent of the current tab, from "A/B" to "A", not to home.
  ASSERT_TRUE(Engine::UIDriver::Click(*Panel().BackButton()));
  StepFrame();
  EXPECT_EQ(Panel().CurrentTab(), "A");
  EXPECT_EQ(Panel().TitleText()->text(), "A");
}

TEST_F(DebugPanelDevelopmentTest, ControlsShowTheirGettersLiveAndHandUserChangesToTheirSetters) {
  auto& debug = QVR::Debug();
  // The callbacks hold the state by shared pointer, so it stays alive if the panel calls a getter
  // after this body has ended.
  auto state = std::make_shared<std::tuple<int, bool, float, int, std::string>>(7, false, 0.25f, 0, "abc");
  // These names refer to the tuple's own elements; assigning to count changes what the getter
  // returns.
  auto& [count, flag, volume, choice, text] = *state;
  debug.AddInspector("Count", "T", [state] { return std::to_string(std::get<0>(*state)); });
  debug.AddToggle(
      "Flag", "T", [state] { return std::get<1>(*state); }, [state](bool v) { std::get<1>(*state) = v; });
  debug.AddSlider(
      "Volume", "T", [state] { return std::get<2>(*state); }, [state](float v) { std::get<2>(*state) = v; }, 0, 2);
  // Minimum and maximum are both 3, which leaves no range to place a value in, and there is no
  // setter.
  debug.AddSlider("Fixed", "T", [state] { return std::get<2>(*state); }, nullptr, 3, 3);
  debug.AddDropdown(
      "Unit", "T", [state] { return std::get<3>(*state); }, [state](int v) { std::get<3>(*state) = v; },
      {"Second", "Minute", "Hour"});
  debug.AddInput(
      "Amount", "T", [state] { return std::get<4>(*state); },
      [state](const std::string& v) { std::get<4>(*state) = v; }, DebugInputType::IntegerNumber);
  GoTo("T");

  // The cast is unchecked, so it holds only while "Count" is registered as an inspector.
  auto& inspector = static_cast<DebugInspector&>(*Panel().FindControl("T", "Count"));
  EXPECT_EQ(inspector.CaptionText()->text(), "[Count]");
  EXPECT_EQ(inspector.ShownValue(), "7");
  count = 12;
  StepFrame();
  EXPECT_EQ(inspector.ShownValue(), "12") << "read every frame";

  Click("T", "Flag", "Toggle");
  EXPECT_TRUE(flag);
  // Changes the state behind the control's back, so the switch must turn off by reading its getter
  // and not from a click.
  flag = false;
  StepFrame();
  EXPECT_FALSE(static_cast<DebugToggle&>(*Panel().FindControl("T", "Flag")).CurrentValue()) << "follows the getter";

  struct SliderCase {
    float value;
    const char* volumeLabel;
  };
  // Labels carry at most two decimals and drop trailing zeros: 1.5 stays "1.5", 2.0 becomes "2"
  // and one third becomes "0.33".
  for (const SliderCase c : {SliderCase{0.25f, "[Volume] : 0.25"}, SliderCase{1.5f, "[Volume] : 1.5"},
                             SliderCase{2.0f, "[Volume] : 2"}, SliderCase{1.0f / 3.0f, "[Volume] : 0.33"}}) {
    volume = c.value;
    StepFrame();
    EXPECT_EQ(Panel().FindControl("T", "Volume")->CaptionText()->text(), c.volumeLabel);
    // Skips the 11 characters of "[Volume] : " to reuse the number, so "[Volume] : 1.5" yields
    // "[Fixed] : 1.5". The offset must change if that caption does.
    EXPECT_EQ(Panel().FindControl("T", "Fixed")->CaptionText()->text(),
              std::string("[Fixed] : ") + (c.volumeLabel + 11))
        << "a slider without a range still follows its getter";
  }

  auto& unit = static_cast<DebugDropdown&>(*Panel().FindControl("T", "Unit"));
  EXPECT_EQ(unit.ShownOption(), "Second");
  Click("T", "Unit", "Next");
  Click("T", "Unit", "Next");
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(unit.ShownOption(), "Hour");
  // With three options the index has gone from 0 to 1 to 2, and one more step returns it to 0.
  Click("T", "Unit", "Next");
  EXPECT_EQ(choice, 0) << "wraps round";

  Engine::InputField* field = Panel().FindControl("T", "Amount")->gameObject().GetComponentInChildren<Engine::InputField>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "") << "an integer field refuses the getter's letters";
  // Returns the number of characters accepted: 4 and 2 go in, x is refused.
  EXPECT_EQ(Engine::UIDriver::Type(*field, "4x2"), 2);
  StepFrame();
  EXPECT_EQ(text, "42");
}

TEST_F(DebugPanelDevelopmentTest, AThrowingGetterShowsAPlaceholderAndIsReportedOnce) {
  // Shared with the getter so that the test can end the failure while the panel is running.
  auto fail = std::make_shared<bool>(true);
  QVR::Debug().AddInspector("Broken", "T", [fail]() -> std::string {
    if (*fail) throw std::runtime_error("no record");
    return "back";
  });
  GoTo("T");
  // The getter throws in every one of these frames, so a report for each failure would push the
  // count well above one.
  StepFrames(10);
  auto& inspector = static_cast<DebugInspector&>(*Panel().FindControl("T", "Broken"));
  EXPECT_EQ(inspector.ShownValue(), "<error>");
  int reports = 0;
  // Searches for the exception's text within each entry, so wording added around it does not
  // matter.
  for (const auto& entry : log_.entries()) reports += entry.message.find("no record") != std::string::npos ? 1 : 0;
  EXPECT_EQ(reports, 1);
  *fail = false;
  StepFrame();
  EXPECT_EQ(inspector.ShownValue(), "back");
}

TEST_F(DebugPanelDevelopmentTest, ControlsOfADestroyedOwnerGoWithItAndNeverCallIntoIt) {
  Engine::GameObject& ownerObject = Engine::GameObject::Create("Owner");
  auto calls = std::make_shared<int>(0);
  {
    // Registrations made while this object lives belong to the owner. It needs a name: an unnamed
    // temporary would end at once, and "Owned" would be registered without an owner.
    auto scope = QVR::Debug().OwnedBy(&ownerObject);
    QVR::Debug().AddInspector("Owned", "T", [calls] {
      ++*calls;
      return std::string("x");
    });
  }
  // Registered after the scope has closed, so it has no owner and must outlast the destroyed
  // object.
  QVR::Debug().AddButton("Kept", "T", [] {});
  GoTo("T");
  const int before = *calls;
  // Proves that the getter was being polled; otherwise the unchanged count further down would mean
  // nothing.
  EXPECT_GT(before, 0);
  Engine::Object::Destroy(ownerObject);
  StepFrames(3);
  EXPECT_EQ(*calls, before);
  EXPECT_EQ(Captions("T"), (std::vector<std::string>{"Kept"}));
  // The entry must leave the manager's list as well as the panel on display.
  EXPECT_TRUE(QVR::Debug().RegistrationsIn("T").size() == 1u);
}

TEST_F(DebugPanelDevelopmentTest, ATabDeletedFromItsOwnButtonGoesAtTheEndOfTheFrameAndLeavesNothingBehind) {
  auto& debug = QVR::Debug();
  // RemoveTab runs while this button's own click is still being handled, so destroying the button
  // on the spot would pull it from under its caller.
  debug.AddButton("Delete Me", "A/Gone", [&debug] { debug.RemoveTab("A/Gone"); });
  // Gives the removed tab a tab of its own, so the removal has to deal with a branch and not just
  // a single page.
  debug.AddButton("Sub", "A/Gone/Sub", [] {});
  debug.AddButton("Stay", "A", [] {});
  GoTo("A/Gone");
  Click("A/Gone", "Delete Me");
  StepFrame();

  EXPECT_EQ(Panel().CurrentTab(), "A") << "back to the parent";
  EXPECT_EQ(Panel().ControlsIn("A/Gone"), nullptr);
  EXPECT_EQ(Panel().OpenTabButton("A/Gone"), nullptr);
  EXPECT_EQ(Captions("A"), (std::vector<std::string>{"Stay"}));
  // Searches the scene itself, because a control dropped from the panel's lists could still leave
  // its object behind.
  EXPECT_EQ(Engine::UIDriver::Find("Debug Canvas/DebugPanel/Panel/Tabs/Viewport/Content/Delete Me"), nullptr);
}

TEST_F(DebugPanelDevelopmentTest, InitBuildsTheDefaultTabsAndDisableDebugHidesTheWholeCanvas) {
  // Fixes the size that the "Pixel" row is expected to show further down.
  Engine::Screen::SetSize(720, 1280);
  QVR::Debug().Init();
  // A second Init must not add the default controls again, as the exact lists below would reveal.
  QVR::Debug().Init();
  EXPECT_EQ(Captions(DebugDefault::DEFAULT_TAB), (std::vector<std::string>{"Show Console", "Disable Debug"}));
  EXPECT_EQ(Captions(DebugDefault::SCREEN_TAB),
            (std::vector<std::string>{"Pixel", "Resolution", "DPI", "Is FullScreen", "Safe Area", "Touch 1", "Touch 2",
                                      "Touch 3"}));
  EXPECT_EQ(Captions("QVR/Core"), (std::vector<std::string>{"App Data", "App Config", "Device", "Screen"}));
  GoTo(DebugDefault::SCREEN_TAB);
  EXPECT_EQ(static_cast<DebugInspector&>(*Panel().FindControl(DebugDefault::SCREEN_TAB, "Pixel")).ShownValue(),
            "720 x 1280");
  EXPECT_EQ(static_cast<DebugInspector&>(*Panel().FindControl(DebugDefault::SCREEN_TAB, "Touch 1")).ShownValue(), "");
  // Two steps back lead from the screen tab through "QVR/Core" to "QVR", where the "Default"
  // button is.
  ASSERT_TRUE(Engine::UIDriver::Click(*Panel().BackButton()));
  StepFrame();
  ASSERT_TRUE(Engine::UIDriver::Click(*Panel().BackButton()));
  StepFrame();
  Click("QVR", "Default");
  Click(DebugDefault::DEFAULT_TAB, "Show Console");
  EXPECT_TRUE(DebugPluginIntegrator::ConsoleRequested());
  Click(DebugDefault::DEFAULT_TAB, "Disable Debug");
  EXPECT_FALSE(Engine::UIDriver::Find("Debug Canvas")->activeSelf());
  // Checks the state in the hierarchy, since the button may be active itself and still be hidden
  // by the canvas above it.
  EXPECT_FALSE(Panel().ShowButton()->activeInHierarchy()) << "nothing of the panel is left to tap";
}

TEST_F(DebugPanelDevelopmentTest, TheProfilerAveragesHalfSecondsAndSurvivesFramesOfNoLength) {
  QVR::Debug().Init();
  DebugProfiler* profiler = QVR::Debug().Profiler();
  ASSERT_NE(profiler, nullptr);
  struct Case {
    std::vector<float> frames;  // durations at time scale 1
    const char* shown;
  };
  // The figure is the mean of the single frame rates: 0.25, 0.125 and 0.125 seconds give 4, 8 and
  // 8, so 6.67, whereas three frames in half a second would be 6. Frames of zero length are left
  // out. Each case lasts at least half a second, so each one refreshes the text.
  const std::vector<Case> cases = {
      {{0.5f}, "FPS : 2.00"},
      {{0.0f, 0.0f, 0.5f}, "FPS : 2.00"},
      {{2.0f}, "FPS : .50"},
      {{0.25f, 0.125f, 0.125f}, "FPS : 6.67"},
  };
  for (const Case& c : cases) {
    for (float seconds : c.frames) profiler->Sample(seconds, 1.0f);
    EXPECT_EQ(profiler->FpsText()->text(), c.shown);
  }
  profiler->Sample(0.0f, 0.0f);
  // Zero time scale with zero duration could produce 0/0. This longer sample passes the half
  // second, so the text is refreshed and would show a NaN kept from the sample before.
  profiler->Sample(0.6f, 0.0f);
  EXPECT_EQ(profiler->FpsText()->text(), "FPS : .00") << "a paused game reads 0, never NaN";
}

TEST_F(DebugPanelDevelopmentTest, TheOpenPanelIsDrawnWithTheFrameworksArtAtThePhonesSize) {
  Engine::Screen::SetSize(540, 960);
  auto& debug = QVR::Debug();
  auto on = std::make_shared<bool>(true);
  debug.AddButton("Press Me", "Look", [] {});
  debug.AddInspector("Money", "Look", [] { return std::string("Rp 1.250"); });
  debug.AddToggle("Auto Tap", "Look", [on] { return *on; }, [on](bool v) { *on = v; });
  debug.AddToggle("Auto Collect", "Look", [] { return false; }, nullptr);
  debug.AddSlider("Volume", "Look", [] { return 0.5f; }, nullptr, 0, 1);
  debug.AddDropdown("Unit", "Look", [] { return 1; }, nullptr, {"Second", "Minute", "Hour"});
  debug.AddInput("Amount", "Look", [] { return std::string("250"); }, nullptr, DebugInputType::IntegerNumber);
  // Adds the open-tab button "Sub" to the "Look" tab; "Deeper" itself is on the tab below.
  debug.AddButton("Deeper", "Look/Sub", [] {});
  GoTo("Look");
  Engine::OffscreenCapture capture;
  const Engine::CapturedImage shot = capture.Capture(540, 960);
  ASSERT_FALSE(shot.empty());
  // Writes the picture to a file only when the variable is set; the colour checks use the capture
  // already taken.
  if (const char* path = std::getenv("PYREL_DEBUG_CAPTURE")) capture.CaptureToPng(540, 960, path);

  // Finds the screen centre of a control, or of a named child, and moves it by an offset so that
  // the probe lands on a flat area of colour.
  const auto at = [&](const std::string& caption, const char* child, Engine::Vector2 offset) {
    Engine::GameObject* object = &Panel().FindControl("Look", caption)->gameObject();
    if (child != nullptr) object = &object->transform().Find(child)->gameObject();
    return *Engine::UIDriver::ScreenCenter(*object) + offset;
  };
  struct Probe {
    const char* what;
    Engine::Vector2 screen;
    std::array<int, 3> rgb;
  };
  // The colours the framework's painters use for these parts.
  const std::vector<Probe> probes = {
      {"a button's blue body", at("Press Me", nullptr, {-150.0f, -4.0f}), {0x4C, 0x9B, 0xE8}},
      {"an inspector row's slate", at("Money", nullptr, {0.0f, -8.0f}), {0x36, 0x3F, 0x52}},
      {"a switch that is on: green track", at("Auto Tap", "Toggle", {-6.0f, 0.0f}), {0x5D, 0xBB, 0x63}},
      {"a switch that is off: grey track", at("Auto Collect", "Toggle", {12.0f, 0.0f}), {0x8E, 0x8A, 0x96}},
      {"the slider's amber fill", at("Volume", "Slider", {-60.0f, 1.0f}), {0xF2, 0xB1, 0x3A}},
      {"a text field's paper", at("Amount", "Input", {80.0f, 0.0f}), {0xFF, 0xF8, 0xEE}},
      {"the panel's body below the rows", {270.0f, 300.0f}, {0x1C, 0x21, 0x2D}},
  };
  for (const Probe& probe : probes) {
    SCOPED_TRACE(probe.what);
    const auto pixel = shot.PixelAtScreen(probe.screen.x, probe.screen.y);
    // Allows each channel to differ by 6, so an expected 0x4C, which is 76, accepts 70 to 82.
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], probe.rgb[c], 6);
  }
  // Readable on a phone: a row stands at least 32 screen pixels high.
  const auto rowHeight = Engine::RectTransform::Of(Panel().FindControl("Look", "Amount")->gameObject()).rect().height;
  // The factor 540/600 is 0.9, so the row's own height must be at least about 35.6 units to reach
  // 32 pixels.
  EXPECT_GE(rowHeight * 540.0f / 600.0f, 32.0f);
}

}  // namespace
