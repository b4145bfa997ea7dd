// The customization popup from the real launch: renaming a building by typing on the keyboard,
// paying for it or being sent for gems, and choosing among the wallpapers the rank and the gem
// shop unlocked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Render/Material.h"
#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIDriver.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Page/UIPageRoomMain.h"
#include "Game/UI/Page/UIPageRoomPrefab.h"
#include "Game/UI/Popop/Customization/UIPopopCustomizationMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using P::UI::Popop::Customization::UIPopopCustomizationMain;
using P::UI::Popop::Customization::UIPopopCustomizationPrefab;
using P::UserData::UserDataManager;

class UIPopopCustomizationTest : public Testing::LaunchedGame {
 protected:
  static P::UI::Popop::UIPopupMain& Popups() { return *PQ::UI::Popop(); }
  static std::string Current() { return Popups().lastPopop.value_or(""); }

  // Launches with `gems` and opens the popup from building 0's rename control.
  UIPopopCustomizationMain& Open(double gems) {
    SkipLessons();
    EXPECT_TRUE(Launch());
    UserDataManager::data.gem = gems;
    Reopen();
    return *PQ::UI::Customization();
  }

  void Reopen() {
    P::UI::Page::UIPageRoomPrefab* entry = PQ::UI::Page::Room()->buildingManagers[0].Get();
    ASSERT_TRUE(player().Press(entry->rename->gameObject()));
    player().Wait(0.8);
    ASSERT_EQ(Current(), "Customization");
  }

  void Close() {
    ASSERT_TRUE(player().Press(Popups().CloseButton->gameObject()));
    player().Wait(0.8);
    ASSERT_TRUE(Current().empty()) << Current();
  }

  // Focuses the name field with a press and types as a keyboard does.
  void TypeName(UIPopopCustomizationMain& popup, const std::string& text) {
    ASSERT_TRUE(player().Press(popup.inputName->gameObject()));
    player().Type(text);
  }

  static std::vector<int> CardOrder(const UIPopopCustomizationMain& popup) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < popup.contentParent->childCount(); ++i) {
      ids.push_back(popup.contentParent->GetChild(i).gameObject().GetComponent<UIPopopCustomizationPrefab>()->id);
    }
    return ids;
  }

  static UIPopopCustomizationPrefab& Card(const UIPopopCustomizationMain& popup, int id) {
    for (const auto& [key, card] : popup.cards()) {
      if (card->id == id) return *card.Get();
    }
    throw std::out_of_range("no card " + std::to_string(id));
  }

  // Drags the list a step at a time, as a player does, until the card's centre is in view.
  bool ScrollTo(const UIPopopCustomizationMain& popup, const UIPopopCustomizationPrefab& card) {
    const Engine::RectTransform& view = Engine::RectTransform::Of(popup.contentScroll->gameObject());
    const auto centre = Engine::UIDriver::ScreenCenter(view.gameObject());
    for (int attempt = 0; attempt < 12 && centre; ++attempt) {
      const auto at = Engine::UIDriver::ScreenCenter(card.gameObject());
      if (!at) return false;
      if (view.ContainsScreenPoint(*at)) return true;
      player().Swipe(*centre, {centre->x, centre->y + std::clamp(centre->y - at->y, -300.0f, 300.0f)}, 10);
      player().Wait(0.5);
    }
    return false;
  }

  // For a look at the popup: PYREL_CUSTOMIZATION_CAPTURE names a folder for the picture.
  static void Capture(const std::string& name) {
    if (const char* folder = std::getenv("PYREL_CUSTOMIZATION_CAPTURE")) {
      Engine::OffscreenCapture capture;
      capture.CaptureToPng(kWidth, kHeight, std::string(folder) + "/" + name + ".png");
    }
  }

  static std::string RoomTexture(int building) {
    return PQ::Vorn::Main()->roomMaterials.at(static_cast<std::size_t>(building) * 2)->GetTexture(
        P::Vorn::VornMain::ROOM_TEXTURE_SLOT);
  }
};

TEST_F(UIPopopCustomizationTest, ATypedNameIsPaidForShownOnBothLabelsAndKeptAcrossALaunch) {
  UIPopopCustomizationMain& popup = Open(120);
  const std::string before = UserDataManager::data.buildings[0].name;
  EXPECT_EQ(popup.inputPlaceholder->text(), before);
  EXPECT_FALSE(popup.renameButton->interactable()) << "nothing typed yet";

  // The current name and a name of spaces buy nothing.
  TypeName(popup, before);
  EXPECT_FALSE(popup.renameButton->interactable());
  for (std::size_t i = 0; i < before.size(); ++i) player().PressKey(Engine::KeyCode::Backspace);
  EXPECT_EQ(popup.inputName->text(), "");
  player().Type("   ");
  EXPECT_FALSE(popup.renameButton->interactable());
  for (int i = 0; i < 3; ++i) player().PressKey(Engine::KeyCode::Backspace);

  // Tags the labels would obey are typed as text and dropped from the name.
  player().Type(" Kos <b>Melati</b> ");
  ASSERT_TRUE(popup.renameButton->interactable());
  ASSERT_TRUE(player().Press(popup.renameButton->gameObject()));
  player().Wait(2.5);

  EXPECT_TRUE(Current().empty()) << "the popup closes after a rename";
  EXPECT_EQ(UserDataManager::data.buildings[0].name, "Kos bMelati/b");
  EXPECT_EQ(UserDataManager::data.gem, 70);
  EXPECT_EQ(UserDataManager::data.analytics.count.shopRenameBought, 1);
  EXPECT_EQ(PQ::UI::Page::Room()->buildingManagers[0]->label->text(), "Vorn Kos bMelati/b");
  EXPECT_EQ(PQ::Vorn::Main()->buildings.at(0).label->text(), "VORN KOS BMELATI/B");

  ASSERT_TRUE(Relaunch());
  EXPECT_EQ(UserDataManager::data.buildings[0].name, "Kos bMelati/b");
  EXPECT_EQ(UserDataManager::data.gem, 70);
  EXPECT_EQ(PQ::UI::Page::Room()->buildingManagers[0]->label->text(), "Vorn Kos bMelati/b");
}

