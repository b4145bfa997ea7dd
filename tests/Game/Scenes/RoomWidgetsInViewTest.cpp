// The room widgets of a complex larger than the screen: the display refreshes only the buildings
// the player may see, so these tests swipe across the complex and check, frame by frame, that
// every room that can be seen (through the camera or in the room page's list) shows its stay and
// its upgrade button as they are; and that rooms out of view still earn and still flag their page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/UserData/VornProgress.h"
#include "Game/Vorn/VornMain.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using Engine::Input;
using Engine::InputEvent;
using P::Shell::PQ;
using P::UserData::UserDataManager;

constexpr int kBuilt = 6;
// A long stay of each room, distinct per room, so that each label reads its own clock.
constexpr int kStay = 1200;

class RoomWidgetsInViewTest : public Testing::EngineFixture {
 protected:
  RoomWidgetsInViewTest() : player_(runtime(), backend_, clock_) {}

  // The game scene on a save with the first six buildings built and every room rented by the
  // first tenant for about twenty minutes, with no money; every lesson learned. `shape` changes
  // the save before the complex is laid out.
  bool Start(const std::function<void(P::UserData::VornProgress&)>& shape = {}) {
    Engine::Screen::SetSize(1080, 1920);
    P::Scenes::GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(P::Scenes::GameScene::BUILD_INDEX);
    auto& data = UserDataManager::data;
    for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
      data.tutorial[marker] = true;
    }
    data.money = 0;
    if (data.buildings.size() < static_cast<std::size_t>(kBuilt)) data.buildings.resize(kBuilt);
    for (int b = 0; b < kBuilt; ++b) {
      auto& building = data.buildings[static_cast<std::size_t>(b)];
      building.isBuilt = true;
      building.isReadyToUnlock = true;
      building.rooms.resize(5);
      for (int slot = 0; slot < 5; ++slot) {
        auto& room = building.rooms[static_cast<std::size_t>(slot)];
        room.buildingId = b;
        room.isUnlocked = room.hasUnlocked = room.isReadyToUnlock = true;
        room.level = 1;
        room.isFilled = true;
        room.tenantId = "1";
        room.tenantRestDuration = kStay + b * 60 + slot;
      }
    }
    if (shape) shape(data);
    return player_.WaitUntil([] { return P::Scenes::GameScenes::IsInteractive(); }, 10.0);
  }

  static P::Room::RoomMain* Room(int building, int slot) { return PQ::Vorn::Main()->GetRoom(building, slot); }

  // The room's stay frame lies within the camera's view.
  static bool SeenByCamera(const P::Room::RoomMain& room) {
    const Engine::Camera* camera = Engine::Camera::main();
    const float half = camera->orthographicSize() * camera->aspect();
    const float x = camera->transform().position().x;
    const float roomX = room.transform().position().x;
    constexpr float kHalfRoom = 1.9f;  // the double room's half width
    return roomX + kHalfRoom > x - half && roomX - kHalfRoom < x + half;
  }

  // The room's entry in the room page overlaps the list's view.
  static bool SeenInList(const P::Room::RoomUI& ui) {
    const Engine::ScrollRect* list = PQ::UI::Page::Room()->scrollrect.Get();
    const Engine::RectTransform* view =
        list->viewport() ? list->viewport().Get() : list->gameObject().GetComponent<Engine::RectTransform>();
    const auto entry = ui.gameObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
    const auto shown = view->GetWorldCorners();
    // Corners: bottom-left, top-left, top-right, bottom-right.
    return entry[1].y > shown[0].y && entry[0].y < shown[1].y;
  }

  static std::string Clock(int seconds) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
  }

  // Every room that can be seen shows its stay and, with money for any upgrade, an upgrade button
  // that takes a press and wears the enabled look. Returns the rooms checked.
  int CheckSeenRooms() {
    int checked = 0;
    const auto& looks = PQ::UI::Main()->costButtonSprites;
    for (int b = 0; b < kBuilt; ++b) {
      for (int slot = 0; slot < 5; ++slot) {
        P::Room::RoomMain* room = Room(b, slot);
        P::Room::RoomUI* ui = room != nullptr ? room->managerUI() : nullptr;
        if (ui == nullptr) continue;
        const bool camera = SeenByCamera(*room);
        const bool listed = SeenInList(*ui);
        if (!camera && !listed) continue;
        ++checked;
        const std::string where = "room " + std::to_string(b) + "/" + std::to_string(slot) + " in frame " +
                                  std::to_string(player_.framesRun());
        if (camera) {
          EXPECT_EQ(room->time->text(), Clock(room->progressData()->tenantRestDuration)) << where;
        }
        if (listed) {
          EXPECT_TRUE(ui->content.upgradeButton->interactable()) << where;
          EXPECT_TRUE(looks.size() >= 2 && ui->content.upgradeSprite->sprite() == looks[1]) << where;
        }
      }
    }
    return checked;
  }

  // A slow drag of half a screen to the left, which pages once, then the settling, checking the
  // rooms in view after every frame.
  int SwipeToTheNextPageChecking() {
    const Engine::Vector2 from{540.0f, 1350.0f};
    int checked = 0;
    Input::Post(InputEvent::MouseDown(from));
    player_.Frames(1);
    checked += CheckSeenRooms();
    constexpr int kSteps = 30;
    for (int step = 1; step <= kSteps; ++step) {
      Input::Post(InputEvent::MouseMove({from.x - 540.0f * step / kSteps, from.y}));
      player_.Frames(1);
      checked += CheckSeenRooms();
    }
    Input::Post(InputEvent::MouseUp({from.x - 540.0f, from.y}));
    for (int frame = 0; frame < 90; ++frame) {
      player_.Frames(1);
      checked += CheckSeenRooms();
    }
    return checked;
  }

  Engine::ScriptedPlayer player_;
};

