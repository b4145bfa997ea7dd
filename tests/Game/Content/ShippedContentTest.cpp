// Checks the tables and editor assets the game ships with, read straight from Assets/Resources,
// for the properties the game code relies on and cannot repair at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Render/AnimationCurve.h"
#include "Game/Database/FacilityEffectType.h"
#include "Game/Database/RarityType.h"
#include "Game/Database/TableEnum.h"
#include "Game/Database/TenantGenderType.h"
#include "tests/Game/Content/ShippedContent.h"

namespace {

using namespace ShippedContent;
using namespace Halvex::Vadozu::Pyrel::Database;

// Counts open braces from left to right and gives up at the first closing brace with no partner,
// so "}{" fails although it holds one of each. Text without braces passes, since depth ends at 0.
bool BracesBalance(const std::string& text) {
  int depth = 0;
  for (char c : text) {
    if (c == '{') ++depth;
    if (c == '}' && --depth < 0) return false;
  }
  return depth == 0;
}

// ------------------------------------------------------------------ table shapes

struct TableShape {
  std::string table;
  // The order matters: the list is compared as a sequence with the keys of a row, so a swapped,
  // missing or extra column fails.
  std::vector<std::string> fields;
  std::string uniqueKey;  // empty: no key
};

// The key comparison relies on Json giving an object's keys in file order. With keys sorted by
// name, a Building row would start with builtPrice and not with id. A column added to a table, or
// moved, has to be changed in the list here too.
TEST(ShippedContentTest, EveryTableIsAnArrayOfRecordsWithItsFieldsInOrderAndUniqueKeys) {
  const std::vector<TableShape> shapes = {
      {"Building",
       {"id", "placeholder", "builtTime", "builtPrice", "incomeExps", "upgradeRoomExps", "unlockAtRank"},
       "id"},
      {"Room",
       {"id", "unlockPrice", "cycleDuration", "initialIncome", "incomeConst", "initialUpgradePrice",
        "upgradePriceConst", "upgradeStaffPrices", "unlockedAtRank", "props"},
       "id"},
      {"Staff", {"level", "incomeMultiplier", "unlockedAtRank"}, "level"},
      {"Wallpaper", {"id", "unlockedAtRank"}, "id"},
      {"Requirement", {"level", "count"}, "level"},
      {"Tenant",
       {"id", "name", "genderType", "rarityType", "lifetime", "effectType", "facilityCards", "facilityBonus",
        "unlockedAtRank"},
       "id"},
      {"TenantRarity", {"probability", "maxLevel", "effectMultiplier"}, ""},
      {"Facility",
       {"id", "name", "rarityType", "effectType", "isPercentage", "valueMultiplier", "unlockedAtRank"},
       "id"},
      {"FacilityRarity", {"probability", "maxLevel"}, ""},
      {"PeriodicReward", {"id", "displayedText", "iconId", "rewardType", "effectType", "value", "duration"}, "id"},
      {"Shop",
       {"id", "displayedText", "iconId", "rewardType", "effectType", "value", "duration", "itemType", "price"},
       "id"},
      {"Purchase", {"id", "storeId", "spawnType", "gem", "facility", "boost", "spawnTime", "spawnDuration"}, "id"},
      {"Tier", {"tier", "minRank", "maxRank"}, "tier"},
      {"StaticMission", {"missionCategory", "rank", "order", "value"}, ""},
      {"MissionCategory",
       {"missionCategory", "isContinuous", "isRandomizable", "maxAppear", "tierValue"},
       "missionCategory"},
      {"RankMission", {"rank", "missionRequired", "missionCount"}, "rank"},
      {"RankTier", {"rankTier", "minRank", "maxRank"}, "rankTier"},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.table);
    const Json rows = Table(shape.table);
    // These two ASSERTs leave the whole test, not just this table, so the tables after a malformed
    // or empty one go unchecked in that run.
    ASSERT_TRUE(rows.is_array());
    ASSERT_FALSE(rows.empty());
    // Declared inside the loop, so a key has to be unique within its own table and may appear
    // again in another one.
    std::set<std::string> keys;
    for (const auto& row : rows) {
      std::vector<std::string> fields;
      for (const auto& item : row.items()) fields.push_back(item.key());
      EXPECT_EQ(fields, shape.fields) << row.dump();
      if (!shape.uniqueKey.empty()) {
        // The key is compared as its JSON text, which serves numbers and strings alike. The number
        // 1 and the string "1" give different text and so do not count as duplicates. insert()
        // reports false in second when the text is already there.
        EXPECT_TRUE(keys.insert(row[shape.uniqueKey].dump()).second) << row.dump();
      }
    }
  }
}

