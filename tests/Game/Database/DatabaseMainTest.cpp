/*
 * Writes small JSON tables into a temporary resource root, loads them through one DatabaseMain and
 * checks the rows, orderings, counters and exceptions that result. Except for the enumeration
 * test, which fills row objects by hand, the tests call ShipWith first and LoadDatabase second,
 * because a load can only see files already written. Several tests ship and load repeatedly on the
 * same object, so they also depend on a new load not being disturbed by what an earlier one left
 * behind.
 */
#include "Game/Database/DatabaseMain.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Framework/Package/Database/DatabaseException.h"
#include "Game/Database/DatabaseContentException.h"
#include "Game/Database/TableEnum.h"
#include "tests/Game/Database/DatabaseTestTables.h"

namespace {

using Halvex::Framework::Database::DatabaseException;
using namespace Halvex::Vadozu::Pyrel::Database;

using DatabaseTesting::FacilityRow;
using DatabaseTesting::TenantRow;

// Both helpers flatten a container in iteration order, so comparing their result checks the order
// of the rows as well as which rows are there.
class DatabaseMainTest : public DatabaseTesting::DatabaseFixture {
 protected:
  template <class Map>
  static std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
  }
  // Works for rows whose id is a string. Shops, rewards and wallpapers have integer ids, so tests
  // gather those in loops of their own.
  template <class Row>
  static std::vector<std::string> Ids(const std::vector<Row>& rows) {
    std::vector<std::string> ids;
    for (const Row& row : rows) ids.push_back(row.id);
    return ids;
  }

  // Base classes are constructed before members, so the resource root is already set when this
  // component is created. The fixture holds only a reference to it.
  DatabaseMain& database_ = AddDatabase();
};

