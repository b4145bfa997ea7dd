// The gem shop page in the launched game: its blocks, and where a card's tap leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Game/UI/Page/UIPageMain.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "Engine/Core/Rect.h"
#include "Engine/UI/Image.h"
#include "tests/Game/Scenes/PlayedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Database::RewardType;

class UIPageShopMainTest : public Testing::PlayedGame {
 protected:
  // Runs before the test body, so the lessons are already skipped when Launch() starts the game.
  void SetUp() override { SkipLessons(); }
  static P::UI::Page::UIPageShopMain& Page() { return *PQ::UI::Page::Shop(); }
  // Taps the fourth page tab and waits 0.8 seconds, so the page has come to rest before a test
  // measures or presses its widgets.
  void OpenShop() {
    ASSERT_TRUE(player().Press(PQ::UI::Page::Main()->pageTabs[3]->frameButton->gameObject()));
    player().Wait(0.8);
  }
};

TEST_F(UIPageShopMainTest, TimeSkipsComeFirstAndFacilityAndTapItemsWaitOrNeverShow) {
  ASSERT_TRUE(Launch());
  OpenShop();
  // Writes a picture only when the variable names a file; the checks below do not depend on it.
  if (const char* shot = std::getenv("PYREL_SHOP_CAPTURE")) Engine::OffscreenCapture().CaptureToPng(540, 960, shot);
  Engine::Transform& blocks = Page().content->transform();
  ASSERT_GT(blocks.childCount(), 0u);
  EXPECT_EQ(blocks.GetChild(0).gameObject().Name(), "timeskip");
  EXPECT_TRUE(Page().shopCategories.at(RewardType::IncomeMultiplier)->gameObject().activeSelf());
  EXPECT_FALSE(Page().shopCategories.at(RewardType::FacilityPack)->gameObject().activeSelf()) << "no facility owned";
  EXPECT_FALSE(Page().managers.at(6)->gameObject().activeSelf()) << "gold facility cards wait too";
  // Unlike the facility block, which exists but is inactive, this type has no entry at all, so it
  // is looked up with contains() and not at().
  EXPECT_FALSE(Page().shopCategories.contains(RewardType::TapSpeedMultiplier));
  EXPECT_EQ(Page().managers.at(3)->displayPrice->text(), "400");
  // A card's name carries its item's value where the table writes "{value}".
  EXPECT_EQ(Page().managers.at(3)->displayName->visibleText(), "Pendapatan x2\n1 Hari");

  PQ::Vorn::Main()->AddRandomFacilityByRarity(true, false, 1, {0});
  TakePopups();
  // The same block and card that were hidden above, now shown without the shop being reopened.
  EXPECT_TRUE(Page().shopCategories.at(RewardType::FacilityPack)->gameObject().activeSelf());
  EXPECT_TRUE(Page().managers.at(6)->gameObject().activeSelf());
}

