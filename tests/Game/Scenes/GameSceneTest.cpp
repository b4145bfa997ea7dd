// The game scene as the loading scene hands it over, on the shipped tables and a new player's
// save, played through the headless back end: a room bought by pressing its button, a tap on
// the street speeding its bar, taps under a popup ignored, and paging by swipes and flicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Game/Background/BackgroundBaseRealtime.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Character/CharacterFiguran.h"
#include "Game/Character/CharacterOwner.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Times/TimesMain.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaPrefab.h"
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornModifier.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using P::UserData::UserDataManager;

class GameSceneTest : public Testing::EngineFixture {
 protected:
  GameSceneTest() : player_(runtime(), backend_, clock_) {}

  // The game scene on a new player's save of the given rank (rank 1 may build building 1), with
  // every lesson learned so that nothing waits for one. Opened without the loading scene, the scene
  // loads the tables and the save itself as it wakes; the complex is laid out on its first frame.
  void Start(int rankLevel = 0) {
    Engine::Screen::SetSize(1080, 1920);
    P::Scenes::GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(P::Scenes::GameScene::BUILD_INDEX);
    for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
      UserDataManager::data.tutorial[marker] = true;
    }
    UserDataManager::data.rank->level = rankLevel;
    interactive_ = player_.WaitUntil([] { return P::Scenes::GameScenes::IsInteractive(); }, 10.0);
  }

  P::Room::RoomMain* Room0() const { return PQ::Vorn::Main()->GetRoom(0, 0); }

  // A screen point over the middle of building 0, above the bottom panel: no world object takes
  // it and no widget lies there (the side arrows keep to the screen's edges).
  static Engine::Vector2 Street() {
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint({1.925f, 2.0f, 0.0f});
    return {screen.x, screen.y};
  }

  void BuyAndRentRoom0() {
    UserDataManager::data.money = 1000;
    player_.Frames();
    P::Room::RoomUI* ui = Room0()->managerUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->unlockButton);
    ASSERT_TRUE(player_.Press(ui->unlockButton->gameObject()));
    ASSERT_TRUE(Room0()->progressData()->isUnlocked);
    const auto* tenant = PQ::Database()->tenants().Find(PQ::Database()->queries().GetRandomTenant(std::nullopt, -1).value());
    ASSERT_NE(tenant, nullptr);
    Room0()->FillRoom(*tenant);
  }

  Engine::ScriptedPlayer player_;
  bool interactive_ = false;
};

TEST_F(GameSceneTest, TheSceneStandsWithEveryPartInPlace) {
  Start();
  ASSERT_TRUE(interactive_);
  ASSERT_NE(PQ::Vorn::Main(), nullptr);
  EXPECT_EQ(PQ::Vorn::Main()->buildings.count(0), 1u);
  for (int slot = 0; slot < 5; ++slot) EXPECT_NE(PQ::Vorn::Main()->GetRoom(0, slot), nullptr) << slot;
  ASSERT_NE(PQ::UI::Main(), nullptr);
  ASSERT_NE(PQ::UI::Main()->Header(), nullptr);
  EXPECT_TRUE(PQ::UI::Main()->CameraSideNotif);
  EXPECT_NE(PQ::UI::Popop(), nullptr);
  EXPECT_NE(PQ::Times(), nullptr);
  EXPECT_NE(PQ::Background(), nullptr);
  ASSERT_NE(PQ::Camera::Cast(), nullptr);
  EXPECT_TRUE(PQ::Camera::Cast()->owner);
  EXPECT_FALSE(runtime().FindObjectsOfType<P::Character::CharacterFiguran>(true).empty());
  // The camera starts on page 0.
  EXPECT_NEAR(Engine::Camera::main()->transform().position().x, 1.925f, 1e-3);
}

TEST_F(GameSceneTest, ABoughtRoomEarnsAndAStreetTapSpeedsItsBar) {
  Start();
  ASSERT_TRUE(interactive_);
  BuyAndRentRoom0();
  player_.Wait(0.5);
  int taps = 0;
  auto subscription = PQ::Camera::Cast()->OnTapEvent.Add([&] { ++taps; });
  const float before = Room0()->progressData()->elapsedTime;
  const int totalBefore = PQ::Camera::Cast()->totalTap;
  player_.TapScreen(Street());
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(PQ::Camera::Cast()->totalTap, totalBefore + 1);
  // One tap moves the bar by a second; the two frames of the tap add their own time.
  EXPECT_GT(Room0()->progressData()->elapsedTime - before, 0.9f);

  // A full bar waits for the next tap, which collects it.
  const float cycle = Room0()->database()->cycleDuration;
  ASSERT_TRUE(player_.WaitUntil([&] { return Room0()->managerUI()->barIsFull(); }, cycle + 2.0));
  const double money = UserDataManager::data.money;
  player_.Wait(1.5);
  EXPECT_DOUBLE_EQ(UserDataManager::data.money, money);
  player_.TapScreen(Street());
  EXPECT_GT(UserDataManager::data.money, money);
  EXPECT_LT(Room0()->progressData()->elapsedTime, cycle);
}