// Runs on the unchanged base tables, so the expected numbers here must be kept in step with
// BaseTables in DatabaseTestTables.h.
TEST_F(DatabaseMainTest, LoadsEveryTableWithItsFieldsInTableOrder) {
  ShipWith({});
  database_.LoadDatabase();

  ASSERT_EQ(database_.buildings().size(), 2u);
  // The second building is read because the first has zero time, price and rank, which could not
  // be told apart from fields that were never filled.
  const BuildingDB& second = database_.buildings()[1];
  EXPECT_EQ(second.placeholder, "Kos Mawar");
  EXPECT_EQ(second.builtTime, 3600);
  EXPECT_DOUBLE_EQ(second.builtPrice, 2.5e6);
  EXPECT_EQ(second.incomeExps, std::vector<int>{6});
  EXPECT_EQ(second.upgradeRoomExps, std::vector<int>{7});
  EXPECT_EQ(second.unlockAtRank, 4);

  // One room is written out in full and nine come from RoomRows(1, 9), which makes ten.
  ASSERT_EQ(database_.rooms().size(), 10u);
  const RoomDB& room = database_.rooms()[0];
  EXPECT_FLOAT_EQ(room.cycleDuration, 2.5f);
  EXPECT_DOUBLE_EQ(room.upgradePriceConst, 1.15);
  EXPECT_EQ(room.upgradeStaffPrices, (std::vector<double>{100, 1000}));
  EXPECT_EQ(room.props, (std::vector<std::string>{"1", "-1", "3"}));

  ASSERT_EQ(database_.requirements().size(), 10u);
  // Index 1 is level 2, and level n needs n + 1 shards, hence 3.
  EXPECT_EQ(database_.requirements()[1].count, 3);
  ASSERT_EQ(database_.wallpaper().size(), 2u);
  // The table lists wallpaper 3 before wallpaper 1, so finding 3 first shows that rows are not
  // sorted by id.
  EXPECT_EQ(database_.wallpaper()[0].id, 3);
  ASSERT_EQ(database_.staffs().size(), 2u);
  EXPECT_FLOAT_EQ(database_.staffs()[1].incomeMultiplier, 2.25f);
  EXPECT_EQ(database_.tenants().At("1").effectType, TenantEffectType::Income);

  // Flying rewards split by whether a video must be watched, each in table order.
  std::vector<int> free;
  // Rows 1 and 3 have rewardType 0 and row 2 has rewardType 1. The split lists do not take rows
  // away from periodics(), which still holds all three.
  for (const PeriodicRewardDB& reward : database_.freePeriodics()) free.push_back(reward.id);
  EXPECT_EQ(free, (std::vector<int>{1, 3}));
  ASSERT_EQ(database_.adsPeriodics().size(), 1u);
  EXPECT_EQ(database_.adsPeriodics()[0].effectType, RewardType::IncomeMultiplier);
  EXPECT_FLOAT_EQ(database_.adsPeriodics()[0].duration, 300.0f);
  EXPECT_EQ(database_.periodics().size(), 3u);

  // A shop row reads the reward fields first, then its own.
  std::vector<int> shopIds;
  // The shop container is keyed by id but iterates in table order. A container sorted by key would
  // give 1, 4, 10 here.
  for (const auto& [id, shop] : database_.shops()) shopIds.push_back(id);
  EXPECT_EQ(shopIds, (std::vector<int>{10, 4, 1}));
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

// Covers two orderings that exist side by side: the keyed containers are sorted, while the plain
// and grouped lists keep the order of the table.
TEST_F(DatabaseMainTest, TenantsAndFacilitiesAreOrderedByRarityThenName) {
  // The table lists tenants in ascending rarity (the gacha groups rely on it), names unsorted.
  ShipWith({{"Tenant", "[" + TenantRow("c", "C", "bronze", 0) + "," + TenantRow("b", "B", "BRONZE", 0) + "," +
                           TenantRow("a", "A", "Gold", 0) + "]"},
            {"Facility", "[" + FacilityRow("g", "Zeta", "gold") + "," + FacilityRow("s2", "Yota", "Silver") + "," +
                             FacilityRow("s1", "Alfa", "silver") + "," + FacilityRow("b", "Beta", "Bronze") + "]"}});
  database_.LoadDatabase();

  EXPECT_EQ(Ids(database_.allTenants()), (std::vector<std::string>{"c", "b", "a"}));
  // "bronze" and "BRONZE" count as the same rarity, so b and c are compared by name and B comes
  // before C, although the table lists c first.
  EXPECT_EQ(Keys(database_.tenants()), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(Ids(database_.indexedTenants().orderedList), (std::vector<std::string>{"c", "b", "a"}));
  // One counter per rarity in the order Bronze, Silver, Gold. A rarity without tenants keeps its
  // slot with 0, so positions do not shift.
  EXPECT_EQ(database_.indexedTenants().counters, (std::vector<int>{2, 0, 1}));

  // Within Silver, Alfa (s1) sorts before Yota (s2). The rarity groups checked below keep the
  // table order instead, so there s2 comes first.
  EXPECT_EQ(Keys(database_.facilities()), (std::vector<std::string>{"b", "s1", "s2", "g"}));
  const auto& byRarity = database_.facilitiesByRarity();
  ASSERT_EQ(byRarity.size(), 3u);
  EXPECT_EQ(Ids(byRarity[0]), std::vector<std::string>{"b"});
  EXPECT_EQ(Ids(byRarity[1]), (std::vector<std::string>{"s2", "s1"}));
  EXPECT_EQ(Ids(byRarity[2]), std::vector<std::string>{"g"});
}

// Each row has a different unlock rank (0, 3, 2 and 5), so every step in rank changes exactly one
// counter.
TEST_F(DatabaseMainTest, TenantCountersFollowTheSavedRank) {
  ShipWith({{"Tenant", "[" + TenantRow("1", "A", "Bronze", 0) + "," + TenantRow("2", "B", "Bronze", 3) + "," +
                           TenantRow("3", "C", "Silver", 2) + "," + TenantRow("4", "D", "Gold", 5) + "]"}});
  int rank = 0;
  // The lambda captures rank by reference, so later assignments reach the database without
  // registering the source again.
  database_.SetRankLevelSource([&rank] { return rank; });
  database_.LoadDatabase();
  EXPECT_EQ(database_.indexedTenants().counters, (std::vector<int>{1, 0, 0}));

  struct Case {
    int rank;
    std::vector<int> counters;
  };
  // A tenant counts once its unlock rank is reached, not only after it is passed.
  const std::vector<Case> cases = {{2, {1, 1, 0}}, {3, {2, 1, 0}}, {5, {2, 1, 1}}, {1, {1, 0, 0}}};
  // Rank 2 adds the Silver tenant, rank 3 the second Bronze one and rank 5 the Gold one. The last
  // case drops back to rank 1, which would fail if a refresh added to the old counters instead of
  // counting afresh.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    rank = c.rank;
    // Counts again from the current rank without reloading the tables.
    database_.RefreshTenantCounterData();
    EXPECT_EQ(database_.indexedTenants().counters, c.counters);
  }
}

TEST_F(DatabaseMainTest, EnumerationNamesParseAsTheTablesRequire) {
  struct Case {
    std::string rarity;
    std::string gender;
    std::string effect;
    // Selects the branch below. The enum fields of a case with valid set to false are placeholders
    // and are not compared.
    bool valid;
    RarityType rarityEnum;
    TenantGenderType genderEnum;
    FacilityEffectType effectEnum;
  };
  // Letter case is ignored, but nothing else is forgiven: a longer word, an empty name and a stray
  // space must each be rejected for all three enumerations.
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

// Pins down the details carried by the exception, so that a broken table can be traced to its
// table, row and field.
TEST_F(DatabaseMainTest, AnUnknownNameFailsTheLoadNamingItsField) {
  struct Case {
    std::map<std::string, std::string> changes;
    std::string table;
    std::string field;
  };
  // Names are checked when the table is loaded, not first when a read needs them.
  const std::vector<Case> cases = {
      {{{"Tenant", "[" + TenantRow("1", "A", "Platinum", 0) + "]"}}, "Tenant", "rarityType"},
      {{{"Facility", "[" + FacilityRow("f", "Kipas", "Gold", "Teleport") + "]"}}, "Facility", "effectType"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // Every case starts again from the base tables, so the bad tenant of the first case is gone
    // when the facility case loads.
    ShipWith(c.changes);
    try {
      database_.LoadDatabase();
      // Reached only if no exception was thrown. An exception of another type is not caught here
      // and fails the test through gtest.
      ADD_FAILURE() << "the load succeeded";
    } catch (const DatabaseContentException& error) {
      EXPECT_EQ(error.table(), c.table);
      // Rows are numbered from zero, and the bad row is the only one in its table.
      EXPECT_EQ(error.row(), 0);
      EXPECT_EQ(error.field(), c.field);
    }
  }
}

TEST_F(DatabaseMainTest, TablesThatBreakTheRulesFailTheLoad) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> changes;
  };
  // A missing file, a wrongly typed id, repeated ids and a wrong number of rarity rows must all
  // stop the load. The last case ships an empty text, which is accepted for tables such as
  // Wallpaper but not for a rarity table.
  const std::vector<Case> cases = {
      {"MissingTable", {{"Staff", "<none>"}}},
      {"MalformedTable", {{"Room", R"([{"id":"zero"}])"}}},
      {"DuplicateTenant", {{"Tenant", "[" + TenantRow("7", "A", "Gold", 0) + "," + TenantRow("7", "B", "Gold", 0) + "]"}}},
      {"DuplicateFacility", {{"Facility", "[" + FacilityRow("f", "A", "Gold") + "," + FacilityRow("f", "B", "Silver") + "]"}}},
      {"DuplicateShop",
       {{"Shop", R"([{"id":1,"displayedText":"","iconId":0,"rewardType":0,"effectType":2,"value":1,"duration":60,"itemType":0,"price":1},
                     {"id":1,"displayedText":"","iconId":0,"rewardType":0,"effectType":2,"value":2,"duration":60,"itemType":0,"price":2}])"}}},
      {"DuplicatePurchase",
       {{"Purchase", R"([{"id":"p","storeId":"a","spawnType":0,"gem":1,"facility":0,"boost":0,"spawnTime":"","spawnDuration":0},
                         {"id":"p","storeId":"b","spawnType":0,"gem":2,"facility":0,"boost":0,"spawnTime":"","spawnDuration":0}])"}}},
      {"TwoTenantRarities", {{"TenantRarity", R"([{"probability":1,"maxLevel":1,"effectMultiplier":0},{"probability":1,"maxLevel":1,"effectMultiplier":0}])"}}},
      {"NoFacilityRarities", {{"FacilityRarity", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShipWith(c.changes);
    // Checks only the exception type, not which rule was broken, so the case name in the trace is
    // what identifies a failing rule.
    EXPECT_THROW(database_.LoadDatabase(), DatabaseException);
  }
}

TEST_F(DatabaseMainTest, AnEmptyTableTextLoadsAsNoRows) {
  // The packs go too: a pack's boost needs its shop row.
  ShipWith({{"Wallpaper", ""}, {"PeriodicReward", ""}, {"Shop", ""}, {"Purchase", ""}});
  database_.LoadDatabase();
  EXPECT_TRUE(database_.wallpaper().empty());
  EXPECT_TRUE(database_.periodics().empty());
  EXPECT_TRUE(database_.freePeriodics().empty());
  EXPECT_TRUE(database_.shops().empty());
  EXPECT_TRUE(database_.purchases().empty());
  // Staff was not changed and keeps its two rows, so the empty results above come from the empty
  // files and not from a load that did nothing.
  EXPECT_EQ(database_.staffs().size(), 2u);
}

// Guards against rows piling up or lingering when the same object loads twice.
TEST_F(DatabaseMainTest, AReloadReplacesTheEarlierTables) {
  ShipWith({});
  database_.LoadDatabase();
  ShipWith({{"Tenant", "[" + TenantRow("9", "Z", "Silver", 0) + "]"},
            {"PeriodicReward", R"([{"id":5,"displayedText":"","iconId":0,"rewardType":1,"effectType":0,"value":1,"duration":0}])"}});
  database_.LoadDatabase();
  EXPECT_EQ(Keys(database_.tenants()), std::vector<std::string>{"9"});
  // The base table's Bronze tenant is gone and only the new Silver one is counted.
  EXPECT_EQ(database_.indexedTenants().counters, (std::vector<int>{0, 1, 0}));
  // The only reward now has rewardType 1, so the free list has to be emptied even though no new
  // row goes into it.
  EXPECT_TRUE(database_.freePeriodics().empty());
  EXPECT_EQ(database_.adsPeriodics().size(), 1u);
  // The shop table is the same in both loads, so rows that were appended would give 6.
  EXPECT_EQ(database_.shops().size(), 3u);
}

}  // namespace
