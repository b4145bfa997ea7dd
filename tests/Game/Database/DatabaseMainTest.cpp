#include "Game/Database/DatabaseMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Engine/Storage/Resources.h"
#include "Framework/Package/Database/DatabaseException.h"
#include "Game/Database/TableEnum.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using Halvex::Framework::Database::DatabaseException;
using namespace Halvex::Vadozu::Pyrel::Database;

// A small but complete set of tables; a test replaces the ones it is about.
std::map<std::string, std::string> BaseTables() {
  return {
      {"Building",
       R"([{"id":"0","placeholder":"Kos Melati","builtTime":0,"builtPrice":0,"incomeExps":[0,3],"upgradeRoomExps":[1,4],"unlockAtRank":0},
           {"id":"1","placeholder":"Kos Mawar","builtTime":3600,"builtPrice":2.5e6,"incomeExps":[6],"upgradeRoomExps":[7],"unlockAtRank":4}])"},
      {"Room",
       R"([{"id":0,"unlockPrice":10,"cycleDuration":2.5,"initialIncome":1,"incomeConst":1.07,"initialUpgradePrice":5,"upgradePriceConst":1.15,"upgradeStaffPrices":[100,1000],"unlockedAtRank":0,"props":["1","-1","3"]},
           {"id":1,"unlockPrice":20,"cycleDuration":3,"initialIncome":2,"incomeConst":1.08,"initialUpgradePrice":6,"upgradePriceConst":1.16,"upgradeStaffPrices":[],"unlockedAtRank":1,"props":[]}])"},
      {"Requirement", R"([{"level":1,"count":2},{"level":2,"count":5}])"},
      {"Tenant", R"([{"id":"1","name":"Budi","genderType":"Male","rarityType":"Bronze","lifetime":60,"effectType":0,"facilityCards":["f1"],"facilityBonus":0.1,"unlockedAtRank":0}])"},
      {"TenantRarity",
       R"([{"probability":70,"maxLevel":5,"effectMultiplier":0.1},{"probability":25,"maxLevel":7,"effectMultiplier":0.2},{"probability":5,"maxLevel":10,"effectMultiplier":0.5}])"},
      {"Facility", R"([{"id":"f1","name":"Kipas","rarityType":"Bronze","effectType":"IncomeBonus","isPercentage":true,"valueMultiplier":0.05,"unlockedAtRank":0}])"},
      {"FacilityRarity", R"([{"probability":80,"maxLevel":5},{"probability":15,"maxLevel":5},{"probability":5,"maxLevel":5}])"},
      {"PeriodicReward",
       R"([{"id":1,"displayedText":"{value} Gem","iconId":2,"rewardType":0,"effectType":1,"value":5,"duration":0},
           {"id":2,"displayedText":"x2","iconId":3,"rewardType":1,"effectType":2,"value":2,"duration":300},
           {"id":3,"displayedText":"{dpsXvalue}","iconId":1,"rewardType":0,"effectType":0,"value":60,"duration":0}])"},
      {"Shop",
       R"([{"id":10,"displayedText":"Boost","iconId":4,"rewardType":0,"effectType":3,"value":2,"duration":600,"itemType":1,"price":50},
           {"id":4,"displayedText":"Pack","iconId":5,"rewardType":0,"effectType":4,"value":1,"duration":0,"itemType":0,"price":120}])"},
      {"Purchase",
       R"([{"id":"starterpack1","storeId":"com.example.starter","spawnType":1,"gem":100,"facility":3,"boost":1,"spawnTime":"","spawnDuration":0},
           {"id":"weekly","storeId":"com.example.weekly","spawnType":2,"gem":50,"facility":0,"boost":0,"spawnTime":"day:5","spawnDuration":2}])"},
      {"Wallpaper", R"([{"id":3,"unlockedAtRank":2},{"id":1,"unlockedAtRank":0}])"},
      {"Staff", R"([{"level":1,"incomeMultiplier":1.5,"unlockedAtRank":0},{"level":2,"incomeMultiplier":2.25,"unlockedAtRank":3}])"},
  };
}

std::string TenantRow(const std::string& id, const std::string& name, const std::string& rarity, int unlockedAtRank) {
  return R"({"id":")" + id + R"(","name":")" + name + R"(","genderType":"Female","rarityType":")" + rarity +
         R"(","lifetime":30,"effectType":1,"facilityCards":[],"facilityBonus":0,"unlockedAtRank":)" +
         std::to_string(unlockedAtRank) + "}";
}