// ------------------------------------------------------------------ buildings and rooms

TEST(ShippedContentTest, BuildingsRiseInRankPriceAndTimeWithAscendingBandExponents) {
  const Json buildings = Table("Building");
  // Must stay an ASSERT: the lines below read buildings[0].
  ASSERT_GE(buildings.size(), 10u);
  EXPECT_EQ(buildings[0]["unlockAtRank"], 0);
  EXPECT_EQ(buildings[0]["builtPrice"], 0);
  for (std::size_t b = 0; b < buildings.size(); ++b) {
    const Json& row = buildings[b];
    SCOPED_TRACE(row.dump());
    // Building ids are strings holding the row index, "0" for the first row. Room ids, in
    // contrast, are numbers.
    EXPECT_EQ(row["id"], std::to_string(b));
    EXPECT_FALSE(row["placeholder"].get<std::string>().empty());
    for (const char* field : {"incomeExps", "upgradeRoomExps"}) {
      const auto exps = row[field].get<std::vector<int>>();
      EXPECT_GE(exps.size(), 9u) << field;
      // With greater_equal, adjacent_find stops at the first pair whose left value is not smaller
      // than the right one. Reaching the end therefore means strictly ascending: 3, 5, 8 passes,
      // while 3, 5, 5 stops at the pair 5, 5.
      EXPECT_TRUE(std::adjacent_find(exps.begin(), exps.end(), std::greater_equal<>()) == exps.end()) << field;
    }
    // The first building has no row before it to compare with, and its rank and price are already
    // pinned to 0 above.
    if (b == 0) continue;
    const Json& before = buildings[b - 1];
    EXPECT_GT(row["unlockAtRank"].get<int>(), before["unlockAtRank"].get<int>());
    EXPECT_GT(row["builtPrice"].get<double>(), before["builtPrice"].get<double>());
    EXPECT_GT(row["builtTime"].get<long long>(), before["builtTime"].get<long long>());
  }
}

