// The game scene of a fresh game drawn without a display: the picture is not blank, the first
// room's unlock button is drawn where the layout puts it, and once the room is bought and rented
// that place shows something else.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIDriver.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using P::UserData::UserDataManager;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class GameSceneCaptureTest : public Testing::EngineFixture {
 protected:
  GameSceneCaptureTest() : player_(runtime(), backend_, clock_) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The room page as a player who knows the lessons sees it: the first lesson lowers the panel.
    P::Tutorial::TutorialMain::skipTutorial = true;
    Engine::Screen::SetSize(kWidth, kHeight);
    P::Scenes::GameScenes::RegisterAll();
    // Opened without the loading scene, the game scene loads the tables and a new save itself.
    Engine::SceneManager::LoadScene(P::Scenes::GameScene::BUILD_INDEX);
    interactive_ = player_.WaitUntil([] { return P::Scenes::GameScenes::IsInteractive(); }, 10.0);
    player_.Wait(1.0);  // the room page and its entries settle
  }

  ~GameSceneCaptureTest() override { P::Tutorial::TutorialMain::skipTutorial = false; }

  static P::Room::RoomMain& Room0() { return *PQ::Vorn::Main()->GetRoom(0, 0); }

  // A point inside the unlock button, beside its price label.
  static std::optional<Engine::Vector2> UnlockPoint() {
    const auto centre = Engine::UIDriver::ScreenCenter(Room0().managerUI()->unlockButton->gameObject());
    if (!centre) return std::nullopt;
    return Engine::Vector2{centre->x, centre->y - 4.0f};
  }

  Engine::ScriptedPlayer player_;
  Engine::OffscreenCapture capture_;
  bool interactive_ = false;
};

TEST_F(GameSceneCaptureTest, TheFirstRoomsUnlockButtonIsDrawnWhereItStandsAndGoesOnceTheRoomIsRented) {
  ASSERT_TRUE(interactive_);
  const Engine::CapturedImage before = capture_.Capture(kWidth, kHeight);
  ASSERT_FALSE(before.empty());
  std::set<std::uint32_t> colours;
  for (int y = 0; y < before.height; y += 7) {
    for (int x = 0; x < before.width; x += 7) {
      const auto p = before.Pixel(x, y);
      colours.insert(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
    }
  }
  EXPECT_GT(colours.size(), 8u) << "the picture is nearly blank";

  const std::optional<Engine::Vector2> point = UnlockPoint();
  ASSERT_TRUE(point.has_value());
  ASSERT_TRUE(point->x >= 0 && point->x < kWidth && point->y >= 0 && point->y < kHeight);
  // The button is what is drawn there: hidden for one capture, that point changes and a point
  // far from it does not.
  const Engine::Vector2 away{point->x, point->y > kHeight / 2.0f ? point->y - 300.0f : point->y + 300.0f};
  Engine::GameObject& button = Room0().managerUI()->unlockButton->gameObject();
  // No frame passes between the two captures, so nothing else moves.
  button.SetActive(false);
  const Engine::CapturedImage hidden = capture_.Capture(kWidth, kHeight);
  button.SetActive(true);
  EXPECT_NE(hidden.PixelAtScreen(point->x, point->y), before.PixelAtScreen(point->x, point->y));
  EXPECT_EQ(hidden.PixelAtScreen(away.x, away.y), before.PixelAtScreen(away.x, away.y));

  // Bought with its button and rented: the button is gone and the room's widgets stand there.
  ASSERT_TRUE(player_.Press(Room0().managerUI()->unlockButton->gameObject()));
  const auto id = PQ::Database()->queries().GetRandomTenant(std::nullopt, -1);
  ASSERT_TRUE(id.has_value());
  Room0().FillRoom(*PQ::Database()->tenants().Find(*id));
  player_.Wait(1.0);
  const Engine::CapturedImage after = capture_.Capture(kWidth, kHeight);
  ASSERT_FALSE(after.empty());
  EXPECT_NE(after.PixelAtScreen(point->x, point->y), before.PixelAtScreen(point->x, point->y));
}

}  // namespace
