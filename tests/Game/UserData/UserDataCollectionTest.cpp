/*
 * Tests how the user-data manager records collected tenants, facilities and bought boosts, and how
 * it counts buildings, rooms and staff levels. The tests share one static save, Manager::data,
 * which set-up replaces with a fresh one after loading a small database and creating the tenant,
 * facility and shop pages. A typical test passes a database row to an Add call, then checks the
 * saved entry, the analytics counters and the page or reward state that the call changed. Calls
 * within a test build on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Reward/RewardMain.h"
#include "Game/UI/Page/UIPageFacilityMain.h"
#include "Game/UI/Page/UIPageShopMain.h"
#include "Game/UI/Page/UIPageTenantMain.h"
#include "Sdk/EngineServices/Analytics.h"
#include "tests/Game/UserData/UserDataFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::Database::FacilityDB;
using Halvex::Vadozu::Pyrel::Database::ShopDB;
using Halvex::Vadozu::Pyrel::Database::TenantDB;
using Halvex::Vadozu::Pyrel::Reward::RewardMain;
using Halvex::Vadozu::Pyrel::UI::Page::ShopType;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageFacilityMain;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageShopMain;
using Halvex::Vadozu::Pyrel::UI::Page::UIPageTenantMain;
using Halvex::Vadozu::Pyrel::UserData::BuildingProgress;
using Halvex::Vadozu::Pyrel::UserData::FacilityProgress;
using Halvex::Vadozu::Pyrel::UserData::TenantProgress;
using Halvex::Vadozu::Pyrel::UserData::VornProgress;

class CollectionTest : public UserDataTesting::UserDataFixture {
 protected:
  // The database comes first because the tests look up their rows in it. Resetting the static save
  // keeps progress from one test out of the next.
  void SetUp() override {
    database_ = &LoadScene();
    tenantPage_ = &Engine::GameObject::Create("TenantPage").AddComponent<UIPageTenantMain>();
    facilityPage_ = &Engine::GameObject::Create("FacilityPage").AddComponent<UIPageFacilityMain>();
    shopPage_ = &Engine::GameObject::Create("ShopPage").AddComponent<UIPageShopMain>();
    Manager::data = VornProgress{};
  }

  // The lookup result is dereferenced unchecked, so the id must exist in the shipped tables: "1"
  // or "2" for tenants, "f1" or "f2" for facilities.
  const TenantDB& Tenant(const std::string& id) const { return *database_->tenants().Find(id); }
  const FacilityDB& Facility(const std::string& id) const { return *database_->facilities().Find(id); }

  // Borrowed pointers to components attached to scene objects; they stay null until SetUp has run.
  DatabaseMain* database_ = nullptr;
  UIPageTenantMain* tenantPage_ = nullptr;
  UIPageFacilityMain* facilityPage_ = nullptr;
  UIPageShopMain* shopPage_ = nullptr;
};

TEST_F(CollectionTest, AFirstTenantIsCollectedAndRepeatsCountShardsTowardTheRequirement) {
  ASSERT_FALSE(tenantPage_->IsPageEnabled());
  Manager::AddTenant(Tenant("1"));

  ASSERT_EQ(Manager::data.tenants.size(), 1u);
  const TenantProgress& first = Manager::data.tenants[0];
  EXPECT_EQ(first.id, "1");
  EXPECT_EQ(first.level, 1);
  EXPECT_EQ(first.count, 1);
  EXPECT_TRUE(first.hasNotification);
  EXPECT_EQ(Manager::data.analytics.count.newTenant, 1);
  EXPECT_TRUE(tenantPage_->IsPageEnabled());

  // Level 1 needs 2 shards: the badge comes back once the requirement is reached.
  Manager::data.tenants[0].hasNotification = false;
  // The badge was cleared by hand, so seeing it again proves that this repeat raised it: the count
  // goes from 1 to 2. The new-tenant counter must stay at 1.
  Manager::AddTenant(Tenant("1"));
  EXPECT_EQ(Manager::data.tenants.size(), 1u);
  EXPECT_EQ(Manager::GetTenantData("1")->count, 2);
  EXPECT_TRUE(Manager::GetTenantData("1")->hasNotification);
  EXPECT_EQ(Manager::data.analytics.count.newTenant, 1);

  // Level 2 needs 3 shards.
  TenantProgress& owned = *Manager::GetTenantData("1");
  // Starting at count 1, the first repeat gives 2, still short of 3, and the second gives 3 and
  // raises the badge.
  owned.level = 2;
  owned.count = 1;
  owned.hasNotification = false;
  Manager::AddTenant(Tenant("1"));
  EXPECT_FALSE(owned.hasNotification);
  Manager::AddTenant(Tenant("1"));
  EXPECT_TRUE(owned.hasNotification);

  Manager::AddTenant(Tenant("2"));
  ASSERT_EQ(Manager::data.tenants.size(), 2u);
  EXPECT_EQ(Manager::data.tenants[1].id, "2");
  EXPECT_EQ(Manager::data.analytics.count.newTenant, 2);
  EXPECT_EQ(Manager::GetTenantData("3"), nullptr);
}

TEST_F(CollectionTest, CollectingTheLastMissingTenantCompletesTheFunnelOnce) {
  // Only the engine's analytics service, which records what reaches it.
  const std::filesystem::path settings = shipped_.File("Analytic/AnalyticConfig.json");
  std::filesystem::create_directories(settings.parent_path());
  // The temporary stream closes at the end of this statement, so the settings are fully written
  // before the analytics component is created.
  std::ofstream(settings) << R"({"engineAnalytic": {"sandbox": {"enableInitialize": true, "enableSendEvent": true},
                                                    "production": {"enableInitialize": true, "enableSendEvent": true}}})";
  Engine::GameObject::Create("Analytics").AddComponent<Halvex::Vadozu::Pyrel::Analytics::AnalyticsMain>();
  StepFrame();
  const auto funnels = [] { return Sdk::EngineServices::Analytics::EventsNamed("ftue.unlockAllTenants").size(); };
  const auto newTenants = [] { return Sdk::EngineServices::Analytics::EventsNamed("game.tenant.new").size(); };

  // The shipped table holds two tenants, so the first add leaves one missing and the second
  // completes the set. The later repeats must add neither kind of event.
  Manager::AddTenant(Tenant("1"));
  EXPECT_EQ(funnels(), 0u);
  EXPECT_EQ(newTenants(), 1u);
  Manager::AddTenant(Tenant("2"));
  EXPECT_EQ(funnels(), 1u);
  EXPECT_EQ(newTenants(), 2u);
  Manager::AddTenant(Tenant("2"));
  Manager::AddTenant(Tenant("1"));
  EXPECT_EQ(funnels(), 1u);
  EXPECT_EQ(newTenants(), 2u);
}

TEST_F(CollectionTest, ATenantWithoutIdIsNeverCollected) {
  Manager::AddTenant(TenantDB{});
  EXPECT_TRUE(Manager::data.tenants.empty());
  EXPECT_EQ(Manager::data.analytics.count.newTenant, 0);
  EXPECT_FALSE(tenantPage_->IsPageEnabled());
}

TEST_F(CollectionTest, AFirstFacilityOpensItsPageAndThePackItems) {
  ASSERT_FALSE(facilityPage_->IsPageEnabled());
  Manager::AddFacility(Facility("f2"));
  ASSERT_EQ(Manager::data.facilities.size(), 1u);
  EXPECT_EQ(Manager::data.facilities[0].id, "f2");
  EXPECT_EQ(Manager::data.analytics.count.newFacility, 1);
  EXPECT_TRUE(facilityPage_->IsPageEnabled());
  EXPECT_TRUE(shopPage_->IsShopTypeShown(ShopType::FacilityPack));
  EXPECT_TRUE(shopPage_->IsShopTypeShown(ShopType::GoldFacilityPack));

  // This reference is used only across a repeat add, which changes the existing entry instead of
  // adding another.
  FacilityProgress& owned = *Manager::GetFacilityData("f2");
  owned.hasNotification = false;
  Manager::AddFacility(Facility("f2"));
  EXPECT_EQ(owned.count, 2);
  EXPECT_TRUE(owned.hasNotification);
  EXPECT_EQ(Manager::data.analytics.count.newFacility, 1);

  Manager::AddFacility(Facility("f1"));
  EXPECT_EQ(Manager::data.facilities.size(), 2u);
  EXPECT_EQ(Manager::data.analytics.count.newFacility, 2);
}

// One purchase: boost seconds keyed by shop row id before and after it, the row bought, and the
// one effect slot expected to be marked delayed.
struct EffectCase {
  const char* name;
  std::map<int, float> before;
  int bought;
  std::map<int, float> after;
  int delayedSlot;
};

// The bought row absorbs the remaining time of its kind and the other rows of that kind disappear:
// 100 s on row 10 and 20 s on row 11 plus 900 s bought become 1020 s on row 11. Row 99 has no shop
// entry to give it a kind, so it is left alone.
TEST_F(CollectionTest, ABoughtBoostMergesTheSavedBoostsOfItsKindIntoItsOwnRow) {
  // Rows 10 and 11 are income boosts (600 s and 900 s), row 12 a tap boost (300 s).
  const std::vector<EffectCase> cases = {
      {"a second income boost", {{10, 100}}, 11, {{11, 1000}}, 0},
      {"the same row again", {{10, 100}}, 10, {{10, 700}}, 0},
      {"another kind is kept apart", {{10, 100}, {12, 50}}, 12, {{10, 100}, {12, 350}}, 2},
      {"several of a kind merge into one", {{10, 100}, {11, 20}, {12, 5}}, 11, {{11, 1020}, {12, 5}}, 0},
      {"an entry with no shop row stays", {{99, 7}}, 10, {{10, 600}, {99, 7}}, 0},
      {"a first boost", {}, 12, {{12, 300}}, 2},
  };
  RewardMain& rewards = Engine::GameObject::Create("Rewards").AddComponent<RewardMain>();
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The reward component is shared by the cases, so a flag left by the previous purchase would
    // otherwise show up in this one.
    for (auto& effect : rewards.currentEffects()) effect.isDelayed = false;
    Manager::data.effects = c.before;
    Manager::AddEffect(*database_->shops().Find(c.bought));
    // Exact float comparison works here because the times are small whole numbers, which a float
    // holds exactly.
    EXPECT_EQ(Manager::data.effects, c.after);
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(rewards.currentEffects()[static_cast<std::size_t>(slot)].isDelayed, slot == c.delayedSlot) << slot;
    }
  }
}

TEST_F(CollectionTest, CountsLookOnlyInsideBuiltBuildings) {
  Manager::data.buildings.resize(3);
  for (BuildingProgress& building : Manager::data.buildings) building.rooms.resize(5);
  Manager::data.buildings[0].isBuilt = true;
  Manager::data.buildings[0].rooms[0].isUnlocked = true;
  Manager::data.buildings[0].rooms[3].isUnlocked = true;
  Manager::data.buildings[0].rooms[3].staffLevel = 2;
  Manager::data.buildings[1].isBuilt = true;
  Manager::data.buildings[1].rooms[1].isUnlocked = true;
  // This room is never unlocked, yet its staff level 3 is the expected maximum: the building must
  // be built, but the room need not be open.
  Manager::data.buildings[1].rooms[2].staffLevel = 3;
  // Building 2 is not built, so its unlocked room and staff level 9 must not count. That leaves
  // two rooms from building 0 and one from building 1.
  Manager::data.buildings[2].rooms[0].isUnlocked = true;
  Manager::data.buildings[2].rooms[0].staffLevel = 9;

  EXPECT_EQ(Manager::GetOwnBuildingCount(), 2);
  EXPECT_EQ(Manager::GetOwnRoomCount(), 3);
  EXPECT_EQ(Manager::GetMaxLevelStaff(), 3);

  Manager::data.buildings.clear();
  EXPECT_EQ(Manager::GetOwnBuildingCount(), 0);
  EXPECT_EQ(Manager::GetMaxLevelStaff(), 0);
}

}  // namespace