TEST(ShippedContentTest, EachBuildingHasFiveRoomsWhoseNumbersAreSound) {
  const Json buildings = Table("Building");
  const Json rooms = Table("Room");
  const Json staffs = Table("Staff");
  // The number of property files serves as the highest valid prop number. That holds because the
  // files are numbered from 1 without gaps, which the test on props and detail positions checks.
  const int props = static_cast<int>(AssetNumbers("Data/Property").size());
  // Keeps buildings[i / 5] below in range. Rooms stand in blocks of five in building order, so
  // room 7 belongs to building 7 / 5 = 1 and room 10 opens building 2.
  ASSERT_EQ(rooms.size(), buildings.size() * 5);
  // Not reset at a new building: the first room of a building is also compared with the last room
  // of the building before.
  int previousRank = 0;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const Json& room = rooms[i];
    const Json& building = buildings[i / 5];
    SCOPED_TRACE(room.dump());
    EXPECT_EQ(room["id"], static_cast<int>(i));
    EXPECT_GT(room["cycleDuration"].get<double>(), 0);
    // Rent is rounded to whole money, so a level-1 rent below 1 would pay nothing.
    EXPECT_GE(room["initialIncome"].get<double>(), 1);
    EXPECT_GT(room["incomeConst"].get<double>(), 0);
    EXPECT_GT(room["initialUpgradePrice"].get<double>(), 0);
    EXPECT_GT(room["upgradePriceConst"].get<double>(), 0);
    // One price per staff level, so the list must be as long as the Staff table. is_sorted accepts
    // equal neighbours, so two levels may cost the same.
    const auto staffPrices = room["upgradeStaffPrices"].get<std::vector<double>>();
    EXPECT_EQ(staffPrices.size(), staffs.size());
    EXPECT_TRUE(std::is_sorted(staffPrices.begin(), staffPrices.end()));
    // The saved rank is raised to the rank of the last room ever opened, so room ranks must
    // never fall along the table, nor lie below their building's.
    const int rank = room["unlockedAtRank"];
    EXPECT_GE(rank, previousRank);
    EXPECT_GE(rank, building["unlockAtRank"].get<int>());
    previousRank = rank;
    for (const auto& prop : room["props"]) {
      const std::string text = prop;
      // "-1" is the one entry allowed outside the range 1 to props, so it skips the number checks.
      if (text == "-1") continue;
      const int n = std::stoi(text);
      // stoi stops at the first character that is no digit and accepts leading zeros, so "3a"
      // gives 3 and "07" gives 7. Turning the number back into text and comparing catches both.
      EXPECT_EQ(std::to_string(n), text);
      EXPECT_GE(n, 1);
      EXPECT_LE(n, props);
    }
    // Largest band values of the table: infinity there would end upgrading long before the
    // patterned bands are meant to cap prices.
    const auto incomeExps = building["incomeExps"].get<std::vector<int>>();
    const auto priceExps = building["upgradeRoomExps"].get<std::vector<int>>();
    // The number of price bands sets the power of four in topPrice: nine exponents give 4^10 =
    // 1048576 as the factor. back() is the largest exponent, because the building test requires
    // the lists to ascend.
    const double n = static_cast<double>(priceExps.size());
    const double topIncome = room["incomeConst"].get<double>() * std::pow(10.0, incomeExps.back());
    const double topPrice =
        std::pow(4.0, n + 1) * room["upgradePriceConst"].get<double>() * std::pow(10.0, priceExps.back());
    // A double overflows to infinity near 1.8e308, so 1e250 leaves about 58 powers of ten for
    // further factors.
    EXPECT_LT(topIncome, 1e250);
    EXPECT_LT(topPrice, 1e250);
  }
  // A new game starts with no money: the first room must be free, the others of the first
  // building cost more slot by slot and open at rank 0.
  EXPECT_EQ(rooms[0]["unlockPrice"], 0);
  // Starts at slot 1 because each price is compared with the slot before it; slot 0 is the free
  // room.
  for (int slot = 1; slot < 5; ++slot) {
    EXPECT_GT(rooms[slot]["unlockPrice"].get<double>(), rooms[slot - 1]["unlockPrice"].get<double>());
    EXPECT_EQ(rooms[slot]["unlockedAtRank"], 0);
  }
}

TEST(ShippedContentTest, BuildingCurvesGiveTenRisingUnitCurvesPerSlot) {
  EXPECT_EQ(AssetNumbers("Data/Building Curve"), Range(0, 4));
  // Builds the engine's own curve from the JSON, so the checks below run on values as Evaluate
  // returns them and not on the raw keys. Key order is kept as it stands in the file.
  auto toCurve = [](const Json& json) {
    std::vector<Engine::CurveKey> keys;
    for (const auto& key : json["keys"]) {
      keys.push_back({key["time"].get<float>(), key["value"].get<float>(), key["inTangent"].get<float>(),
                      key["outTangent"].get<float>()});
    }
    Engine::AnimationCurve curve(keys);
    curve.SetEnds(static_cast<Engine::CurveEnd>(json["beforeEnd"].get<int>()),
                  static_cast<Engine::CurveEnd>(json["afterEnd"].get<int>()));
    return curve;
  };
  for (int slot = 0; slot < 5; ++slot) {
    const Json asset = LoadFile(ResourceRoot() / "Data/Building Curve" / (std::to_string(slot) + ".json"));
    // For this curve nothing but its presence is checked; its keys and values are left open.
    ASSERT_TRUE(asset.contains("upgradeStaffPriceCurve"));
    for (const char* field : {"incomeCurve", "upgradePriceCurve"}) {
      ASSERT_EQ(asset[field].size(), 10u) << slot << " " << field;
      for (std::size_t band = 0; band < 10; ++band) {
        SCOPED_TRACE(std::to_string(slot) + " " + field + " " + std::to_string(band));
        const Json& json = asset[field][band];
        // The end modes are checked before toCurve casts them to CurveEnd, because the cast itself
        // accepts any integer.
        for (const char* end : {"beforeEnd", "afterEnd"}) {
          EXPECT_TRUE(json[end] == 0 || json[end] == 1);
        }
        const Engine::AnimationCurve curve = toCurve(json);
        // The 0-to-1 shape tested below needs at least two keys; a single key could not give both
        // values.
        ASSERT_GE(curve.keyCount(), 2);
        // The formulas sample level positions 0..99 over 99: start at 0, end at 1, never fall.
        float previous = curve.Evaluate(0.0f);
        EXPECT_NEAR(previous, 0.0f, 1e-6f);
        // p / 99 runs from 1/99 to exactly 1 at p = 99, so together with the start value the curve
        // is read at 100 positions. The 1e-6 allowance lets flat stretches pass despite float
        // rounding.
        for (int p = 1; p < 100; ++p) {
          const float value = curve.Evaluate(static_cast<float>(p) / 99.0f);
          EXPECT_GE(value, previous - 1e-6f) << p;
          previous = value;
        }
        // After the loop previous holds the value at position 99 / 99 = 1, the end of the curve.
        EXPECT_NEAR(previous, 1.0f, 1e-6f);
      }
    }
  }
}

