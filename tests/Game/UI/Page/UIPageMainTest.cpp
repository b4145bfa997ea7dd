/*
 * Exercises the bottom panel with its four tabs: which page is open, how high the panel stands and
 * how the handle changes that. A fixture builds the panel on a scaled canvas and runs one frame.
 * Tests then act through direct calls, simulated clicks or posted touch events, and usually wait
 * with Settle() before reading the result, because height changes are eased over several frames.
 * Two parameterised suites cover sequences of taps and handle drags, each ending in a panel state
 * and its matching height.
 */
#include "Game/UI/Page/UIPageMain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIDriver.h"
#include "Engine/UI/UIFixture.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageMainTemplates.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"

namespace {

using Engine::InputEvent;
using Engine::Vector2;
using Halvex::Vadozu::Pyrel::UI::Page::PanelState;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageFacilityMain;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageMain;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageMainTemplates;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageRoomMain;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageShopMain;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageTab;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageTenantMain;

// The drag cases put the normal height at 798 (1300 - 502) and the maximum at 1648 (1348 + 300).
// Their midpoint, 1223, is the height that decides where a slow drag ends.
constexpr float kNormal = UIPageMain::HALF_PANEL_SIZE;
constexpr float kMax = UIPageMain::MAX_PANEL_SIZE;
constexpr float kMin = UIPageMain::MIN_PANEL_SIZE;
// Pixels past the event system's drag threshold.
constexpr float kNudge = 12.0f;

// The bottom panel as the main canvas holds it, on a 720 x 1280 screen scaled from 1080 x 1920,
// after its first frame.
class UIPageMainTest : public Testing::UIFixture {
 protected:
  UIPageMainTest() {
    // Input state is global, so touches left by an earlier test are dropped first.
    Engine::Input::Reset();
    Engine::Canvas& canvas = MakeCanvas("Main Canvas");
    Engine::CanvasScaler& scaler = canvas.gameObject().AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    // A match of 1 scales by height alone: 1280 / 1920 makes one canvas unit two thirds of a
    // pixel.
    scaler.SetMatchWidthOrHeight(1.0f);
    Engine::GameObject& holder = Engine::GameObject::Create("Bottom", &canvas.transform());
    Engine::RectTransform& rect = Engine::RectTransform::Of(holder);
    // Stretched over the whole canvas with no size of its own, so the panel is laid out against
    // the full screen.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    UIPageMainTemplates::Build(holder.transform());
    // Valid only after Build(), which creates the panel that instance() returns.
    panel_ = UIPageMain::instance();
    StepFrame();
  }

  float Height() const { return panel_->panel->sizeDelta().y; }
  UIPageTab& Tab(int index) const { return *panel_->pageTabs[static_cast<std::size_t>(index)]; }
  Engine::GameObject& Page(int index) const {
    return panel_->pageCanvases()[static_cast<std::size_t>(index)]->gameObject();
  }

  /// Frames until the panel stops easing; false when it never does.
  bool Settle() {
    // Each eased frame halves the remaining distance, so 60 frames are far more than a working
    // panel needs; the limit keeps a stuck one from hanging the test.
    for (int i = 0; i < 60 && panel_->isSizing(); ++i) StepFrame();
    return !panel_->isSizing();
  }

  void Frame(std::vector<InputEvent> events, double seconds) {
    // Posted before the step, so that this frame handles them.
    for (const InputEvent& e : events) Engine::Input::Post(e);
    StepFrame(seconds);
  }

