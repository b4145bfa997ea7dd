// The gem shop page in the launched game: its blocks, and where a card's tap leads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Game/UI/Page/UIPageMain.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "tests/Game/Scenes/PlayedGame.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Database::RewardType;

class UIPageShopMainTest : public Testing::PlayedGame {
 protected:
  void SetUp() override { SkipLessons(); }
  static P::UI::Page::UIPageShopMain& Page() { return *PQ::UI::Page::Shop(); }
  void OpenShop() {
    ASSERT_TRUE(player().Press(PQ::UI::Page::Main()->pageTabs[3]->frameButton->gameObject()));
    player().Wait(0.8);
  }
};

TEST_F(UIPageShopMainTest, TimeSkipsComeFirstAndFacilityAndTapItemsWaitOrNeverShow) {
  ASSERT_TRUE(Launch());
  OpenShop();
  if (const char* shot = std::getenv("PYREL_SHOP_CAPTURE")) Engine::OffscreenCapture().CaptureToPng(540, 960, shot);
  Engine::Transform& blocks = Page().content->transform();
  ASSERT_GT(blocks.childCount(), 0u);
  EXPECT_EQ(blocks.GetChild(0).gameObject().Name(), "timeskip");
  EXPECT_TRUE(Page().shopCategories.at(RewardType::IncomeMultiplier)->gameObject().activeSelf());
  EXPECT_FALSE(Page().shopCategories.at(RewardType::FacilityPack)->gameObject().activeSelf()) << "no facility owned";
  EXPECT_FALSE(Page().managers.at(6)->gameObject().activeSelf()) << "gold facility cards wait too";
  EXPECT_FALSE(Page().shopCategories.contains(RewardType::TapSpeedMultiplier));
  EXPECT_EQ(Page().managers.at(3)->displayPrice->text(), "400");
  // A card's name carries its item's value where the table writes "{value}".
  EXPECT_EQ(Page().managers.at(3)->displayName->visibleText(), "Pendapatan x2\n1 Hari");

  PQ::Vorn::Main()->AddRandomFacilityByRarity(true, false, 1, {0});
  TakePopups();
  EXPECT_TRUE(Page().shopCategories.at(RewardType::FacilityPack)->gameObject().activeSelf());
  EXPECT_TRUE(Page().managers.at(6)->gameObject().activeSelf());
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
    UserDataManager::data.gem = c.gems;
    ASSERT_TRUE(player().Press(Page().managers.at(3)->button->gameObject()));
    player().Wait(0.6);
    EXPECT_EQ(Current(), c.opens) << c.gems;
    if (std::string(c.opens) == "Periodic Confirmation") {
      ASSERT_TRUE(Popups().shop.has_value());
      EXPECT_EQ(Popups().shop->id, 3);
      EXPECT_EQ(Popups().descriptionIndex, 1);
    }
    ASSERT_TRUE(player().Press(Popups().CloseButton->gameObject()));
    ASSERT_TRUE(player().WaitUntil([] { return Popups().IsPopupDisable(); }, 3.0));
    player().Wait(0.6);
  }
  EXPECT_EQ(UserDataManager::data.gem, 399) << "only asking, nothing bought";
}

}  // namespace