TEST(ShippedContentTest, PropsAndDetailPositionsAreNumberedAssetsOfTheRightShape) {
  const std::vector<int> props = AssetNumbers("Data/Property");
  ASSERT_FALSE(props.empty());
  // A gap would break more than this test: with files 1, 2 and 4 the count is 3, and the room test
  // would then turn down prop 4 and accept the absent prop 3.
  EXPECT_EQ(props, Range(1, static_cast<int>(props.size())));
  for (int n : props) {
    SCOPED_TRACE(n);
    const Json prop = LoadFile(ResourceRoot() / "Data/Property" / (std::to_string(n) + ".json"));
    EXPECT_GE(prop["rarityType"].get<int>(), 0);
    EXPECT_LE(prop["rarityType"].get<int>(), 2);
    // Half the width of a single room (1.5) and of the double room (3.86).
    for (const auto& [field, halfWidth] :
         std::vector<std::pair<std::string, double>>{{"singleRoom", 0.75}, {"doubleRoom", 1.93}}) {
      const Json& place = prop[field];
      EXPECT_TRUE(place["flip"].is_boolean());
      // Positions are measured from the middle of the room, hence abs: in a single room x may run
      // from -0.75 to 0.75.
      EXPECT_LE(std::abs(place["position"]["x"].get<double>()), halfWidth) << field;
      EXPECT_LE(std::abs(place["position"]["y"].get<double>()), 0.5) << field;
      EXPECT_TRUE(place["position"]["z"].is_number()) << field;
    }
  }
  const Json tenants = Table("Tenant");
  // One file per tenant, numbered like the tenant ids from "1" up. The loop below then opens each
  // file by the id in the tenant's row, so a missing file shows up here as well as there.
  EXPECT_EQ(AssetNumbers("Data/Detail Position"), Range(1, static_cast<int>(tenants.size())));
  for (const auto& tenant : tenants) {
    const Json detail = LoadFile(ResourceRoot() / "Data/Detail Position" / (tenant["id"].get<std::string>() + ".json"));
    ASSERT_EQ(detail["arrowTransform"].size(), 4u);
    ASSERT_EQ(detail["textPosition"].size(), 4u);
    // size() of a JSON object counts its members, so an arrow point needs three and a text point
    // two.
    for (const auto& point : detail["arrowTransform"]) EXPECT_EQ(point.size(), 3u);
    for (const auto& point : detail["textPosition"]) EXPECT_EQ(point.size(), 2u);
  }
  // Checks that the folder exists; what lies in it is not looked at here.
  EXPECT_TRUE(fs::is_directory(ResourceRoot() / "Data/Tutorial Event"));
}

// ------------------------------------------------------------------ staff and wallpapers