// The screen rectangle of a widget (pixels from the bottom left).
Engine::Rect ScreenBounds(Engine::GameObject& object) {
  // Two opposite corners define the box, which holds for widgets that are not rotated.
  const Engine::RectTransform& rect = Engine::RectTransform::Of(object);
  const Engine::Rect local = rect.rect();
  Engine::Vector2 low{}, high{};
  rect.LocalPointToScreen({local.xMin(), local.yMin()}, low);
  rect.LocalPointToScreen({local.xMax(), local.yMax()}, high);
  return Engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

// ScreenBounds of `object` and its shown descendants together (a button's label may hang below it).
Engine::Rect DrawnBounds(Engine::GameObject& object) {
  // Grows from the object's own rectangle by the union with each shown child, recursively. A
  // button from y 50 to 100 with a label from y 30 to 50 gives 30 to 100.
  Engine::Rect all = ScreenBounds(object);
  Engine::Transform& transform = object.transform();
  for (std::size_t i = 0; i < transform.childCount(); ++i) {
    Engine::GameObject& child = transform.GetChild(i).gameObject();
    // Skips the hidden child together with everything below it.
    if (!child.activeInHierarchy()) continue;
    const Engine::Rect part = DrawnBounds(child);
    all = Engine::Rect::MinMaxRect(std::min(all.xMin(), part.xMin()), std::min(all.yMin(), part.yMin()),
                                   std::max(all.xMax(), part.xMax()), std::max(all.yMax(), part.yMax()));
  }
  return all;
}

// Strict comparisons on both axes: rectangles that only share an edge, such as one ending at y 100
// and one starting there, do not overlap.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST_F(UIPageShopMainTest, BlocksAreTitledCardsHaveTheirIconsAndNothingOfTheHeaderLiesOverThem) {
  ASSERT_TRUE(Launch());
  OpenShop();
  struct Block {
    RewardType type;
    const char* title;
  };
  for (const Block& b : std::vector<Block>{{RewardType::TimeSkip, "Lompat Waktu"},
                                           {RewardType::IncomeMultiplier, "Pengganda Pendapatan"},
                                           {RewardType::Wallpaper, "Wallpaper"}}) {
    const auto* label = Page().shopCategories.at(b.type)->ContentCategoryLabel.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->TargetText->text(), b.title);
    // Over the block's cards, not behind them.
    const Engine::Rect title = ScreenBounds(label->gameObject());
    const Engine::Rect cards = ScreenBounds(Page().shopCategories.at(b.type)->ContentParent->gameObject());
    // Screen y grows upward, so the title's bottom edge must be at or above the top of the cards.
    EXPECT_GE(title.yMin(), cards.yMax()) << b.title;
  }
  // Time skip, income boost, wallpaper.
  for (int id : {7, 1, 20}) {
    const auto* icon = Page().managers.at(id)->icon->GetImage();
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->sprite(), nullptr) << "card " << id << " has no icon";
  }
  EXPECT_EQ(Page().managers.at(20)->displayName->visibleText(), "Wallpaper\nEksklusif") << "two lines fit the card";

  // The header's mission buttons stay over the page; the cards start below them.
  std::vector<Engine::Rect> header;
  Engine::Transform& missions = Header().missionProgress->transform();
  for (std::size_t i = 0; i < missions.childCount(); ++i) {
    // The buttons' labels count too, so a card lying under a label that hangs below its button is
    // caught.
    if (missions.GetChild(i).gameObject().activeInHierarchy()) header.push_back(DrawnBounds(missions.GetChild(i).gameObject()));
  }
  // Checked before the header's own rectangle joins the list, since afterwards it could not be
  // empty and missing buttons would go unnoticed.
  ASSERT_FALSE(header.empty());
  header.push_back(ScreenBounds(Header().gameObject()));
  for (const auto& [id, card] : Page().managers) {
    // Hidden cards are not drawn, so where they lie does not matter.
    if (!card->gameObject().activeInHierarchy()) continue;
    for (const Engine::Rect& widget : header) {
      const Engine::Rect bounds = ScreenBounds(card->gameObject());
      EXPECT_FALSE(Overlap(bounds, widget)) << "card " << id << " at y " << bounds.yMax() << " under a header widget from y " << widget.yMin();
    }
  }

  // Pictures of the page scrolled through its blocks, for a look by eye.
  if (const char* shot = std::getenv("PYREL_SHOP_SCROLL_CAPTURE")) {
    Engine::GameObject& view = Page().content->transform().parent()->gameObject();
    const std::optional<Engine::Vector2> centre = Engine::UIDriver::ScreenCenter(view);
    ASSERT_TRUE(centre.has_value());
    for (int step = 0; step < 4; ++step) {
      // The picture comes before the swipe, so the file ending in 0.png shows the top of the page
      // and 3.png the view after three swipes.
      Engine::OffscreenCapture().CaptureToPng(540, 960, std::string(shot) + std::to_string(step) + ".png");
      // Dragging up by 700 pixels brings the lower blocks into view.
      player().Swipe(*centre, {centre->x, centre->y + 700}, 10);
      player().Wait(1.0);
    }
  }
}

TEST_F(UIPageShopMainTest, ACardOpensTheConfirmationWhenTheGemsSufficeAndTheGemDialogWhenOneIsShort) {
  struct Case {
    double gems;
    const char* opens;
  };
  // Item 3 costs 400 gems.
  const std::vector<Case> cases = {{400, "Periodic Confirmation"}, {399, "Gem Dialog"}};
  ASSERT_TRUE(Launch());
  OpenShop();
  for (const Case& c : cases) {
    // Set for each case: 400 is exactly the price and still enough, 399 is one gem short.
    UserDataManager::data.gem = c.gems;
    ASSERT_TRUE(player().Press(Page().managers.at(3)->button->gameObject()));
    player().Wait(0.6);
    EXPECT_EQ(Current(), c.opens) << c.gems;
    // The item checks apply to the confirmation alone; the gem dialog case goes straight to
    // closing.
    if (std::string(c.opens) == "Periodic Confirmation") {
      ASSERT_TRUE(Popups().shop.has_value());
      EXPECT_EQ(Popups().shop->id, 3);
      EXPECT_EQ(Popups().descriptionIndex, 1);
    }
    // The popup must be gone before the next case, whose press has to reach the card on the page
    // behind it.
    ASSERT_TRUE(player().Press(Popups().CloseButton->gameObject()));
    ASSERT_TRUE(player().WaitUntil([] { return Popups().IsPopupDisable(); }, 3.0));
    player().Wait(0.6);
  }
  EXPECT_EQ(UserDataManager::data.gem, 399) << "only asking, nothing bought";
}

}  // namespace