  /// Presses the handle, nudges past the drag threshold (where the drag's origin is), moves by
  /// `dy` pixels in `moves` steps of `seconds`, and returns the height while still held.
  float DragHandle(float dy, int moves, double seconds) {
    const std::optional<Vector2> center = Engine::UIDriver::ScreenCenter(panel_->navigationButton->gameObject());
    EXPECT_TRUE(center.has_value());
    // The fallback keeps the helper from reading an empty optional after the check above has
    // failed; the test is already marked as failed by then.
    const Vector2 start = center.value_or(Vector2{360, 640});
    // The nudge goes the same way as the drag, so passing the threshold does not first move the
    // handle backwards.
    const Vector2 origin = start + Vector2{0, dy > 0 ? kNudge : -kNudge};
    // Press, nudge, moves and release each get a frame of their own. The whole gesture lasts moves
    // + 3 frames, which matters because the speed of a drag decides its outcome.
    Frame({InputEvent::TouchDown(0, start)}, seconds);
    Frame({InputEvent::TouchMove(0, origin)}, seconds);
    for (int i = 1; i <= moves; ++i) {
      // Positions are worked out from the origin rather than added up, so the last move lands
      // exactly on dy however many steps there are.
      Frame({InputEvent::TouchMove(0, origin + Vector2{0, dy * static_cast<float>(i) / static_cast<float>(moves)})}, seconds);
    }
    // Read before the release, after which the panel starts easing towards the state it has
    // chosen.
    const float held = Height();
    Frame({InputEvent::TouchUp(0, origin + Vector2{0, dy})}, seconds);
    return held;
  }

  UIPageMain* panel_ = nullptr;
};

TEST_F(UIPageMainTest, OpensOnTheRoomTabWithTheCollectionPagesHiddenAfterTheirFirstFrame) {
  ASSERT_NE(panel_, nullptr);
  ASSERT_EQ(panel_->pageCanvases().size(), 4u);
  EXPECT_EQ(panel_->index(), 0);
  EXPECT_EQ(panel_->panelState(), PanelState::Normal);
  EXPECT_FLOAT_EQ(Height(), kNormal);
  EXPECT_NE(panel_->pageCanvases()[0]->gameObject().GetComponent<UIPageRoomMain>(), nullptr);

  // Holds the pages of tabs 1 to 3, hence the i - 1 below; the room page at tab 0 is checked on
  // its own.
  const Engine::Behaviour* pages[] = {UIPageTenantMain::instance(), UIPageFacilityMain::instance(),
                                      UIPageShopMain::instance()};
  for (int i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(pages[i - 1], nullptr);
    EXPECT_EQ(&Page(i), &pages[i - 1]->gameObject()) << "a page's canvas sits on the page's object";
    EXPECT_FALSE(Page(i).activeSelf());
    // The page is hidden by switching its object off while the canvas stays enabled, so turning
    // the object on is enough to show it.
    EXPECT_TRUE(panel_->pageCanvases()[static_cast<std::size_t>(i)]->Enabled()) << "shown as soon as its tab opens";
  }
  EXPECT_TRUE(Page(0).activeSelf());
  // The tenant and facility tabs start locked, while the shop tab can be used at once.
  EXPECT_FALSE(Tab(1).frameButton->interactable());
  EXPECT_FALSE(Tab(2).frameButton->interactable());
  EXPECT_TRUE(Tab(3).frameButton->interactable());

  // Later frames leave the pages alone.
  panel_->OnClickPageButton(3);
  // Hiding the pages happens once, after their first frame. If it were repeated, this frame would
  // close the shop page that was just opened.
  StepFrame();
  EXPECT_TRUE(Page(3).activeSelf());
}

TEST_F(UIPageMainTest, TheRoomPageComesWithItsListWired) {
  UIPageRoomMain* room = UIPageRoomMain::instance();
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->scrollrect);
  ASSERT_TRUE(room->content);
  ASSERT_TRUE(room->draggableButton);
  // The scroll view must move the very object that the page fills with its rows.
  EXPECT_EQ(room->scrollrect->content().Get(), room->content.Get());
  EXPECT_FALSE(room->scrollrect->horizontal());
  EXPECT_EQ(room->content->transform().parent(), &room->scrollrect->transform());
  ASSERT_TRUE(UIPageShopMain::instance()->gemValue);
}

struct StateCase {
  std::string name;
  /// Tab indices to open (0 to 3), 'n' for a handle tap, 'm' and 'r' for the tutorial's
  /// minimise and restore.
  std::vector<char> steps;
  PanelState state;
  float height;
  int index;
};

// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