TEST_F(RoomWidgetsInViewTest, EveryRoomSwipedIntoViewShowsItsStayAndItsUpgradeButtonAsTheyAre) {
  ASSERT_TRUE(Start());
  P::Camera::CameraPagination* pager = PQ::Camera::Page();
  ASSERT_EQ(pager->index(), 0);
  // The stays run down everywhere while the player looks at the first building, and money
  // arrives for every upgrade.
  player_.Wait(3.0);
  ASSERT_LT(Room(kBuilt - 1, 4)->progressData()->tenantRestDuration, kStay + (kBuilt - 1) * 60 + 4);
  UserDataManager::data.money = 1e15;
  for (int page = 1; page < kBuilt; ++page) {
    EXPECT_GT(SwipeToTheNextPageChecking(), 0) << "page " << page;
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(pager->index(), page);
  }
  // The last building, swiped to, shows each room's own stay.
  P::Room::RoomMain* last = Room(kBuilt - 1, 4);
  EXPECT_EQ(last->time->text(), Clock(last->progressData()->tenantRestDuration));
}

TEST_F(RoomWidgetsInViewTest, RoomsOutOfViewStillFillTheirBarsAndFlagTheirPage) {
  // Far from the first page: a room waiting for a tenant and a rented room of 20-second cycles.
  ASSERT_TRUE(Start([](P::UserData::VornProgress& data) {
    auto& waiting = data.buildings[kBuilt - 1].rooms[0];
    waiting.isFilled = false;
    waiting.tenantId.reset();
  }));
  P::Room::RoomMain* rented = Room(kBuilt - 1, 4);
  ASSERT_FALSE(SeenByCamera(*rented));
  const float before = rented->barValue();
  player_.Wait(2.0);
  EXPECT_NEAR(rented->barValue() - before, 2.0f, 0.05f);
  EXPECT_TRUE(PQ::Camera::Page()->paginations[kBuilt - 1].showNotification);
  EXPECT_FALSE(PQ::Camera::Page()->paginations[kBuilt - 2].showNotification);
}

}  // namespace
