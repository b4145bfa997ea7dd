/*
 * Checks a shop component created on its own, without a launched game: a reward type is offered
 * until it is hidden and can be shown again, and RefreshGem() writes the saved gem balance to the
 * label.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/UI/Page/UIPageShopMain.h"
#include "tests/Game/Vorn/VornFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::RewardType;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageShopMain;

using UIPageTenantMainTest = VornTesting::VornFixture;

TEST_F(UIPageTenantMainTest, TheShopOffersATypeUntilItIsHiddenAndShowsTheGemBalance) {
  UIPageShopMain& shop = Engine::GameObject::Create("Shop").AddComponent<UIPageShopMain>();
  shop.gemValue = &Engine::GameObject::Create("Gems").AddComponent<Engine::Text>();
  EXPECT_TRUE(shop.IsShopTypeShown(RewardType::FacilityPack));
  shop.UnlockShopType(RewardType::FacilityPack, false);
  EXPECT_FALSE(shop.IsShopTypeShown(RewardType::FacilityPack));
  // Hiding one type leaves the other facility type alone.
  EXPECT_TRUE(shop.IsShopTypeShown(RewardType::GoldFacilityPack));
  shop.UnlockShopType(RewardType::FacilityPack, true);
  EXPECT_TRUE(shop.IsShopTypeShown(RewardType::FacilityPack));

  UserDataManager::data.gem = 120;
  shop.RefreshGem();
  EXPECT_EQ(shop.gemValue->text(), "120");
}

}  // namespace