// The parameter is mixed in here and not in the base fixture, so the plain tests can share the
// same setup.
class UIPageMainStateTest : public UIPageMainTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(UIPageMainStateTest, EasesToTheHeightOfItsState) {
  for (char step : GetParam().steps) {
    switch (step) {
      case 'n':
        panel_->OnClickNavigation();
        break;
      case 'm':
        panel_->RefreshPanelTargetSize(static_cast<int>(PanelState::Minimize));
        break;
      case 'r':
        panel_->RefreshPanelTargetSize(static_cast<int>(PanelState::Normal));
        break;
      default:
        // The step is a digit character, so subtracting '0' turns '3' into tab 3.
        panel_->OnClickPageButton(step - '0');
        break;
    }
    // Settling after each step means the next one starts from a panel at rest, not from one
    // halfway through a change.
    ASSERT_TRUE(Settle());
  }
  EXPECT_EQ(panel_->panelState(), GetParam().state);
  EXPECT_EQ(panel_->index(), GetParam().index);
  // Halving the distance alone would only creep towards the target, so a close match relies on
  // that final snap.
  EXPECT_FLOAT_EQ(Height(), GetParam().height) << "the last step snaps onto the target";
  EXPECT_FLOAT_EQ(panel_->panel->sizeDelta().x, 0.0f);
  EXPECT_EQ(panel_->panelDimmer->Enabled(), GetParam().state == PanelState::Maximize);
}

INSTANTIATE_TEST_SUITE_P(
    Panel, UIPageMainStateTest,
    ::testing::Values(StateCase{"HandleTapMaximises", {'n'}, PanelState::Maximize, kMax, 0},
                      StateCase{"SecondHandleTapRestores", {'n', 'n'}, PanelState::Normal, kNormal, 0},
                      StateCase{"ShopTabMaximises", {'3'}, PanelState::Maximize, kMax, 3},
                      StateCase{"HandleDoesNothingOnTheShop", {'3', 'n'}, PanelState::Maximize, kMax, 3},
                      StateCase{"LeavingTheShopRestores", {'3', '0'}, PanelState::Normal, kNormal, 0},
                      StateCase{"MaximisedStaysOnAnotherTab", {'n', '1'}, PanelState::Maximize, kMax, 1},
                      StateCase{"TutorialMinimises", {'n', 'm'}, PanelState::Minimize, kMin, 0},
                      StateCase{"TutorialRestores", {'m', 'r'}, PanelState::Normal, kNormal, 0},
                      StateCase{"HandleTapRestoresFromMinimised", {'m', 'n'}, PanelState::Normal, kNormal, 0},
                      StateCase{"OpenTabRestoresFromMinimised", {'m', '0'}, PanelState::Normal, kNormal, 0},
                      StateCase{"ShopFromMinimisedMaximises", {'m', '3'}, PanelState::Maximize, kMax, 3}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return info.param.name; });

