// The launched game laid out on screens of different heights: the ground floor of the first
// building stays in view above the bottom panel.
#include <gtest/gtest.h>

#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Page/UIPageMain.h"
#include "Game/Vorn/VornMain.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;

struct ScreenCase {
  const char* name;
  int width;
  int height;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class CameraPanelFitTest : public Testing::LaunchedGame, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraPanelFitTest, TheGroundFloorStaysAboveTheBottomPanel) {
  const ScreenCase& c = GetParam();
  SkipLessons();  // the first lesson lowers the panel out of the way
  ASSERT_TRUE(Launch(c.width, c.height));
  const Engine::Camera* camera = Engine::Camera::main();
  ASSERT_NE(camera, nullptr);

  // The bottom of the ground floor: room 0's floor, half a room below its centre.
  const Engine::Vector3 room = Room0().transform().position();
  const Engine::Vector3 floor =
      camera->WorldToScreenPoint({room.x, room.y - P::Vorn::VornMain::ROOM_HEIGHT / 2.0f, room.z});
  // The top of the panel, which stands at its normal height in a new game.
  P::UI::Page::UIPageMain* page = P::Shell::PQ::UI::Page::Main();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->panelState(), P::UI::Page::PanelState::Normal);
  Engine::Vector2 panelTop{};
  ASSERT_TRUE(page->panel->LocalPointToScreen({0.0f, page->panel->rect().yMax()}, panelTop));
  EXPECT_GT(floor.y, panelTop.y) << "the ground floor's bottom lies behind the panel";
  // And the roof is not pushed off the top of the screen for it.
  const Engine::Vector3 roof = camera->WorldToScreenPoint({room.x, room.y + 3.0f * P::Vorn::VornMain::ROOM_HEIGHT, room.z});
  EXPECT_LT(roof.y, static_cast<float>(c.height));
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraPanelFitTest,
                         ::testing::Values(ScreenCase{"Phone", 1080, 1920}, ScreenCase{"ShortWindow", 1080, 1500},
                                           ScreenCase{"ShorterWindow", 540, 700}, ScreenCase{"Square", 900, 900}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
