// A new player's first launch, headless, from scene 0 with the application's own scenes: the
// loading screen hands over to the game, and the scripted player unlocks the first room, invites a
// tenant through the forced gacha and collects its first rent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Loading/LoaderMain.h"
#include "Game/Room/ManagerContent.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaPrefab.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using P::UserData::UserDataManager;

class LaunchTest : public Testing::EngineFixture {
 protected:
  LaunchTest() : player_(runtime(), backend_, clock_) {
    Engine::Screen::SetSize(1080, 1920);
    P::Scenes::GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(0);
  }

  // Runs the launch, noting each new loading label and the label shown in the frame before the
  // game scene became active.
  bool Launch() {
    return player_.WaitUntil(
        [this] {
          if (Engine::SceneManager::GetActiveScene().buildIndex() == 0) {
            if (auto* loader = Engine::FindObjectOfType<P::Loading::LoaderMain>()) {
              const std::string text = loader->loadingInfo ? loader->loadingInfo->text() : "";
              if (labels_.empty() || labels_.back() != text) labels_.push_back(text);
            }
          }
          return P::Scenes::GameScenes::IsInteractive();
        },
        30.0);
  }

  static P::Room::RoomMain& Room0() { return *PQ::Vorn::Main()->GetRoom(0, 0); }

  Engine::ScriptedPlayer player_;
  std::vector<std::string> labels_;
};

TEST_F(LaunchTest, TheLoadingScreenHandsOverAndTheFirstRoomIsRentedThroughTheGacha) {
  ASSERT_TRUE(Launch());
  const auto at = [this](const std::string& label) { return std::find(labels_.begin(), labels_.end(), label); };
  ASSERT_NE(at("Memuat... 15 %"), labels_.end());
  ASSERT_NE(at("Memuat... 44 %"), labels_.end());
  EXPECT_LT(at("Memuat... 15 %"), at("Memuat... 44 %"));
  // The game came after the bar was full (the closing part of the loading animation plays then).
  EXPECT_EQ(labels_.back(), "Memuat... 100 %");
  ASSERT_NE(PQ::Times(), nullptr);
  ASSERT_NE(PQ::Database(), nullptr);

  // A new player: the first room is free to open.
  P::Room::RoomUI* ui = Room0().managerUI();
  ASSERT_NE(ui, nullptr);
  ASSERT_FALSE(Room0().progressData()->isUnlocked);
  ASSERT_TRUE(player_.Press(ui->unlockButton->gameObject()));
  ASSERT_TRUE(Room0().progressData()->isUnlocked);

  // The empty room's action button opens the forced gacha, which spins and settles.
  // The room's widgets sit low in the list: a drag up the list shows them whole.
  player_.Swipe({540.0f, 250.0f}, {540.0f, 650.0f}, 12);
  player_.Wait(0.5);
  ASSERT_TRUE(player_.Press(ui->content.actionButton->gameObject()));
  auto* popups = PQ::UI::Popop();
  ASSERT_EQ(popups->lastPopop.value_or(""), "Gacha");
  EXPECT_FALSE(popups->isCloseable);
  auto* gacha = Engine::FindObjectOfType<P::UI::Popop::Gacha::UIPopopGachaMain>();
  ASSERT_NE(gacha, nullptr);
  ASSERT_FALSE(gacha->elements.empty());
  Engine::Button* card = gacha->elements[0]->button.Get();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(player_.WaitUntil([card] { return card->interactable(); }, 10.0));
  player_.Wait(3.0);
  ASSERT_TRUE(player_.Press(card->gameObject()));

  // A new player's first draw moves straight in: the reveal waits for the lesson after it.
  ASSERT_TRUE(player_.WaitUntil([popups] { return popups->IsPopupDisable(); }, 5.0));
  ASSERT_TRUE(Room0().progressData()->isFilled);
  ASSERT_TRUE(Room0().progressData()->tenantId.has_value());
  EXPECT_NE(popups->lastPopop.value_or(""), "New Collectible");

  // The bar fills and a tap on the street collects the rent.
  const float cycle = Room0().database()->cycleDuration;
  ASSERT_TRUE(player_.WaitUntil([&] { return Room0().managerUI()->barIsFull(); }, cycle + 2.0));
  const double money = UserDataManager::data.money;
  const Engine::Vector3 street = Engine::Camera::main()->WorldToScreenPoint({1.925f, 2.0f, 0.0f});
  player_.TapScreen({street.x, street.y});
  EXPECT_GT(UserDataManager::data.money, money);
}

}  // namespace