TEST_F(UIPageMainTest, EasingHalvesTheDistanceAndLiftsTheOpenTabWithTheHeight) {
  panel_->OnClickNavigation();
  StepFrame();
  // From 798 halfway to 1648 is 1223, which gives the dimmer an alpha of 1223 / 1648 - 0.5, about
  // 0.24. At full height it is 1 - 0.5 = 0.5.
  const float first = kNormal + (kMax - kNormal) / 2;
  EXPECT_FLOAT_EQ(Height(), first);
  EXPECT_NEAR(panel_->panelDimmer->color().a, first / kMax - 0.5f, 1e-6f);
  EXPECT_TRUE(panel_->isSizing());
  ASSERT_TRUE(Settle());
  EXPECT_NEAR(panel_->panelDimmer->color().a, 0.5f, 1e-6f);

  // Below 177 the lift bottoms out: the icon drops to (0, 0), 22 under its open place, and the
  // frame to (0, -30).
  panel_->RefreshPanelTargetSize(static_cast<int>(PanelState::Minimize));
  ASSERT_TRUE(Settle());
  EXPECT_FLOAT_EQ(Height(), kMin);
  EXPECT_FLOAT_EQ(Tab(0).iconRect->anchoredPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(Tab(0).frameRect->anchoredPosition().y, -30.0f);
  EXPECT_TRUE(Tab(0).frame->raycastTarget()) << "the open tab takes the tap that brings the panel back";
  EXPECT_FLOAT_EQ(panel_->panelDimmer->color().a, 0.0f) << "the dimmer's alpha stops at 0";

  // Clicking the tab that is already open brings a minimised panel back to normal height, and the
  // icon and frame rise with it.
  panel_->OnClickPageButton(0);
  ASSERT_TRUE(Settle());
  EXPECT_FLOAT_EQ(Tab(0).iconRect->anchoredPosition().y, 22.0f);
  EXPECT_FLOAT_EQ(Tab(0).frameRect->anchoredPosition().y, 0.0f);
  EXPECT_TRUE(Page(0).activeSelf()) << "the open tab's page stays";
}

TEST_F(UIPageMainTest, OpeningATabShowsOnlyItsPageAndTurnsTheOtherTabsGrey) {
  // The true includes inactive objects; without it the search would miss the effect, since the
  // shop page is hidden at this point.
  Engine::ParticleSystem* shine = UIPageShopMain::instance()->gameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
  ASSERT_NE(shine, nullptr);
  // The result is not checked, because the tab is locked and the click is meant to do nothing.
  // What counts is that the index stays at 0.
  Engine::UIDriver::Click(Tab(1).frameButton->gameObject());
  StepFrame();
  EXPECT_EQ(panel_->index(), 0) << "the tenant tab stays shut until its page is enabled";

  panel_->EnablePageButton(1);
  // The room tab is open at the start, so each entry is a real change of tab, and the last returns
  // to where it began.
  for (int open : {3, 1, 0}) {
    SCOPED_TRACE(open);
    ASSERT_TRUE(Engine::UIDriver::Click(Tab(open).frameButton->gameObject()));
    StepFrame();
    EXPECT_EQ(panel_->index(), open);
    for (int i = 0; i < UIPageMain::PAGE_COUNT; ++i) {
      EXPECT_EQ(Page(i).activeSelf(), i == open) << "page " << i;
      const UIPageTab& tab = Tab(i);
      if (i == open) {
        EXPECT_EQ(tab.icon->color(), Engine::Color::White());
        EXPECT_EQ(tab.frame->color(), Engine::Color::White());
      } else {
        EXPECT_EQ(tab.icon->color(), panel_->nonactiveIconColor);
        EXPECT_EQ(tab.frame->color(), panel_->nonactiveFrameColor);
        EXPECT_FLOAT_EQ(tab.iconRect->anchoredPosition().y, 0.0f);
        EXPECT_FLOAT_EQ(tab.frameRect->anchoredPosition().y, -30.0f);
        // A closed tab's icon shrinks to 0.6 as well as dropping and turning grey.
        EXPECT_FLOAT_EQ(tab.iconRect->transform().localScale().x, 0.6f);
      }
    }
    EXPECT_EQ(shine->isPlaying(), open == 3) << "the shop shines only while its tab is open";
  }
  EXPECT_EQ(panel_->GetNotificationIcon(2), Tab(2).notification.Get());
  // Valid indices run from 0 to 3, so the values just outside at either end give null instead of
  // reading past the list.
  EXPECT_EQ(panel_->GetNotificationIcon(4), nullptr);
  EXPECT_EQ(panel_->GetNotificationIcon(-1), nullptr);
}

struct DragCase {
  std::string name;
  /// A handle tap (maximise) before the drag; a shop tab open before it.
  bool maximised;
  bool shop;
  // Drag distance in screen pixels, added to the height one for one and not converted by the
  // canvas scale: 798 + 502 gives the 1300 expected while held.
  float dy;
  int moves;
  double frameSeconds;
  float heldHeight;
  PanelState state;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class UIPageMainDragTest : public UIPageMainTest, public ::testing::WithParamInterface<DragCase> {};

// A slow release goes by the height: 1348 stays maximised, 1148 falls back to normal. A quick one
// goes by its direction: 200 pixels are about 0.16 of the screen height, covered in five frames of
// 0.05 seconds, or over 0.6 per second. That maximises from 998 and restores from 1448, though
// both lie on the other side of 1223.
TEST_P(UIPageMainDragTest, TheHandleResizesWithinLimitsAndTheReleaseChoosesTheState) {
  const DragCase& c = GetParam();
  // Opening the shop already maximises the panel, so no case sets both flags.
  if (c.shop) panel_->OnClickPageButton(3);
  if (c.maximised) panel_->OnClickNavigation();
  ASSERT_TRUE(Settle());
  const float held = DragHandle(c.dy, c.moves, c.frameSeconds);
  // The height held is also limited: 300 down from normal stays at 798, 60 up from the maximum
  // stays at 1648, and with the shop open the handle does not move the panel at all.
  EXPECT_NEAR(held, c.heldHeight, 0.01f);
  EXPECT_FALSE(panel_->navigationButton->isDragging());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(panel_->panelState(), c.state);
  EXPECT_FLOAT_EQ(Height(), c.state == PanelState::Maximize ? kMax : kNormal);
}

// Slow drags take a second or more over at most 0.4 screen heights (0.5 per second is quick).
INSTANTIATE_TEST_SUITE_P(
    Panel, UIPageMainDragTest,
    ::testing::Values(DragCase{"EndingAbove1223Maximises", false, false, 502, 10, 0.1, 1300, PanelState::Maximize},
                      DragCase{"EndingBelow1223StaysNormal", false, false, 402, 10, 0.1, 1200, PanelState::Normal},
                      DragCase{"AQuickFlickUpMaximisesAtAnyHeight", false, false, 200, 2, 0.05, 998, PanelState::Maximize},
                      DragCase{"NoLowerThanNormal", false, false, -300, 10, 0.1, kNormal, PanelState::Normal},
                      DragCase{"NoHigherThanMaximised", true, false, 60, 10, 0.1, kMax, PanelState::Maximize},
                      DragCase{"MaximisedDraggedToAbove1223Stays", true, false, -300, 10, 0.1, 1348, PanelState::Maximize},
                      DragCase{"MaximisedDraggedBelow1223Restores", true, false, -500, 10, 0.1, 1148, PanelState::Normal},
                      DragCase{"AQuickFlickDownRestores", true, false, -200, 2, 0.05, 1448, PanelState::Normal},
                      DragCase{"TheShopCannotBeDraggedDown", false, true, -500, 10, 0.1, kMax, PanelState::Maximize},
                      DragCase{"NorFlickedDown", false, true, -200, 2, 0.05, kMax, PanelState::Maximize}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST_F(UIPageMainTest, ADragHoldsTheEasingAndLightsTheDimmer) {
  panel_->OnClickNavigation();
  // One frame leaves the panel at 1223, halfway to the maximum, so the drag below catches it while
  // it is still moving.
  StepFrame();
  ASSERT_TRUE(panel_->isSizing());
  const float before = Height();
  const std::optional<Vector2> center = Engine::UIDriver::ScreenCenter(panel_->navigationButton->gameObject());
  ASSERT_TRUE(center.has_value());
  Frame({InputEvent::TouchDown(0, *center)}, 0.1);
  Frame({InputEvent::TouchMove(0, *center + Vector2{0, kNudge})}, 0.1);
  ASSERT_TRUE(panel_->navigationButton->isDragging());
  EXPECT_TRUE(panel_->panelDimmer->Enabled());
  // Taken once the drag has begun. A press alone is not yet a drag, so the panel may have eased
  // further since before was read, which is why the later check asks for at least that height.
  const float held = Height();
  StepFrames(3, 0.1);
  EXPECT_FLOAT_EQ(Height(), held) << "no easing while the handle is held";
  EXPECT_GE(held, before);
  // Released where it was last held, so no movement is added. The panel takes up its easing again
  // and finishes at the maximum.
  Frame({InputEvent::TouchUp(0, *center + Vector2{0, kNudge})}, 0.1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(panel_->panelState(), PanelState::Maximize);
}

}  // namespace
