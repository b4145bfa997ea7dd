// The side arrows: each blinks toward the nearest page in its direction with something to do,
// and a tap on it pages the camera there.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Camera/CameraSideNotification.h"
#include "Game/UI/UIMain.h"
#include "tests/Game/Vorn/VornFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Camera::CameraPagination;
using Halvex::Vadozu::Pyrel::Camera::CameraSideNotification;

// Builds a pager with five pages and a left and a right arrow, each a button with a separate child
// icon. The tests set notifications on pages and then read the icons' alpha, where 1 is lit and 0
// is dark.
class CameraSideNotificationTest : public VornTesting::VornFixture {
 protected:
  CameraSideNotificationTest() {
    pager_ = &Engine::GameObject::Create("Camera").AddComponent<CameraPagination>();
    pager_->InitializePaginations(0.0f);  // five pages: four building rows and one more
    auto& display = Engine::GameObject::Create("Main Canvas").AddComponent<Halvex::Vadozu::Pyrel::UI::UIMain>();
    Engine::GameObject& arrows = Engine::GameObject::Create("Side Notification", &display.transform());
    // Inactive while the buttons and icons are added, so the arrows first become active with both
    // icons assigned.
    arrows.SetActive(false);
    arrows_ = &arrows.AddComponent<CameraSideNotification>();
    for (bool right : {false, true}) {
      Engine::GameObject& button = Engine::GameObject::Create(right ? "Right" : "Left", &arrows.transform());
      button.AddComponent<Engine::Image>();
      (right ? rightButton_ : leftButton_) = &button.AddComponent<Engine::Button>();
      Engine::Image& icon = Engine::GameObject::Create("Icon", &button.transform()).AddComponent<Engine::Image>();
      (right ? arrows_->rightIcon : arrows_->leftIcon) = &icon;
    }
    arrows.SetActive(true);
    display.CameraSideNotif = arrows_;
    StepFrame();
  }

  float Alpha(const Engine::Ref<Engine::Image>& icon) const { return icon->color().a; }

  CameraPagination* pager_ = nullptr;
  CameraSideNotification* arrows_ = nullptr;
  Engine::Button* leftButton_ = nullptr;
  Engine::Button* rightButton_ = nullptr;
};

// The search starts beside the given page and never reports that page itself: from page 1 to the
// right it skips the quiet page 2 and stops at 3, not 4. A failed search still overwrites the
// output, turning -1 into 0, so only the return value tells "none" from "page 0".
TEST_F(CameraSideNotificationTest, TheNearestNotifiedPageInEachDirectionIsFound) {
  pager_->ShowNotification(0, true);
  pager_->ShowNotification(3, true);
  pager_->ShowNotification(4, true);
  struct Case {
    int index;
    int direction;
    bool found;
    int page;
  };
  for (const Case& c : std::vector<Case>{{1, 1, true, 3}, {1, -1, true, 0}, {3, 1, true, 4}, {0, -1, false, 0}, {4, 1, false, 0}, {2, -1, true, 0}}) {
    int page = -1;
    EXPECT_EQ(arrows_->HasNotification(c.index, c.direction, page), c.found) << c.index << " " << c.direction;
    EXPECT_EQ(page, c.page) << c.index << " " << c.direction;
  }
}

TEST_F(CameraSideNotificationTest, TheArrowBlinksTowardWorkAndItsTapPagesThere) {
  // From page 1 the only work, on page 4, lies to the right, and page 0 on the left has none.
  pager_->SwipePage(1);
  pager_->ShowNotification(4, true);
  StepFrame(0.01);  // the reset blinks at once
  ASSERT_TRUE(arrows_->isBlink());
  EXPECT_EQ(Alpha(arrows_->rightIcon), 1.0f);
  EXPECT_EQ(Alpha(arrows_->leftIcon), 0.0f) << "nothing to do on page 0";
  EXPECT_FALSE(arrows_->leftIcon->raycastTarget()) << "an arrow without work takes no taps";
  EXPECT_TRUE(arrows_->rightIcon->raycastTarget());

  int steps = 0;
  // The limit of 100 ends the loop if the blink never switches off.
  while (arrows_->isBlink() && steps < 100) {
    StepFrame(0.02);
    ++steps;
  }
  // Twelve frames of 0.02 s make 0.24 s, just short of the step; the thirteenth reaches 0.26 s.
  EXPECT_EQ(steps, 13) << "a blink step every 0.25 s";
  EXPECT_FALSE(arrows_->isBlink());
  EXPECT_EQ(Alpha(arrows_->rightIcon), 0.0f);

  // The icon is dark at this moment, yet the click still pages from 1 directly to 4.
  rightButton_->onClick().Invoke();
  EXPECT_EQ(pager_->index(), 4);
}

}  // namespace