TEST(ShippedContentTest, StaffLevelsRiseFromOneAtRankZero) {
  const Json staffs = Table("Staff");
  ASSERT_EQ(staffs.size(), 5u);
  for (std::size_t i = 0; i < staffs.size(); ++i) {
    EXPECT_EQ(staffs[i]["level"], static_cast<int>(i) + 1);
    // The first level has to beat 1.0, so hiring any staff raises income, and each later level has
    // to beat the one before. Unlock ranks are looser: two levels may share a rank.
    EXPECT_GT(staffs[i]["incomeMultiplier"].get<double>(),
              i == 0 ? 1.0 : staffs[i - 1]["incomeMultiplier"].get<double>());
    if (i > 0) {
      EXPECT_GE(staffs[i]["unlockedAtRank"].get<int>(), staffs[i - 1]["unlockedAtRank"].get<int>());
    }
  }
  EXPECT_EQ(staffs[0]["unlockedAtRank"], 0);
}

TEST(ShippedContentTest, WallpapersCoverEveryBuildingAndEveryShopItemWithASprite) {
  const Json wallpapers = Table("Wallpaper");
  const std::vector<int> sprites = AssetNumbers("Wallpaper");
  // The customization list reads the table row of wallpaper id as row id − 1.
  for (std::size_t i = 0; i < wallpapers.size(); ++i) EXPECT_EQ(wallpapers[i]["id"], static_cast<int>(i) + 1);
  EXPECT_EQ(wallpapers[0]["unlockedAtRank"], 0);
  // A finished building b shows wallpaper b × 5 + 1 at once.
  const Json buildings = Table("Building");
  for (std::size_t b = 0; b < buildings.size(); ++b) {
    // Wallpaper ids start at 1, so wallpaper b × 5 + 1 stands in row b × 5: building 2 shows
    // wallpaper 11, found in row 10. Its rank must not lie above the building's, or the building
    // would show a wallpaper that is still locked.
    const std::size_t row = b * 5;
    ASSERT_LT(row, wallpapers.size()) << b;
    EXPECT_LE(wallpapers[row]["unlockedAtRank"].get<int>(), buildings[b]["unlockAtRank"].get<int>()) << b;
  }
  // Collects ids from both sources, the table and the shop. A set drops repeats and keeps ids
  // ascending, so it can be compared with the list of sprite numbers.
  std::set<int> needed;
  for (const auto& row : wallpapers) needed.insert(row["id"].get<int>());
  for (const auto& item : Table("Shop")) {
    // For items of effect type 6 the value column is a wallpaper id, which is why it is cast to
    // int.
    if (item["effectType"] != 6) continue;
    const int id = static_cast<int>(item["value"].get<double>());
    EXPECT_GT(id, static_cast<int>(wallpapers.size())) << "a bought wallpaper lies beyond the table";
    EXPECT_EQ(item["itemType"], 1);
    needed.insert(id);
  }
  // Equality works in both directions: a wallpaper without a sprite file fails, and so does a
  // sprite file that neither the table nor the shop uses.
  EXPECT_EQ(std::vector<int>(needed.begin(), needed.end()), sprites);
  for (int id : sprites) {
    const Json sprite = LoadFile(ResourceRoot() / "Wallpaper" / (std::to_string(id) + ".json"));
    EXPECT_EQ(sprite["textureName"], "wallpaper_" + std::to_string(id));
    EXPECT_GT(sprite["pixelsPerUnit"].get<double>(), 0);
    EXPECT_TRUE(sprite["size"].contains("x") && sprite["pivot"].contains("y"));
  }
}

// ------------------------------------------------------------------ tenants and facilities

TEST(ShippedContentTest, RarityTablesHoldOneRowPerRarityWithProbabilitiesSummingToOne) {
  const Json requirements = Table("Requirement");
  for (const char* table : {"TenantRarity", "FacilityRarity"}) {
    SCOPED_TRACE(table);
    const Json rows = Table(table);
    // The rows carry no rarity column: a row's position is its rarity, and the facility test below
    // indexes the table that way. Hence the row count must equal the number of enum members.
    ASSERT_EQ(rows.size(), EnumMemberNames(RarityType{}).size());
    double sum = 0;
    for (const auto& row : rows) {
      EXPECT_GT(row["probability"].get<double>(), 0);
      sum += row["probability"].get<float>();
      // Collecting a shard at the top level reads the requirement row of that level.
      EXPECT_GE(row["maxLevel"].get<int>(), 1);
      // Requirement levels run 1, 2, 3 and so on, as checked after this loop, so the row count is
      // also the highest level that has a row.
      EXPECT_LE(row["maxLevel"].get<std::size_t>(), requirements.size());
    }
    EXPECT_NEAR(sum, 1.0, 1e-6);
    // Rarer rows are drawn less often.
    EXPECT_GT(rows[0]["probability"].get<double>(), rows[1]["probability"].get<double>());
    EXPECT_GT(rows[1]["probability"].get<double>(), rows[2]["probability"].get<double>());
  }
  for (std::size_t i = 0; i < requirements.size(); ++i) {
    EXPECT_EQ(requirements[i]["level"], static_cast<int>(i) + 1);
    // Strictly rising, with the first count above 0, so a level can't be had for nothing or for
    // the price of the one below.
    EXPECT_GT(requirements[i]["count"].get<int>(), i == 0 ? 0 : requirements[i - 1]["count"].get<int>());
  }
}