TEST_F(GameSceneTest, TheGachaFillsAnEmptyRoomAndRevealsTheTenant) {
  Start();
  ASSERT_TRUE(interactive_);
  UserDataManager::data.money = 1000;
  P::Room::RoomUI* ui = Room0()->managerUI();
  ASSERT_TRUE(player_.Press(ui->unlockButton->gameObject()));
  // The room's widgets sit low in the list: a drag up the list shows them whole.
  player_.Swipe({540.0f, 250.0f}, {540.0f, 650.0f}, 12);
  player_.Wait(0.5);
  ASSERT_TRUE(player_.Press(ui->content.actionButton->gameObject()));
  auto* popups = PQ::UI::Popop();
  ASSERT_EQ(popups->lastPopop.value_or(""), "Gacha");
  // Forced: the overlay does not close it.
  EXPECT_FALSE(popups->isCloseable);

  auto* gacha = runtime().FindObjectOfType<P::UI::Popop::Gacha::UIPopopGachaMain>();
  ASSERT_NE(gacha, nullptr);
  Engine::Button* card = gacha->elements.at(0)->button.Get();
  // The free card is drawn once the show clip is over, then spins and settles.
  ASSERT_TRUE(player_.WaitUntil([card] { return card->interactable(); }, 10.0));
  player_.Wait(3.0);
  ASSERT_TRUE(player_.Press(card->gameObject()));

  ASSERT_TRUE(player_.WaitUntil([popups] { return popups->lastPopop.value_or("") == "New Collectible"; }, 5.0));
  EXPECT_EQ(popups->descriptionIndex, 0);  // a tenant the player did not have
  ASSERT_TRUE(Room0()->progressData()->isFilled);
  auto* reveal = runtime().FindObjectOfType<P::UI::Popop::Main::UIPopopMainCollectible>();
  ASSERT_NE(reveal, nullptr);
  EXPECT_EQ(reveal->displayName->text(), PQ::Database()->tenants().Find(*Room0()->progressData()->tenantId)->name);
  player_.Wait(1.0);
  ASSERT_TRUE(player_.Press(reveal->confirmButton->gameObject()));
  ASSERT_TRUE(player_.WaitUntil([popups] { return popups->IsPopupDisable(); }, 5.0));

  // The bar fills and a street tap collects it.
  const float cycle = Room0()->database()->cycleDuration;
  ASSERT_TRUE(player_.WaitUntil([&] { return Room0()->managerUI()->barIsFull(); }, cycle + 2.0));
  const double money = UserDataManager::data.money;
  player_.TapScreen(Street());
  EXPECT_GT(UserDataManager::data.money, money);
}

TEST_F(GameSceneTest, StreetTapsUnderAPopupAreIgnored) {
  Start();
  ASSERT_TRUE(interactive_);
  BuyAndRentRoom0();
  int taps = 0;
  auto subscription = PQ::Camera::Cast()->OnTapEvent.Add([&] { ++taps; });
  PQ::UI::Popop()->lastPopop = "Settings";
  const float before = Room0()->progressData()->elapsedTime;
  const int totalBefore = PQ::Camera::Cast()->totalTap;
  player_.TapScreen(Street());
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(PQ::Camera::Cast()->totalTap, totalBefore);
  EXPECT_LT(Room0()->progressData()->elapsedTime - before, 0.5f);
}

TEST_F(GameSceneTest, SwipesAndFlicksPageToTheSiteAndBack) {
  Start(1);
  ASSERT_TRUE(interactive_);
  auto* pager = PQ::Camera::Page();
  ASSERT_NE(pager, nullptr);
  ASSERT_EQ(pager->index(), 0);
  // Across the building, above the bottom panel and its handle.
  const Engine::Vector2 centre = {540.0f, 1350.0f};
  // A slow drag of half a screen to the left goes to the next page (the site of building 1).
  player_.Swipe(centre, {centre.x - 540.0f, centre.y}, 30);
  player_.Wait(1.5);
  EXPECT_EQ(pager->index(), 1);
  EXPECT_NEAR(Engine::Camera::main()->transform().position().x, 1.925f + 7.11f, 0.02f);
  // A tap on the site buys the building: the world object takes the tap, the street does not.
  auto* site = PQ::Vorn::Modifier()->constructElements.at(1).control.Get();
  ASSERT_NE(site, nullptr);
  UserDataManager::data.money = 1e12;
  int taps = 0;
  auto subscription = PQ::Camera::Cast()->OnTapEvent.Add([&] { ++taps; });
  // The upper part of its sign, clear of the bottom panel.
  const Engine::Vector3 sign = site->transform().position();
  ASSERT_TRUE(player_.TapWorld({sign.x, sign.y + 0.8f, sign.z}));
  EXPECT_LT(UserDataManager::data.money, 1e12);
  const auto& building = UserDataManager::data.buildProgressId;
  EXPECT_TRUE(std::find(building.begin(), building.end(), 1) != building.end() || UserDataManager::data.buildings[1].isBuilt);
  EXPECT_EQ(taps, 0);
  // A short fast flick to the right comes back one page.
  player_.Swipe(centre, {centre.x + 120.0f, centre.y}, 2);
  player_.Wait(1.5);
  EXPECT_EQ(pager->index(), 0);
  EXPECT_NEAR(Engine::Camera::main()->transform().position().x, 1.925f, 0.02f);
}

}  // namespace