TEST_F(UIPopopCustomizationTest, FortyNineGemsLeadToTheGemDialogAndTheCustomizationComesBack) {
  UIPopopCustomizationMain& popup = Open(49);
  const std::string before = UserDataManager::data.buildings[0].name;
  TypeName(popup, "Kenanga");
  ASSERT_TRUE(popup.renameButton->interactable());
  ASSERT_TRUE(player().Press(popup.renameButton->gameObject()));
  player().Wait(0.8);
  ASSERT_EQ(Current(), "Gem Dialog");
  EXPECT_EQ(UserDataManager::data.gem, 49);
  EXPECT_EQ(UserDataManager::data.buildings[0].name, before);

  ASSERT_TRUE(player().Press(Popups().CloseButton->gameObject()));
  ASSERT_TRUE(player().WaitUntil([] { return Current() == "Customization"; }, 5.0)) << Current();
  player().Wait(0.8);
  Close();
}

TEST_F(UIPopopCustomizationTest, RankAndPurchasesUnlockWallpapersWhichSortFirstAndApplyToTheBuilding) {
  UIPopopCustomizationMain& popup = Open(0);
  // A new player has the first wallpaper only; every other card follows locked, in id order.
  std::vector<int> order = CardOrder(popup);
  ASSERT_EQ(order.size(), 66u);
  for (int i = 0; i < 66; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i + 1);
  EXPECT_EQ(popup.applied()->id, 1);
  EXPECT_FALSE(popup.confirmButton->interactable());
  EXPECT_FALSE(Card(popup, 2).button->interactable()) << "a locked card takes no tap";
  EXPECT_EQ(Card(popup, 2).wallpaperText->text(), "Peringkat 1");
  EXPECT_EQ(Card(popup, 63).wallpaperText->text(), "Beli di Toko");
  EXPECT_TRUE(Card(popup, 63).premium->activeSelf());
  EXPECT_FALSE(Card(popup, 60).premium->activeSelf());
  Close();

  // Rank 2 and a premium wallpaper from the shop.
  UserDataManager::data.rank->level = 2;
  UserDataManager::data.boughtWallpapers = {"63"};
  Reopen();
  order = CardOrder(popup);
  Capture("customization");
  const std::vector<int> unlockedFirst = {1, 2, 3, 6, 7, 11, 63, 4, 5, 8, 9, 10, 12};
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 13), unlockedFirst);
  EXPECT_EQ(order.back(), 66);
  Close();
  Reopen();
  EXPECT_EQ(CardOrder(popup), order) << "a second opening at the same rank keeps the order";

  // Choosing another card turns the confirm on; confirming shows it on the building.
  UIPopopCustomizationPrefab& premium = Card(popup, 63);
  ASSERT_TRUE(premium.button->interactable());
  // Its row lies below the view until the list is dragged up.
  const Engine::RectTransform& view = Engine::RectTransform::Of(popup.contentScroll->gameObject());
  EXPECT_FALSE(view.ContainsScreenPoint(*Engine::UIDriver::ScreenCenter(premium.gameObject())));
  ASSERT_TRUE(ScrollTo(popup, premium));
  ASSERT_TRUE(player().Press(premium.button->gameObject()));
  EXPECT_EQ(popup.selected(), &premium);
  EXPECT_TRUE(popup.confirmButton->interactable());
  ASSERT_TRUE(player().Press(popup.confirmButton->gameObject()));
  EXPECT_EQ(popup.applied(), &premium);
  EXPECT_FALSE(popup.confirmButton->interactable());
  EXPECT_TRUE(premium.highlight->activeSelf());
  EXPECT_FALSE(Card(popup, 1).highlight->activeSelf());
  EXPECT_EQ(UserDataManager::data.buildings[0].wallpaper, 63);
  EXPECT_EQ(RoomTexture(0), "wallpaper_63");
  Close();

  ASSERT_TRUE(Relaunch());
  EXPECT_EQ(UserDataManager::data.buildings[0].wallpaper, 63);
  EXPECT_EQ(RoomTexture(0), "wallpaper_63");
}

}  // namespace