TEST(ShippedContentTest, TenantsAreNumberedInAscendingRarityWithRealFacilitiesAndVoices) {
  const Json tenants = Table("Tenant");
  std::set<std::string> facilityIds;
  for (const auto& facility : Table("Facility")) facilityIds.insert(facility["id"].get<std::string>());
  // Ids that have to stay male tenants. They are tied to row numbers, so moving tenants in the
  // table means changing this set.
  const std::set<std::string> schoolboys = {"1", "11", "12", "22", "29"};
  ASSERT_EQ(tenants.size(), 30u);
  int previousRarity = 0;
  std::map<RarityType, int> atRankZero;
  for (std::size_t i = 0; i < tenants.size(); ++i) {
    const Json& tenant = tenants[i];
    SCOPED_TRACE(tenant.dump());
    EXPECT_EQ(tenant["id"], std::to_string(i + 1));
    EXPECT_FALSE(tenant["name"].get<std::string>().empty());
    // The draws assume each rarity's tenants form one run in the table.
    const RarityType rarity = ParseTableEnum<RarityType>(tenant["rarityType"].get<std::string>(), true);
    // Rarity may stay the same or rise from row to row but not fall back, which is what makes each
    // rarity one unbroken run. For instance Bronze, Silver, Bronze fails at the third row.
    EXPECT_GE(static_cast<int>(rarity), previousRarity);
    previousRarity = static_cast<int>(rarity);
    const TenantGenderType gender = ParseTableEnum<TenantGenderType>(tenant["genderType"].get<std::string>(), true);
    if (schoolboys.count(tenant["id"].get<std::string>())) {
      EXPECT_EQ(gender, TenantGenderType::Male);
    }
    EXPECT_GT(tenant["lifetime"].get<int>(), 0);
    EXPECT_TRUE(tenant["effectType"] == 0 || tenant["effectType"] == 1);
    EXPECT_FALSE(tenant["facilityCards"].empty());
    for (const auto& card : tenant["facilityCards"]) EXPECT_TRUE(facilityIds.count(card.get<std::string>())) << card;
    // operator[] starts a missing rarity at 0, so the count is right from the first tenant on.
    if (tenant["unlockedAtRank"] == 0) ++atRankZero[rarity];
  }
  // As rarity does not fall along the table, the last value is the highest one; it being Gold
  // shows the table reaches that rarity.
  EXPECT_EQ(previousRarity, static_cast<int>(RarityType::Gold));
  // Five rooms can hold five tenants at once while the gacha still draws two different cards.
  EXPECT_GE(atRankZero[RarityType::Bronze], 6);
  // Rank-up from rank 0 grants shards of tenant "1".
  EXPECT_EQ(tenants[0]["unlockedAtRank"], 0);
}

// Ties an effect to the way its value is read: as a fraction when isPercentage is true, otherwise
// as a plain amount. The test below uses the list both to check facilities and to find effects
// that no facility has, so a new effect needs a row there.
struct EffectRule {
  FacilityEffectType effect;
  bool isPercentage;
};

