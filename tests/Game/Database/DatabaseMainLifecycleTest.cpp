/*
 * Follows DatabaseMain through its life: one copy is kept across scenes, a load also sets the
 * frame rate, clones the loader and reads the mission tables, and rows and queries then compute
 * values from saved progress and scene bonuses. The progress is static and shared by all tests, so
 * the fixture resets it before and after each one. Tests that need tables ship them before calling
 * LoadDatabase, and those that depend on progress or a bonus change it between checks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Framework/Package/Database/DatabaseException.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Mission/MissionManager.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornModifier.h"
#include "tests/Game/Database/DatabaseTestTables.h"

namespace {

using namespace DatabaseTesting;
using Halvex::Framework::Database::DatabaseException;
using Halvex::Vadozu::Pyrel::Mission::MissionManager;
using Halvex::Vadozu::Pyrel::Database::BuildingDB;
using Halvex::Vadozu::Pyrel::Database::DatabaseMain;
using Halvex::Vadozu::Pyrel::Database::FacilityEffectType;
using Halvex::Vadozu::Pyrel::Database::TenantDB;
using Halvex::Vadozu::Pyrel::UserData::TenantProgress;
using Halvex::Vadozu::Pyrel::UserData::UserDataManager;
using Halvex::Vadozu::Pyrel::UserData::VornProgress;
using Halvex::Vadozu::Pyrel::Vorn::VornModifier;

class DatabaseMainLifecycleTest : public DatabaseFixture {
 protected:
  DatabaseMainLifecycleTest() { UserDataManager::data = VornProgress(); }
  void TearDown() override {
    UserDataManager::data = VornProgress();
    DatabaseFixture::TearDown();
  }

  // Adds an entry without looking for an existing one, so each id should be given once per test.
  static void Own(const std::string& id, int level) {
    TenantProgress tenant;
    tenant.id = id;
    tenant.level = level;
    UserDataManager::data.tenants.push_back(tenant);
  }
};

TEST_F(DatabaseMainLifecycleTest, ASecondCopyDestroysItselfAndTheFirstIsKept) {
  DatabaseMain& first = AddDatabase("First");
  // A Ref turns false once its object is destroyed, so it can be tested after the frame, when a
  // plain reference would dangle.
  Engine::Ref<Engine::GameObject> second = &AddDatabase("Second").gameObject();
  StepFrame();

  EXPECT_FALSE(second);
  EXPECT_EQ(DatabaseMain::instance(), &first);
  EXPECT_EQ(first.gameObject().scene().name(), "DontDestroyOnLoad");
}

TEST_F(DatabaseMainLifecycleTest, TheFirstCopySurvivesSceneLoadsAndTheSceneCopyGoes) {
  // Each scene load appends the copy it made: the front is the one to be kept, the back the
  // newest.
  std::vector<Engine::Ref<Engine::GameObject>> sceneCopies;
  Engine::SceneManager::RegisterScene(0, "Scenes/Loading.scene", [&](Engine::Scene&) {
    sceneCopies.push_back(&AddDatabase("Loading Database").gameObject());
  });
  Engine::SceneManager::RegisterScene(1, "Scenes/Game.scene", [&](Engine::Scene&) {
    sceneCopies.push_back(&AddDatabase("Game Database").gameObject());
  });

  Engine::SceneManager::LoadScene(0);
  StepFrame();
  ASSERT_EQ(sceneCopies.size(), 1u);
  DatabaseMain* kept = sceneCopies[0]->GetComponent<DatabaseMain>();
  ASSERT_NE(kept, nullptr);

  // Goes to the game, back to the loading scene and to the game again, so both scenes bring in a
  // copy while one already exists.
  for (int scene : {1, 0, 1}) {
    SCOPED_TRACE(scene);
    Engine::SceneManager::LoadScene(scene);
    StepFrames(2);
    EXPECT_TRUE(sceneCopies[0]);
    EXPECT_FALSE(sceneCopies.back());
    EXPECT_EQ(DatabaseMain::instance(), kept);
  }
  EXPECT_EQ(Engine::FindObjectsOfType<DatabaseMain>().size(), 1u);
  // The registered callbacks capture the local sceneCopies by reference, so they must be gone
  // before it is.
  Engine::SceneManager::ClearRegistry();
}

TEST_F(DatabaseMainLifecycleTest, TheFirstFrameClearsTheFlyingRewardCounters) {
  DatabaseMain& database = AddDatabase();
  // Values other than zero, set before the first frame, make the reset visible.
  database.freePeriodicCounter = 4;
  database.adsPeriodicCounter = 9;
  StepFrame();
  EXPECT_EQ(database.freePeriodicCounter, 0);
  EXPECT_EQ(database.adsPeriodicCounter, 0);
}

TEST_F(DatabaseMainLifecycleTest, RequirementForClampsTheLevelIntoTheTable) {
  DatabaseMain& database = AddDatabase();
  // With no table loaded there is no row to clamp to, so the call throws.
  EXPECT_THROW((void)database.RequirementFor(1), std::logic_error);

  ShipWith({});
  database.LoadDatabase();
  struct Case {
    int level;
    int rowLevel;
  };
  // The base table holds levels 1 to 10.
  const std::vector<Case> cases = {{1, 1}, {4, 4}, {10, 10}, {11, 10}, {1000, 10}, {0, 1}, {-5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(database.RequirementFor(c.level).level, c.rowLevel);
    // Base counts are one above the level: level 1000 clamps to row level 10 and gives a count of
    // 11.
    EXPECT_EQ(database.RequirementFor(c.level).count, c.rowLevel + 1);
  }
}

TEST_F(DatabaseMainLifecycleTest, LoadingSetsTheFrameRateAndClonesTheLoaderTemplate) {
  Engine::ObjectTemplate::Register("Prefabs/Test/Loader", [](Engine::GameObject&) {});
  // Both settings start at values the load must change, so the checks below cannot pass by
  // default.
  Engine::Application::SetTargetFrameRate(30);
  Engine::Application::SetVSyncCount(1);
  ShipWith({});

  DatabaseMain& database = AddDatabase();
  database.LoadDatabase();
  EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
  EXPECT_EQ(Engine::Application::VSyncCount(), 0);
  // No loader path is set yet, so nothing is cloned.
  EXPECT_EQ(database.transform().childCount(), 0u);

  database.loader = "Prefabs/Test/Loader";
  database.LoadDatabase();
  ASSERT_EQ(database.transform().childCount(), 1u);
  // The clone takes the last part of the template path as its name.
  EXPECT_EQ(database.transform().GetChild(0).gameObject().Name(), "Loader");
  Engine::ObjectTemplate::Unregister("Prefabs/Test/Loader");
}

TEST_F(DatabaseMainLifecycleTest, TheMissionTablesLoadLastWhetherOrNotTheSceneHasAMissionManager) {
  // The loading scene has no mission manager, and the game scene's manager must still find the
  // tables: they load with the others.
  ShipWith({});
  DatabaseMain& database = AddDatabase();
  database.LoadDatabase();
  EXPECT_TRUE(MissionManager::IsLoaded());
  EXPECT_EQ(MissionManager::rank.GetRequiredMission(0), 1);

  // Without the mission tables the load fails on the first of them, after everything else.
  ShipWith({{"Tier", "<none>"}});
  // The first load ran without a loader, so the single child found at the end comes from the load
  // that fails.
  database.loader = "Prefabs/Test/Loader";
  Engine::ObjectTemplate::Register(database.loader, [](Engine::GameObject&) {});
  try {
    database.LoadDatabase();
    ADD_FAILURE() << "the load succeeded";
  } catch (const DatabaseException& error) {
    EXPECT_NE(std::string(error.what()).find("\"Tier\""), std::string::npos) << error.what();
  }
  // Everything before the mission tables, the loader clone included, was done.
  EXPECT_EQ(database.transform().childCount(), 1u);
  Engine::ObjectTemplate::Unregister(database.loader);
}

// The value is 1 plus the multiplier times the level. Gold at level 3 gives 1 + 0.5 * 3 = 2.5, and
// Bronze, which is not owned, gives 1 + 0.1 * 1 = 1.1.
TEST_F(DatabaseMainLifecycleTest, EffectValueGrowsWithTheOwnedTenantsLevel) {
  ShipWith({{"Tenant", Rows({TenantRow("b", "B", "Bronze"), TenantRow("s", "S", "Silver"), TenantRow("g", "G", "Gold")})}});
  DatabaseMain& database = AddDatabase();
  database.LoadDatabase();
  Own("s", 1);
  Own("g", 3);

  struct Case {
    std::string id;
    float value;
  };
  // Rarity multipliers 0.1, 0.2 and 0.5; an unowned tenant counts as one level.
  const std::vector<Case> cases = {{"b", 1.1f}, {"s", 1.2f}, {"g", 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_FLOAT_EQ(database.tenants().At(c.id).effectValue(), c.value);
  }
}

TEST_F(DatabaseMainLifecycleTest, DiscountedBuiltPriceTakesThePurchaseDiscountAndStopsAtZero) {
  BuildingDB building;
  building.builtPrice = 2000;
  // With no modifier in the scene the full price applies.
  EXPECT_DOUBLE_EQ(building.discountedBuiltPrice(), 2000);

  VornModifier& modifier = Engine::GameObject::Create("Vorn").AddComponent<VornModifier>();
  struct Case {
    float discount;
    double price;
  };
  // The price is 2000 * (1 - discount): 0.25 gives 1500, and 1.5 would give -1000, which is raised
  // to 0. There is no upper limit, so -0.5 raises the price to 3000.
  const std::vector<Case> cases = {{0.0f, 2000}, {0.25f, 1500}, {1.0f, 0}, {1.5f, 0}, {-0.5f, 3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.discount);
    modifier.facilityTotalBonuses[FacilityEffectType::PurchaseDiscount] = c.discount;
    // The upgrade discount is set to show that it plays no part; if it were used, the price would
    // be 200.
    modifier.facilityTotalBonuses[FacilityEffectType::UpgradeDiscount] = 0.9f;
    EXPECT_DOUBLE_EQ(building.discountedBuiltPrice(), c.price);
  }
}

TEST_F(DatabaseMainLifecycleTest, QueriesReadTheSavedProgressAndTheSceneBonuses) {
  ShipWith({{"Tenant", Rows({TenantRow("a", "A", "Bronze", 2), TenantRow("b", "B", "Bronze", 2)})}});
  DatabaseMain& database = AddDatabase();
  database.LoadDatabase();
  Own("a", 1);

  // Both tenants unlock at rank 2, but a is owned, so only b is listed.
  std::vector<std::string> ids;
  for (const TenantDB& tenant : database.queries().GetTenantUnlockedAtRank(2)) ids.push_back(tenant.id);
  EXPECT_EQ(ids, std::vector<std::string>{"b"});

  UserDataManager::data.rank->level = 5;
  // The table has only two tenants, so three results mean that picks may repeat.
  EXPECT_EQ(database.queries().GetRandomTenantLimited(4, 3).size(), 3u);
  VornModifier& modifier = Engine::GameObject::Create("Vorn").AddComponent<VornModifier>();
  modifier.facilityTotalBonuses[FacilityEffectType::ShardBonus] = 2;
  // The shard bonus of 2 is added to the 3 asked for.
  EXPECT_EQ(database.queries().GetRandomTenantLimited(4, 3).size(), 5u);
}

TEST_F(DatabaseMainLifecycleTest, TenantCountersFollowTheSavedRankOfTheGame) {
  ShipWith({{"Tenant", Rows({TenantRow("a", "A", "Bronze", 0), TenantRow("b", "B", "Bronze", 3)})}});
  DatabaseMain& database = AddDatabase();
  // Set before the load, because the load itself works out the counters.
  UserDataManager::data.rank->level = 3;
  database.LoadDatabase();
  // There is one counter per rarity, and both tenants are Bronze, the first. The saved rank of 3
  // reaches a at 0 and b at exactly 3, hence 2.
  EXPECT_EQ(database.indexedTenants().counters, (std::vector<int>{2, 0, 0}));
  UserDataManager::data.rank->level = 0;
  // A later change of rank needs this call. At rank 0 only a is still within reach, so the first
  // counter falls to 1.
  database.RefreshTenantCounterData();
  EXPECT_EQ(database.indexedTenants().counters, (std::vector<int>{1, 0, 0}));
}

}  // namespace