std::string FacilityRow(const std::string& id, const std::string& name, const std::string& rarity,
                        const std::string& effect = "IncomeBonus") {
  return R"({"id":")" + id + R"(","name":")" + name + R"(","rarityType":")" + rarity + R"(","effectType":")" + effect +
         R"(","isPercentage":false,"valueMultiplier":1,"unlockedAtRank":0})";
}

class DatabaseMainTest : public Testing::EngineFixture {
 protected:
  DatabaseMainTest() { Engine::Resources::SetRoots({shipped_.Path()}); }

  void Ship(const std::map<std::string, std::string>& tables) {
    for (const auto& [name, text] : tables) {
      const std::string path = shipped_.File("Database/" + name + ".json");
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      std::ofstream(path, std::ios::binary) << text;
    }
  }
  // The base tables with `changes` applied; a change of text "<none>" removes the table.
  void ShipWith(const std::map<std::string, std::string>& changes) {
    std::map<std::string, std::string> tables = BaseTables();
    for (const auto& [name, text] : changes) {
      if (text == "<none>") {
        tables.erase(name);
      } else {
        tables[name] = text;
      }
    }
    Ship(tables);
  }

  template <class Map>
  static std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
  }
  template <class Row>
  static std::vector<std::string> Ids(const std::vector<Row>& rows) {
    std::vector<std::string> ids;
    for (const Row& row : rows) ids.push_back(row.id);
    return ids;
  }

  Testing::TempFolder shipped_{"shipped"};
  DatabaseMain database_;
};

TEST_F(DatabaseMainTest, LoadsEveryTableWithItsFieldsInTableOrder) {
  ShipWith({});
  database_.LoadDatabase();

  ASSERT_EQ(database_.buildings().size(), 2u);
  const BuildingDB& second = database_.buildings()[1];
  EXPECT_EQ(second.placeholder, "Kos Mawar");
  EXPECT_EQ(second.builtTime, 3600);
  EXPECT_DOUBLE_EQ(second.builtPrice, 2.5e6);
  EXPECT_EQ(second.incomeExps, std::vector<int>{6});
  EXPECT_EQ(second.upgradeRoomExps, std::vector<int>{7});
  EXPECT_EQ(second.unlockAtRank, 4);

  ASSERT_EQ(database_.rooms().size(), 2u);
  const RoomDB& room = database_.rooms()[0];
  EXPECT_FLOAT_EQ(room.cycleDuration, 2.5f);
  EXPECT_DOUBLE_EQ(room.upgradePriceConst, 1.15);
  EXPECT_EQ(room.upgradeStaffPrices, (std::vector<double>{100, 1000}));
  EXPECT_EQ(room.props, (std::vector<std::string>{"1", "-1", "3"}));

  ASSERT_EQ(database_.requirements().size(), 2u);
  EXPECT_EQ(database_.requirements()[1].count, 5);
  ASSERT_EQ(database_.wallpaper().size(), 2u);
  EXPECT_EQ(database_.wallpaper()[0].id, 3);
  ASSERT_EQ(database_.staffs().size(), 2u);
  EXPECT_FLOAT_EQ(database_.staffs()[1].incomeMultiplier, 2.25f);
  EXPECT_EQ(database_.tenants().At("1").effectType, TenantEffectType::Income);

  // Flying rewards split by whether a video must be watched, each in table order.
  std::vector<int> free;
  for (const PeriodicRewardDB& reward : database_.freePeriodics()) free.push_back(reward.id);
  EXPECT_EQ(free, (std::vector<int>{1, 3}));
  ASSERT_EQ(database_.adsPeriodics().size(), 1u);
  EXPECT_EQ(database_.adsPeriodics()[0].effectType, RewardType::IncomeMultiplier);
  EXPECT_FLOAT_EQ(database_.adsPeriodics()[0].duration, 300.0f);
  EXPECT_EQ(database_.periodics().size(), 3u);

  // A shop row reads the reward fields first, then its own.
  std::vector<int> shopIds;
  for (const auto& [id, shop] : database_.shops()) shopIds.push_back(id);
  EXPECT_EQ(shopIds, (std::vector<int>{10, 4}));
  const ShopDB& boost = database_.shops().At(10);
  EXPECT_EQ(boost.effectType, RewardType::TapSpeedMultiplier);
  EXPECT_EQ(boost.itemType, ShopItemType::OneTimePurchase);
  EXPECT_DOUBLE_EQ(boost.price, 50);
  EXPECT_FLOAT_EQ(boost.duration, 600.0f);

  EXPECT_EQ(Keys(database_.purchases()), (std::vector<std::string>{"starterpack1", "weekly"}));
  const PurchaseDB& weekly = database_.purchases().At("weekly");
  EXPECT_EQ(weekly.spawnType, PurchaseSpawnType::SpecialDay);
  EXPECT_EQ(weekly.spawnTime, "day:5");
  EXPECT_EQ(weekly.spawnDuration, 2);
}

