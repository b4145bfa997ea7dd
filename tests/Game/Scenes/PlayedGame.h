#pragma once
// The moves a player makes in a launched game, shared by the end-to-end tests: pressing a room's
// widgets in the scrolling room page, tapping the street, renting a room through the gacha,
// taking the popups that come up with their own buttons, claiming missions from the header, and
// one round of ordinary play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Mission/MissionPopop.h"
#include "Game/Mission/MissionUI.h"
#include "Game/Room/ManagerContent.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogPrestige.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogQuit.h"
#include "Game/UI/Popop/Dialog/UIPopopDialogStaff.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaPrefab.h"
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"
#include "Game/UI/Popop/Main/UIPopopMainPeriodic.h"
#include "Game/UI/Popop/NewPacks/UIPopopNewPacksMain.h"
#include "Game/UI/Popop/UIPopopMainRank.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/Popop/UIPopupPlain.h"
#include "Game/UI/Popop/UIPopupRating.h"
#include "Game/UI/UIGridRankProgress.h"
#include "Game/UI/UIHeader.h"
#include "Game/UI/UIMain.h"
#include "Game/UI/UIMissionProgress.h"
#include "Game/UI/UIMissionProgressCollections.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"

#include "tests/Game/Scenes/LaunchedGame.h"

namespace Testing {

class PlayedGame : public LaunchedGame {
 protected:
  using PQ = Halvex::Vadozu::Pyrel::Shell::PQ;
  using UserDataManager = Halvex::Vadozu::Pyrel::UserData::UserDataManager;
  using MissionCategory = Halvex::Vadozu::Pyrel::UserData::MissionCategory;
  using MissionData = Halvex::Vadozu::Pyrel::UserData::MissionData;

  static Halvex::Vadozu::Pyrel::UI::Popop::UIPopupMain& Popups() { return *PQ::UI::Popop(); }
  static Halvex::Vadozu::Pyrel::UI::UIHeader& Header() { return *PQ::UI::Main()->Header(); }
  static std::string Current() { return Popups().lastPopop.value_or(""); }
  static Halvex::Vadozu::Pyrel::UserData::RankProgress& Rank() { return *UserDataManager::data.rank; }
  static std::vector<MissionData>& Active() { return UserDataManager::data.mission.activeMissions; }
  static Halvex::Vadozu::Pyrel::Room::RoomMain* Room(int slot) { return PQ::Vorn::Main()->GetRoom(0, slot); }

  template <class T>
  static T* Shown() {
    T* found = Engine::FindObjectOfType<T>();
    return found != nullptr && found->gameObject().activeInHierarchy() ? found : nullptr;
  }

  // Presses a widget of the room page, dragging the list toward it while it lies outside the list's
  // view: up the list first, then back down.
  bool PressListed(Engine::GameObject& object) {
    Engine::ScrollRect* list = PQ::UI::Page::Room()->scrollrect.Get();
    if (list == nullptr) return false;
    const Engine::RectTransform& view = Engine::RectTransform::Of(list->gameObject());
    const std::optional<Engine::Vector2> centre = Engine::UIDriver::ScreenCenter(list->gameObject());
    for (int attempt = 0; attempt < 10; ++attempt) {
      const std::optional<Engine::Vector2> at = Engine::UIDriver::ScreenCenter(object);
      const bool inView = object.activeInHierarchy() && at && view.ContainsScreenPoint(*at);
      if (inView) return player().Press(object);
      if (!centre || !at) return false;
      // The list carries the entry toward its middle.
      const float step = std::clamp(centre->y - at->y, -300.0f, 300.0f);
      player().Swipe(*centre, {centre->x, centre->y + step}, 10);
      player().Wait(0.5);
    }
    return false;
  }

  // Takes every popup that is up with its own button, as a player does, until none is.
  void TakePopups() {
    for (int i = 0; i < 30 && !Popups().IsPopupDisable(); ++i) {
      player().Wait(0.6);
      const std::string id = Current();
      if (!id.empty() && (seen_.empty() || seen_.back() != id)) seen_.push_back(id);
      Engine::Button* button = nullptr;
      if (id == "New Collectible") {
        if (auto* popup = Shown<Halvex::Vadozu::Pyrel::UI::Popop::Main::UIPopopMainCollectible>()) button = popup->confirmButton.Get();
      } else if (id == "Periodic") {
        if (auto* popup = Shown<Halvex::Vadozu::Pyrel::UI::Popop::Main::UIPopopMainPeriodic>()) button = popup->confirmButton.Get();
      } else if (id == "New Packs") {
        if (auto* popup = Shown<Halvex::Vadozu::Pyrel::UI::Popop::NewPacks::UIPopopNewPacksMain>()) button = popup->confirmButton.Get();
      } else if (id == "Rank Up") {
        if (auto* popup = Shown<Halvex::Vadozu::Pyrel::UI::Popop::UIPopopMainRank>()) button = popup->confirmButton.Get();
      } else if (id == "Rating") {
        if (auto* popup = Shown<Halvex::Vadozu::Pyrel::UI::Popop::UIPopupRating>()) button = popup->_lowStarButton.Get();
      } else if (id == "Mission" || id == "Settings") {
        button = Popups().CloseButton.Get();
      } else if (!id.empty()) {
        if (auto* popup = Shown<Halvex::Vadozu::Pyrel::UI::Popop::UIPopupPlain>()) button = popup->confirmButton.Get();
      }
      if (button != nullptr && button->gameObject().activeInHierarchy()) player().Press(button->gameObject());
    }
    player().Wait(0.6);
  }

