// Finger drags over the complex: a small move is a tap handed to the tap handler, a larger one a
// swipe; a quick flick pages once, a slow drag snaps to the nearest page, and a drag past the
// last reachable page keeps only a quarter of the overshoot.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "tests/Game/Vorn/ComplexFixture.h"

namespace {

using Engine::Input;
using Engine::InputEvent;

class CameraSwipeTest : public VornTesting::ComplexFixture {
 protected:
  CameraSwipeTest() {
    UserDataManager::data.buildings[1].isReadyToUnlock = true;  // a site: pages 0 and 1 reachable
    Generate();
    StepSeconds(1.0);
  }

  float Height() const { return static_cast<float>(Engine::Screen::Height()); }
  float CameraX() const { return pager_->transform().position().x; }
  float PageX(int page) const { return pager_->paginations[static_cast<std::size_t>(page)].x; }

  // Presses at the screen's centre, moves by `screenHeights` of the screen height over `seconds`
  // in frames of 1/60 s, and lifts.
  void Drag(float screenHeights, double seconds) {
    const Engine::Vector2 start{static_cast<float>(Engine::Screen::Width()) / 2, Height() / 2};
    Input::Post(InputEvent::MouseDown(start));
    StepFrame();
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int frame = 1; frame <= frames; ++frame) {
      Input::Post(InputEvent::MouseMove({start.x + screenHeights * Height() * frame / frames, start.y}));
      StepFrame();
    }
    Input::Post(InputEvent::MouseUp({start.x + screenHeights * Height(), start.y}));
    StepFrame();
  }
};

TEST_F(CameraSwipeTest, ASmallMoveIsATapAndALargerOneASwipe) {
  const int taps = caster_->totalTap;
  Drag(-0.005f, 0.2);
  EXPECT_EQ(caster_->totalTap, taps + 1) << "handed to the tap handler";
  StepSeconds(1.0);
  EXPECT_NEAR(CameraX(), PageX(0), 1e-3) << "the camera snaps back";

  Drag(-0.02f, 0.5);
  EXPECT_EQ(caster_->totalTap, taps + 1) << "a swipe is no tap";
}

TEST_F(CameraSwipeTest, AQuickFlickPagesOnceAndASlowDragSnapsToTheNearestPage) {
  struct Case {
    const char* name;
    float screenHeights;
    double seconds;
    int page;
  };
  for (const Case& c : std::vector<Case>{{"a slow drag of a twentieth stays", -0.05f, 1.0, 0},
                                         {"a quick flick of a twentieth pages once", -0.05f, 0.05, 1},
                                         {"a quick flick back", 0.05f, 0.05, 0},
                                         {"a flick left of page 0 stays", 0.05f, 0.05, 0}}) {
    SCOPED_TRACE(c.name);
    Drag(c.screenHeights, c.seconds);
    StepSeconds(1.0);
    EXPECT_EQ(pager_->index(), c.page);
    EXPECT_NEAR(CameraX(), PageX(c.page), 1e-3);
  }
}

TEST_F(CameraSwipeTest, ADragPastTheLastReachablePageKeepsAQuarterOfTheOvershoot) {
  pager_->SwipePage(1);
  StepSeconds(1.5);
  ASSERT_NEAR(CameraX(), PageX(1), 1e-3);
  const Engine::Vector2 start{static_cast<float>(Engine::Screen::Width()) / 2, Height() / 2};
  Input::Post(InputEvent::MouseDown(start));
  StepFrame();
  Input::Post(InputEvent::MouseMove({start.x - 0.2f * Height(), start.y}));  // 2 units to the right
  StepFrame();
  EXPECT_NEAR(CameraX(), PageX(1) + 2.0f * 0.25f, 1e-3);
  Input::Post(InputEvent::MouseUp({start.x - 0.2f * Height(), start.y}));
  StepSeconds(1.0);
  EXPECT_EQ(pager_->index(), 1) << "no page beyond the site";
  EXPECT_NEAR(CameraX(), PageX(1), 1e-3);
}

}  // namespace