TEST_F(DatabaseMainTest, TenantsAndFacilitiesAreOrderedByRarityThenName) {
  ShipWith({{"Tenant", "[" + TenantRow("a", "A", "Gold", 0) + "," + TenantRow("c", "C", "bronze", 0) + "," +
                           TenantRow("b", "B", "BRONZE", 0) + "]"},
            {"Facility", "[" + FacilityRow("g", "Zeta", "gold") + "," + FacilityRow("s2", "Yota", "Silver") + "," +
                             FacilityRow("s1", "Alfa", "silver") + "," + FacilityRow("b", "Beta", "Bronze") + "]"}});
  database_.LoadDatabase();

  EXPECT_EQ(Ids(database_.allTenants()), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(Keys(database_.tenants()), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(Ids(database_.indexedTenants().orderedList), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(database_.indexedTenants().counters, (std::vector<int>{2, 0, 1}));

  EXPECT_EQ(Keys(database_.facilities()), (std::vector<std::string>{"b", "s1", "s2", "g"}));
  const auto& byRarity = database_.facilitiesByRarity();
  ASSERT_EQ(byRarity.size(), 3u);
  EXPECT_EQ(Ids(byRarity[0]), std::vector<std::string>{"b"});
  EXPECT_EQ(Ids(byRarity[1]), (std::vector<std::string>{"s2", "s1"}));
  EXPECT_EQ(Ids(byRarity[2]), std::vector<std::string>{"g"});
}

TEST_F(DatabaseMainTest, TenantCountersFollowTheSavedRank) {
  ShipWith({{"Tenant", "[" + TenantRow("1", "A", "Bronze", 0) + "," + TenantRow("2", "B", "Bronze", 3) + "," +
                           TenantRow("3", "C", "Silver", 2) + "," + TenantRow("4", "D", "Gold", 5) + "]"}});
  int rank = 0;
  database_.SetRankLevelSource([&rank] { return rank; });
  database_.LoadDatabase();
  EXPECT_EQ(database_.indexedTenants().counters, (std::vector<int>{1, 0, 0}));

  struct Case {
    int rank;
    std::vector<int> counters;
  };
  // A tenant counts once its unlock rank is reached, not only after it is passed.
  const std::vector<Case> cases = {{2, {1, 1, 0}}, {3, {2, 1, 0}}, {5, {2, 1, 1}}, {1, {1, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    rank = c.rank;
    database_.RefreshTenantCounterData();
    EXPECT_EQ(database_.indexedTenants().counters, c.counters);
  }
}

TEST_F(DatabaseMainTest, EnumerationNamesParseAsTheTablesRequire) {
  struct Case {
    std::string rarity;
    std::string gender;
    std::string effect;
    bool valid;
    RarityType rarityEnum;
    TenantGenderType genderEnum;
    FacilityEffectType effectEnum;
  };
  const std::vector<Case> cases = {
      {"Gold", "Female", "ShardBonus", true, RarityType::Gold, TenantGenderType::Female, FacilityEffectType::ShardBonus},
      {"silver", "male", "doubletapchance", true, RarityType::Silver, TenantGenderType::Male,
       FacilityEffectType::DoubleTapChance},
      {"BRONZE", "FEMALE", "ALL", true, RarityType::Bronze, TenantGenderType::Female, FacilityEffectType::All},
      {"Golden", "Boy", "Income", false, {}, {}, {}},
      {"", "", "", false, {}, {}, {}},
      {" Gold", "Male ", "Shard Bonus", false, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rarity);
    TenantDB tenant;
    tenant.rarityType = c.rarity;
    tenant.genderType = c.gender;
    FacilityDB facility;
    facility.rarityType = c.rarity;
    facility.effectType = c.effect;
    if (c.valid) {
      EXPECT_EQ(tenant.rarityEnum(), c.rarityEnum);
      EXPECT_EQ(tenant.genderEnum(), c.genderEnum);
      EXPECT_EQ(facility.rarityEnum(), c.rarityEnum);
      EXPECT_EQ(facility.effectEnum(), c.effectEnum);
    } else {
      EXPECT_THROW((void)tenant.rarityEnum(), TableEnumException);
      EXPECT_THROW((void)tenant.genderEnum(), TableEnumException);
      EXPECT_THROW((void)facility.rarityEnum(), TableEnumException);
      EXPECT_THROW((void)facility.effectEnum(), TableEnumException);
    }
  }
  // Names matched exactly find only the declared spelling.
  EXPECT_EQ(ParseTableEnum<RarityType>("Silver", false), RarityType::Silver);
  EXPECT_THROW((void)ParseTableEnum<RarityType>("silver", false), TableEnumException);
}

TEST_F(DatabaseMainTest, AnUnknownNameFailsOnlyTheReadThatNeedsIt) {
  // The load sorts by rarity, so an unknown rarity fails it.
  ShipWith({{"Tenant", "[" + TenantRow("1", "A", "Platinum", 0) + "]"}});
  EXPECT_THROW(database_.LoadDatabase(), TableEnumException);

  // A facility effect is read only when asked for, so the table loads and that read fails.
  ShipWith({{"Facility", "[" + FacilityRow("f", "Kipas", "Gold", "Teleport") + "]"}});
  DatabaseMain other;
  other.LoadDatabase();
  const FacilityDB& facility = other.facilities().At("f");
  EXPECT_EQ(facility.rarityEnum(), RarityType::Gold);
  EXPECT_THROW((void)facility.effectEnum(), TableEnumException);
  EXPECT_THROW((void)facility.GetTypeDescription(), TableEnumException);
}

TEST_F(DatabaseMainTest, TablesThatBreakTheRulesFailTheLoad) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> changes;
  };
  const std::vector<Case> cases = {
      {"MissingTable", {{"Staff", "<none>"}}},
      {"MalformedTable", {{"Room", R"([{"id":"zero"}])"}}},
      {"DuplicateTenant", {{"Tenant", "[" + TenantRow("7", "A", "Gold", 0) + "," + TenantRow("7", "B", "Gold", 0) + "]"}}},
      {"DuplicateFacility", {{"Facility", "[" + FacilityRow("f", "A", "Gold") + "," + FacilityRow("f", "B", "Silver") + "]"}}},
      {"DuplicateShop",
       {{"Shop", R"([{"id":1,"displayedText":"","iconId":0,"rewardType":0,"effectType":0,"value":1,"duration":0,"itemType":0,"price":1},
                     {"id":1,"displayedText":"","iconId":0,"rewardType":0,"effectType":0,"value":2,"duration":0,"itemType":0,"price":2}])"}}},
      {"DuplicatePurchase",
       {{"Purchase", R"([{"id":"p","storeId":"a","spawnType":0,"gem":1,"facility":0,"boost":0,"spawnTime":"","spawnDuration":0},
                         {"id":"p","storeId":"b","spawnType":0,"gem":2,"facility":0,"boost":0,"spawnTime":"","spawnDuration":0}])"}}},
      {"TwoTenantRarities", {{"TenantRarity", R"([{"probability":1,"maxLevel":1,"effectMultiplier":0},{"probability":1,"maxLevel":1,"effectMultiplier":0}])"}}},
      {"NoFacilityRarities", {{"FacilityRarity", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(shipped_.File("Database"));
    ShipWith(c.changes);
    DatabaseMain database;
    EXPECT_THROW(database.LoadDatabase(), DatabaseException);
  }
}

TEST_F(DatabaseMainTest, AnEmptyTableTextLoadsAsNoRows) {
  ShipWith({{"Wallpaper", ""}, {"PeriodicReward", ""}, {"Shop", ""}});
  database_.LoadDatabase();
  EXPECT_TRUE(database_.wallpaper().empty());
  EXPECT_TRUE(database_.periodics().empty());
  EXPECT_TRUE(database_.freePeriodics().empty());
  EXPECT_TRUE(database_.shops().empty());
  EXPECT_EQ(database_.staffs().size(), 2u);
}

TEST_F(DatabaseMainTest, AReloadReplacesTheEarlierTables) {
  ShipWith({});
  database_.LoadDatabase();
  ShipWith({{"Tenant", "[" + TenantRow("9", "Z", "Silver", 0) + "]"},
            {"PeriodicReward", R"([{"id":5,"displayedText":"","iconId":0,"rewardType":1,"effectType":0,"value":1,"duration":0}])"}});
  database_.LoadDatabase();
  EXPECT_EQ(Keys(database_.tenants()), std::vector<std::string>{"9"});
  EXPECT_EQ(database_.indexedTenants().counters, (std::vector<int>{0, 1, 0}));
  EXPECT_TRUE(database_.freePeriodics().empty());
  EXPECT_EQ(database_.adsPeriodics().size(), 1u);
  EXPECT_EQ(database_.shops().size(), 2u);
}

}  // namespace