TEST(ShippedContentTest, FacilitiesUseEveryEffectWithFittingValues) {
  const Json facilities = Table("Facility");
  const Json rarities = Table("FacilityRarity");
  const std::vector<EffectRule> rules = {
      {FacilityEffectType::IncomeCoin, true},          {FacilityEffectType::OfflineBonus, true},
      {FacilityEffectType::PurchaseDiscount, true},    {FacilityEffectType::UpgradeDiscount, true},
      {FacilityEffectType::IncomeBonus, true},         {FacilityEffectType::ProgressSpeed, true},
      {FacilityEffectType::GoldTenantSlower, false},   {FacilityEffectType::DoubleTapChance, true},
      {FacilityEffectType::DoubleCollectChance, true}, {FacilityEffectType::SilverFacilityChance, true},
      {FacilityEffectType::ShardBonus, false},
  };
  // Per effect, the total over its facilities when each stands at its top level.
  std::map<FacilityEffectType, double> topTotals;
  std::set<RarityType> rarityUsed;
  for (const auto& facility : facilities) {
    SCOPED_TRACE(facility.dump());
    EXPECT_FALSE(facility["name"].get<std::string>().empty());
    const RarityType rarity = ParseTableEnum<RarityType>(facility["rarityType"].get<std::string>(), true);
    const FacilityEffectType effect =
        ParseTableEnum<FacilityEffectType>(facility["effectType"].get<std::string>(), true);
    EXPECT_NE(effect, FacilityEffectType::All);
    rarityUsed.insert(rarity);
    const double value = facility["valueMultiplier"].get<double>();
    EXPECT_GT(value, 0);
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const EffectRule& r) { return r.effect == effect; });
    // Must stay an ASSERT: rule is dereferenced next, and end() points at no element.
    ASSERT_NE(rule, rules.end());
    EXPECT_EQ(facility["isPercentage"].get<bool>(), rule->isPercentage);
    // Percentages are stored as fractions, so 5 percent is 0.05 and a value of 5 fails.
    if (rule->isPercentage) {
      EXPECT_LT(value, 1);
    }
    // The rarity's number picks its row in the rarity table. A facility worth 0.02 per level with
    // a top level of 10 would add 0.02 × 10 = 0.2 to its effect.
    topTotals[effect] += value * rarities[static_cast<int>(rarity)]["maxLevel"].get<double>();
  }
  // Uses count() because operator[] would insert a 0 for an absent effect. The discount limits
  // further down do use operator[] and would pass on such a 0, so this line is what shows that the
  // discounts exist.
  for (const auto& rule : rules) EXPECT_TRUE(topTotals.count(rule.effect)) << TableEnumName(rule.effect);
  EXPECT_EQ(rarityUsed.size(), 3u);
  // Discounts are subtracted from prices: even fully levelled they must leave most of the price.
  EXPECT_LT(topTotals[FacilityEffectType::PurchaseDiscount], 0.5);
  EXPECT_LT(topTotals[FacilityEffectType::UpgradeDiscount], 0.5);
}

// ------------------------------------------------------------------ rewards, shop and packs

TEST(ShippedContentTest, FlyingRewardsOfferEveryKindInBothLists) {
  const Json rows = Table("PeriodicReward");
  // Pairs of list and effect, so an effect offered in one list does not hide its absence from the
  // other.
  std::set<std::pair<int, int>> offered;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.dump());
    const int list = row["rewardType"];
    const int effect = row["effectType"];
    EXPECT_TRUE(list == 0 || list == 1);
    offered.insert({list == 0 ? 0 : 1, effect});
    const std::string text = row["displayedText"];
    EXPECT_TRUE(BracesBalance(text));
    // Without one of these two placeholders the text would not show the player how much the reward
    // is worth.
    EXPECT_TRUE(text.find("{value}") != std::string::npos || text.find("{dpsXvalue}") != std::string::npos);
    EXPECT_GT(row["value"].get<double>(), 0);
    // Money and gems are paid at once; multipliers run for a while and must multiply.
    if (effect <= 1) {
      EXPECT_EQ(row["duration"], 0);
    } else {
      EXPECT_GT(row["duration"].get<double>(), 0);
      EXPECT_GT(row["value"].get<double>(), 1);
    }
    // Id 9 is the mission reward built in code.
    EXPECT_NE(row["id"], 9);
  }
  for (int list : {0, 1}) {
    // Two lists times effects 0 to 3 make eight pairs, and each needs at least one row.
    for (int effect = 0; effect <= 3; ++effect) EXPECT_TRUE(offered.count({list, effect})) << list << " " << effect;
  }
}

