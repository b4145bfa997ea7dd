#include "Game/UI/Page/UIPageTenantMain.h"

#include <gtest/gtest.h>

#include <string>

#include "Game/UI/Page/UIPageShopMain.h"
#include "tests/Game/Vorn/VornFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::RewardType;
using Halvex::Vadozu::Pyrel::UI::Page::CardGroup;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageShopMain;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageTenantMain;

using UIPageTenantMainTest = VornTesting::VornFixture;

TEST_F(UIPageTenantMainTest, CardsOnlyMoveForwardAndNewsIsCountedOncePerCard) {
  UIPageTenantMain& page = Engine::GameObject::Create("Tenants").AddComponent<UIPageTenantMain>();
  page.UnlockSpecificTenant("t1");
  EXPECT_EQ(page.managers.at("t1"), CardGroup::Unlocked);

  page.UpdateNewTenant("t2");
  EXPECT_FALSE(page.managers.contains("t2")) << "a tenant not owned is not refreshed";

  EXPECT_FALSE(page.IsPageEnabled());
  UserDataManager::AddTenant(*database_->tenants().Find("t2"));
  EXPECT_TRUE(page.IsPageEnabled()) << "the first tenant opens the page";
  page.UpdateNewTenant("t2");
  page.UpdateNewTenant("t2");
  EXPECT_EQ(page.managers.at("t2"), CardGroup::Obtained);
  EXPECT_EQ(page.notificationCount, 1);
  page.UnlockSpecificTenant("t2");
  EXPECT_EQ(page.managers.at("t2"), CardGroup::Obtained) << "an owned card never goes back";
}

TEST_F(UIPageTenantMainTest, TheShopOffersATypeUntilItIsHiddenAndShowsTheGemBalance) {
  UIPageShopMain& shop = Engine::GameObject::Create("Shop").AddComponent<UIPageShopMain>();
  shop.gemValue = &Engine::GameObject::Create("Gems").AddComponent<Engine::Text>();
  EXPECT_TRUE(shop.IsShopTypeShown(RewardType::FacilityPack));
  shop.UnlockShopType(RewardType::FacilityPack, false);
  EXPECT_FALSE(shop.IsShopTypeShown(RewardType::FacilityPack));
  EXPECT_TRUE(shop.IsShopTypeShown(RewardType::GoldFacilityPack));
  shop.UnlockShopType(RewardType::FacilityPack, true);
  EXPECT_TRUE(shop.IsShopTypeShown(RewardType::FacilityPack));

  UserDataManager::data.gem = 120;
  shop.RefreshGem();
  EXPECT_EQ(shop.gemValue->text(), "120");
}

}  // namespace
