// A tenant card's shard bar, level and news marks for the saved record, on a page built from its
// template over small tables: levels 1 to 5 need 2, 3, 4, 5 and 6 cards and bronze stops at 5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/UI/Page/UIPageCollectionTemplates.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "tests/Game/Vorn/VornFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::UI::Page::UIPageCollectionTemplates;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageTenantMain;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageTenantPrefab;
using Halvex::Vadozu::Pyrel::UserData::TenantProgress;

class CollectionCardTest : public VornTesting::VornFixture {
 protected:
  // Saves the given records first, because the list is built from them in the page's first frame.
  // The caller gets a page that stays in the scene, so a test that builds several has to destroy
  // each one before the next.
  UIPageTenantMain& BuildPage(const std::vector<TenantProgress>& owned) {
    UserDataManager::data.tenants = owned;
    Engine::GameObject& object = Engine::GameObject::Create("Tenant Page");
    UIPageCollectionTemplates::BuildTenantPage(object);
    StepFrame();  // the list is built in the page's first frame
    return *object.GetComponent<UIPageTenantMain>();
  }

  static TenantProgress Record(const std::string& id, int level, int count, bool news) {
    TenantProgress record;
    record.id = id;
    record.level = level;
    record.count = count;
    record.hasNotification = news;
    return record;
  }
};

// The saved level and card count go in; the other fields are what the card must show and, in
// savedLevel, the level the record holds once the page is built.
struct CardCase {
  const char* name;
  int level;
  int count;
  const char* shardInfo;
  bool dot;
  bool arrow;
  bool full;
  int savedLevel;
};

TEST_F(CollectionCardTest, AnOwnedCardShowsItsShardsTowardItsLevelAndTheNewsItHolds) {
  // Each case is saved with news. The dot shows while the cards fall short of the level's need,
  // the arrow when there are enough and a level is left to gain. With 9 cards at level 5 neither
  // shows: the need of 6 is met, but there is nothing to rise to. Level 7 is brought down to 5 and
  // level 0 up to 1, whose need of 2 gives "1 / 2".
  const std::vector<CardCase> cases = {
      {"short of the next level", 2, 1, "1 / 3", true, false, false, 2},
      {"enough for the next level", 2, 3, "3 / 3", false, true, true, 2},
      {"at the top level", 5, 9, "MAX", false, false, true, 5},
      {"saved above the top level", 7, 0, "MAX", true, false, true, 5},
      {"saved below the first level", 0, 1, "1 / 2", true, false, false, 1},
  };
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.name);
    UIPageTenantMain& page = BuildPage({Record("t1", c.level, c.count, true)});
    UIPageTenantPrefab* card = page.FindCard("t1");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->shardInfo->text(), c.shardInfo);
    EXPECT_EQ(card->notification->activeSelf(), c.dot);
    EXPECT_EQ(card->notificationArrow->activeSelf(), c.arrow);
    // The full colour covers two cases: enough cards for the next level, and the top level
    // whatever the count, even 0.
    EXPECT_EQ(card->shardBarFill->color(), c.full ? card->shardBarFillColorFull : card->shardBarFillColor);
    EXPECT_EQ(UserDataManager::GetTenantData("t1")->level, c.savedLevel) << "the record keeps the level brought into range";
    EXPECT_EQ(card->level->text(), "LEVEL " + std::to_string(c.savedLevel));
    // The old page goes, and a frame runs, before the next case saves new records and builds its
    // own page.
    Engine::Object::Destroy(page.gameObject());
    StepFrame();
  }
}

TEST_F(CollectionCardTest, TheNewsCountCountsEachCardOnce) {
  UIPageTenantMain& page = BuildPage({Record("t1", 1, 1, true), Record("t2", 1, 1, true), Record("t3", 1, 1, false)});
  // Only t1 and t2 were saved with news, so the page starts at 2.
  EXPECT_EQ(page.notificationCount, 2);
  UIPageTenantPrefab& first = *page.FindCard("t1");
  // A reference to the stored record, not a copy, so the flag that the page clears can be read
  // back through it.
  TenantProgress& record = *UserDataManager::GetTenantData("t1");
  page.ShowNotificationIcon(true, first, record);
  EXPECT_EQ(page.notificationCount, 2) << "news shown again is not counted again";
  page.ShowNotificationIcon(false, first, record);
  EXPECT_EQ(page.notificationCount, 1);
  EXPECT_FALSE(record.hasNotification);
  EXPECT_FALSE(first.notification->activeSelf());
  // Clearing news that is already gone must not lower the count a second time.
  page.ShowNotificationIcon(false, first, record);
  EXPECT_EQ(page.notificationCount, 1);
  // A repeat card for an owned tenant brings its news back through the page.
  UserDataManager::AddTenant(*database_->tenants().Find("t3"));
  // The card is redrawn from the record, so AddTenant() has to come first. It raises t3 from 1
  // card to 2, which meets level 1's need of 2, hence the arrow, and the new news takes the count
  // from 1 back to 2.
  page.UpdateNewTenant("t3");
  EXPECT_EQ(page.notificationCount, 2);
  EXPECT_EQ(page.FindCard("t3")->shardInfo->text(), "2 / 2");
  EXPECT_TRUE(page.FindCard("t3")->notificationArrow->activeSelf());
}

}  // namespace