TEST(ShippedContentTest, ShopItemsAllDoSomethingAndIdOneIsThePacksIncomeBoost) {
  const Json shop = Table("Shop");
  std::set<int> types;
  for (const auto& item : shop) {
    SCOPED_TRACE(item.dump());
    const int effect = item["effectType"];
    types.insert(effect);
    EXPECT_GE(effect, 0);
    EXPECT_LE(effect, 7);
    EXPECT_GT(item["price"].get<double>(), 0);
    EXPECT_GT(item["value"].get<double>(), 0);
    // A text without placeholders is fine here, unlike for the flying rewards; just a lone or
    // reversed brace is refused.
    EXPECT_TRUE(BracesBalance(item["displayedText"]));
    // An instant item of these types has no purchase action: the gems would be taken for nothing.
    if (effect <= 3) {
      EXPECT_GT(item["duration"].get<double>(), 0);
    }
  }
  // A pack's boost is stored under shop id 1 and resumed from that row after a restart.
  const auto one = std::find_if(shop.begin(), shop.end(), [](const Json& item) { return item["id"] == 1; });
  // Must stay an ASSERT, as the iterator is dereferenced below. The row is found by its id, so it
  // may stand anywhere in the table.
  ASSERT_NE(one, shop.end());
  EXPECT_EQ((*one)["effectType"], 2);
  EXPECT_EQ((*one)["value"], 2);
  // Types 0, 1 and 3 pass the range check above but need not be on sale.
  for (int type : {2, 4, 5, 6, 7}) EXPECT_TRUE(types.count(type)) << type;
}

TEST(ShippedContentTest, PacksCarryTheirIdInTheStoreIdAndValidWindows) {
  const Json packs = Table("Purchase");
  std::set<std::string> ids;
  for (const auto& pack : packs) {
    SCOPED_TRACE(pack.dump());
    const std::string id = pack["id"].get<std::string>();
    ids.insert(id);
    std::vector<std::string> segments;
    std::stringstream storeId(pack["storeId"].get<std::string>());
    // Splits at the dots: "a.b.c.starterpack1" gives four segments, and the one at index 3 must be
    // the pack's id. The size check comes first so that segments[3] exists.
    for (std::string segment; std::getline(storeId, segment, '.');) segments.push_back(segment);
    ASSERT_GE(segments.size(), 4u);
    EXPECT_EQ(segments[3], id);
    const int spawn = pack["spawnType"];
    EXPECT_TRUE(spawn >= 0 && spawn <= 2);
    // The three contents are added up, so a pack may leave two of them at 0 but not all three.
    EXPECT_GT(pack["gem"].get<double>() + pack["facility"].get<int>() + pack["boost"].get<int>(), 0);
    // The window columns below are read for spawn type 2 alone; in other packs spawnTime is not
    // parsed and may hold any text.
    if (spawn != 2) continue;
    EXPECT_TRUE(id.find("weekly") != std::string::npos || id.find("monthly") != std::string::npos);
    const std::string time = pack["spawnTime"];
    const auto colon = time.find(':');
    ASSERT_NE(colon, std::string::npos);
    // The text is a kind and a number around a colon: "day:5" gives kind "day" and start 5. A
    // missing colon ends the test before substr, and a part that is no number makes stoi throw,
    // which fails the test.
    const std::string kind = time.substr(0, colon);
    const int start = std::stoi(time.substr(colon + 1));
    if (kind == "day") {
      EXPECT_TRUE(start >= 0 && start <= 6);
    } else {
      EXPECT_EQ(kind, "date");
      // Stops at 28 because each month has that date; a start on the 30th would drop out in
      // February.
      EXPECT_TRUE(start >= 1 && start <= 28);
    }
    EXPECT_GT(pack["spawnDuration"].get<int>(), 0);
  }
  // The special chain starts with the starter pack; limited packs appear once both lines reach 4.
  EXPECT_TRUE(ids.count("starterpack1"));
  // Builds the eight ids special1a, special1b and so on up to special4b, so neither line may skip
  // a level.
  for (int level = 1; level <= 4; ++level) {
    for (const char* line : {"a", "b"})
      EXPECT_TRUE(ids.count("special" + std::to_string(level) + line)) << level << line;
  }
}

}  // namespace