  void TapStreet(int taps) {
    const Engine::Vector3 street = Engine::Camera::main()->WorldToScreenPoint({1.925f, 2.0f, 0.0f});
    for (int i = 0; i < taps; ++i) {
      player().TapScreen({street.x, street.y});
      player().Wait(0.05);
    }
  }

  // Fills an unlocked empty room through the gacha and takes the popups that follow.
  void Rent(Halvex::Vadozu::Pyrel::Room::RoomMain& room) {
    ASSERT_TRUE(PressListed(room.managerUI()->content.actionButton->gameObject()));
    ASSERT_EQ(Current(), "Gacha");
    auto* gacha = Engine::FindObjectOfType<Halvex::Vadozu::Pyrel::UI::Popop::Gacha::UIPopopGachaMain>();
    ASSERT_NE(gacha, nullptr);
    Engine::Button* card = gacha->elements[0]->button.Get();
    ASSERT_TRUE(player().WaitUntil([card] { return card->interactable(); }, 10.0));
    player().Wait(3.0);
    ASSERT_TRUE(player().Press(card->gameObject()));
    TakePopups();
    ASSERT_TRUE(room.progressData()->isFilled);
  }

  Halvex::Vadozu::Pyrel::UI::UIMissionProgress* HeaderButton(MissionCategory category) {
    for (const auto& button : Header().missionProgress->missionProgress()) {
      if (button && button->gameObject().activeInHierarchy() && button->data() && button->data()->category == category) {
        return button.Get();
      }
    }
    return nullptr;
  }

  // Claims every complete mission through its header button, taking the rewards as they come.
  int ClaimComplete() {
    int claimed = 0;
    for (int guard = 0; guard < 4; ++guard) {
      Halvex::Vadozu::Pyrel::UI::UIMissionProgress* done = nullptr;
      for (const auto& button : Header().missionProgress->missionProgress()) {
        if (button && button->gameObject().activeInHierarchy() && button->data() && button->data()->IsComplete()) {
          done = button.Get();
          break;
        }
      }
      if (done == nullptr) break;
      const int before = Rank().completedCount;
      EXPECT_TRUE(player().Press(done->_button->gameObject()));
      claimed += Rank().completedCount - before;
      TakePopups();
    }
    return claimed;
  }

  // One round of what the player does: collect with taps, open and rent the next room, buy levels
  // for the room a mission names (or the first room), hire staff, then claim.
  void PlayRound() {
    TapStreet(20);
    for (int slot = 0; slot < 5; ++slot) {
      Halvex::Vadozu::Pyrel::Room::RoomMain& room = *Room(slot);
      if (room.progressData()->isUnlocked) continue;
      if (UserDataManager::data.money >= room.DiscountedUnlockPrice()) {
        EXPECT_TRUE(PressListed(room.managerUI()->unlockButton->gameObject()));
      }
      break;
    }
    for (int slot = 0; slot < 5; ++slot) {
      Halvex::Vadozu::Pyrel::Room::RoomMain& room = *Room(slot);
      const auto& saved = *room.progressData();
      if (saved.isUnlocked && !saved.isFilled && !saved.isLeaved) Rent(room);
      if (::testing::Test::HasFatalFailure()) return;
    }
    int target = 0;
    for (const MissionData& mission : Active()) {
      if (mission.category == MissionCategory::UpgradeRoom && !mission.IsComplete()) target = mission.targetId % 5;
    }
    for (int press = 0; press < 10; ++press) PressListed(Room(target)->managerUI()->content.upgradeButton->gameObject());
    if (const MissionData* staff = UserDataManager::data.mission.GetDataByCategory(MissionCategory::OwnStaffLevel);
        staff != nullptr && !staff->IsComplete()) {
      Halvex::Vadozu::Pyrel::Room::RoomMain& room = *Room(0);
      if (room.progressData()->isFilled && PressListed(room.managerUI()->content.actionButton->gameObject()) &&
          Current() == "Staff Confirmation") {
        auto* dialog = Shown<Halvex::Vadozu::Pyrel::UI::Popop::Dialog::UIPopopDialogStaff>();
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr) player().Press(dialog->confirmButton->gameObject());
      }
      TakePopups();
    }
    ClaimComplete();
  }

  /// The popups TakePopups met, in order, each once per run of showings.
  std::vector<std::string> seen_;
};

}  // namespace Testing
