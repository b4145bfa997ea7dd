/*
 * Checks the JSON form of a player's progress: its defaults, its key order, and that text read
 * back and written again stays the same. Two builders supply the data, one with fields set away
 * from their defaults and a larger one made from it, and most checks compare text so that no
 * equality between the progress types is needed. The remaining tests cover numbers JSON cannot
 * hold and text with absent, null or unknown keys. Writing can change the object: non-finite
 * numbers are replaced in memory as well as in the text.
 */
#include "Game/UserData/VornProgress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Framework/Package/Parser/JSONParser.h"

namespace {

using Halvex::Framework::Parser::JSONParser;
using namespace Halvex::Vadozu::Pyrel::UserData;

constexpr double kMaxDouble = std::numeric_limits<double>::max();

// Works on ordered_json because it keeps keys in the order of the text; the plain json type would
// sort them and hide a change of order.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (auto entry = object.begin(); entry != object.end(); ++entry) keys.push_back(entry.key());
  return keys;
}

// Only the building id varies between calls. The tenant id and the properties are given values
// because both are written as null when left unset.
RoomProgress FullRoom(int buildingId) {
  RoomProgress room;
  room.buildingId = buildingId;
  room.isUnlocked = true;
  room.hasUnlocked = true;
  room.isReadyToUnlock = true;
  room.level = 12;
  room.staffLevel = 3;
  room.staffReachedLevel = 4;
  room.tenantId = "tenant_07";
  room.tenantRestDuration = 3600;
  // A quarter is exact in binary, so this value survives any float or double conversion; the
  // effects below hold one that does not.
  room.elapsedTime = 1.25f;
  room.isFilled = true;
  room.isLeaved = true;
  room.properties = std::vector<int>{2, 0, 1};
  return room;
}

// Every field, at every depth, away from its default.
VornProgress FullProgress() {
  VornProgress progress;
  progress.gem = 150.5;
  progress.money = 1.0e21;
  progress.totalIncome = 2.5e21;
  progress.lastEarning = 0.1;
  // Too large for 32 bits, so a narrower integer anywhere on the way would change the text.
  progress.lastOnline = 1798761600123;
  progress.version = "1.2.3.4.5";
  BuildingProgress building;
  building.name = "Harbour House";
  building.isBuilt = true;
  building.buildingTime = 7200;
  building.wallpaper = 3;
  building.adsCounter = 2;
  building.isReadyToUnlock = true;
  building.rooms = {FullRoom(0), FullRoom(0)};
  // A building left at its defaults sits beside the full one, so both forms pass through the round
  // trip.
  progress.buildings = {building, BuildingProgress{}};
  // The last flag is false because hasNotification defaults to true; the same holds for the
  // facility below.
  progress.tenants = {TenantProgress{"tenant_07", 3, 5, true, false}};
  progress.facilities = {FacilityProgress{"facility_02", 2, 4, false}};
  progress.boughtWallpapers = {"2", "5"};
  progress.buildProgressId = {1, 4};
  progress.tutorial = {{0, true}, {3, false}};
  // As a double, 0.1f is about 0.10000000149, so it shows whether floats are written in their own
  // shortest form.
  progress.effects = {{11, 0.1f}, {12, 300.5f}};
  progress.analytics.gemSpent = 40;
  progress.analytics.gemEarned = 190.5;
  progress.analytics.moneySpent = 3.3e9;
  // A reference, so the assignments below land in progress itself; a copy would leave the counters
  // at their defaults.
  AnalyticsCounter& count = progress.analytics.count;
  count.unlock = 1;
  count.prestige = 2;
  count.gachaFree = 3;
  count.gachaAds = 4;
  count.gachaAccept = 5;
  count.newTenant = 6;
  count.newFacility = 7;
  count.rewardAppear = 8;
  count.rewardClicked = 9;
  count.rewardFreeAccepted = 10;
  count.rewardAdsAccepted = 11;
  count.shopBoostBought = 12;
  count.shopRenameBought = 13;
  count.shopBuyCount = {{21, 2}, {22, 1}};
  count.purchaseBought = 14;
  count.session = 15;
  progress.analytics.goldReward = {1, 2};
  progress.analytics.gemReward = {3, 4};
  progress.analytics.boostReward = {5, 6};
  // The rank is held through a pointer that a new progress already fills, which is why it can be
  // dereferenced without a check.
  progress.rank->completedCount = 4;
  progress.rank->level = 6;
  progress.mission.missionDataSeeds =
      std::vector<MissionDataSeed>{{MissionCategory::OwnRoom, 3}, {MissionCategory::EarnMoneyExact, 50000}};
  progress.mission.currentSeed = 1;
  // Progress 12.5 is past the goal of 10, so the computed IsComplete is written as true.
  progress.mission.activeMissions = {{MissionCategory::UpgradeRoom, 7, 10, 12.5}};
  progress.purchase.specialLevelA = 2;
  progress.purchase.specialLevelB = 1;
  progress.purchase.purchaseMillis = {{"starter_pack", 1798761600000}};
  progress.gemSources = {{static_cast<int>(GemSourceType::FlyingAds), 25}, {static_cast<int>(GemSourceType::Rank), 100}};
  progress.gemPurposes = {{static_cast<int>(GemPurposeType::Rename), 40}};
  progress.rewardCountDay = 1798675200000;
  progress.rewardFreeDayCount = 3;
  progress.rewardAdsDayCount = 2;
  progress.isRated = true;
  progress.skipRateCount = 1;
  return progress;
}

// A late game: twenty buildings built with five staffed and let rooms each, long lists of tenants
// and facilities, every tutorial marker done; about 25 kB of text.
VornProgress LateGameProgress() {
  // Starting from the full progress keeps the single fields off their defaults; the three lists
  // are cleared and rebuilt at size.
  VornProgress progress = FullProgress();
  progress.buildings.clear();
  progress.tenants.clear();
  progress.facilities.clear();
  for (int b = 0; b < 20; ++b) {
    BuildingProgress building;
    // The name holds a two-byte UTF-8 character and double quotes, so both multi-byte text and
    // escaping are exercised.
    building.name = "Gedung " + std::to_string(b) + " \xC2\xB7 \"Menara\"";
    building.isBuilt = true;
    building.wallpaper = b % 7;
    for (int r = 0; r < 5; ++r) {
      RoomProgress room = FullRoom(b);
      room.level = 250 - r;
      // Gives the float written as 0.4 for room 3 and exactly 0.5f for room 4, the two values
      // checked later.
      room.elapsedTime = 0.1f * static_cast<float>(r + 1);
      // Numbers the rooms without gaps or repeats: building 13, room 3 gets 13 * 5 + 3 = 68, and
      // building 19, room 4 gets 99.
      room.tenantId = "tenant_" + std::to_string(b * 5 + r);
      room.properties = std::vector<int>{1, 4, 9, 12};
      building.rooms.push_back(room);
    }
    progress.buildings.push_back(building);
  }
  for (int t = 0; t < 120; ++t) {
    // The first 100 tenants are marked as staying, matching the 20 * 5 rooms that name tenant_0 to
    // tenant_99.
    progress.tenants.push_back(TenantProgress{"tenant_" + std::to_string(t), 5, 3, t < 100, t % 2 == 0});
  }
  for (int f = 0; f < 40; ++f) progress.facilities.push_back(FacilityProgress{"facility_" + std::to_string(f), 5, 1, false});
  // Also turns marker 3 to true, which the full progress had left false.
  for (int marker = 0; marker < 9; ++marker) progress.tutorial[marker] = true;
  progress.money = 1.5e42;
  return progress;
}

// Separates two kinds of nothing: an unset version, mission plan, tenant id or property list is
// written as null, while a list that merely has no entries is written as an empty array.
TEST(VornProgressTest, DefaultsMatchTheDocument) {
  const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(JSONParser::ToJSON(VornProgress{}, false));
  EXPECT_TRUE(doc["version"].is_null());
  EXPECT_EQ(doc["rank"], nlohmann::ordered_json::parse(R"({"completedCount":0,"level":0})"));
  EXPECT_TRUE(doc["mission"]["missionDataSeeds"].is_null());
  EXPECT_TRUE(doc["buildings"].empty());

  const nlohmann::ordered_json building = nlohmann::ordered_json::parse(JSONParser::ToJSON(BuildingProgress{}, false));
  EXPECT_EQ(building["wallpaper"], 1);
  EXPECT_EQ(JSONParser::ToJSON(TenantProgress{}, false),
            R"({"id":"","level":1,"count":1,"stayedAtVorn":false,"hasNotification":true})");
  EXPECT_EQ(JSONParser::ToJSON(FacilityProgress{}, false), R"({"id":"","level":1,"count":1,"hasNotification":true})");
  const nlohmann::ordered_json room = nlohmann::ordered_json::parse(JSONParser::ToJSON(RoomProgress{}, false));
  EXPECT_TRUE(room["tenantId"].is_null());
  EXPECT_TRUE(room["properties"].is_null());
}

// Reads the text along two paths, into an existing object and into a newly made one, and both must
// write the same text again. A field lost in reading shows up because it would come back as its
// default.
TEST(VornProgressTest, FullProgressRoundTripsToTheSameTextInDocumentOrder) {
  const std::string first = JSONParser::ToJSON(FullProgress(), false);
  // The compact form has no line breaks, and Serialize must produce that same form to match below.
  EXPECT_EQ(first.find('\n'), std::string::npos);

  VornProgress overwritten;
  overwritten.Deserialize(first);
  const VornProgress typed = JSONParser::FromJSON<VornProgress>(first);
  EXPECT_EQ(overwritten.Serialize(), first);
  EXPECT_EQ(JSONParser::ToJSON(typed, false), first);

  const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(first);
  EXPECT_EQ(Keys(doc), (std::vector<std::string>{
                           "gem", "money", "totalIncome", "lastEarning", "lastOnline", "version", "buildings",
                           "tenants", "facilities", "boughtWallpapers", "buildProgressId", "tutorial", "effects",
                           "analytics", "rank", "mission", "purchase", "gemSources", "gemPurposes",
                           "rewardCountDay", "rewardFreeDayCount", "rewardAdsDayCount", "isRated", "skipRateCount"}));
  // The outer check sees only top-level names, so the nested objects need their own.
  EXPECT_EQ(Keys(doc["buildings"][0]["rooms"][0]),
            (std::vector<std::string>{"buildingId", "isUnlocked", "hasUnlocked", "isReadyToUnlock", "level", "staffLevel",
                                      "staffReachedLevel", "tenantId", "tenantRestDuration", "elapsedTime", "isFilled",
                                      "isLeaved", "properties"}));
  EXPECT_EQ(Keys(doc["analytics"]["count"]),
            (std::vector<std::string>{"unlock", "prestige", "gachaFree", "gachaAds", "gachaAccept", "newTenant",
                                      "newFacility", "rewardAppear", "rewardClicked", "rewardFreeAccepted",
                                      "rewardAdsAccepted", "shopBoostBought", "shopRenameBought", "shopBuyCount",
                                      "purchaseBought", "session"}));
  // The read-only key follows the fields, and reading ignores it.
  EXPECT_EQ(doc["mission"]["activeMissions"][0].dump(),
            R"({"category":4,"targetId":7,"goal":10.0,"progress":12.5,"IsComplete":true})");
  // JSON keys are strings, so the integer keys of the maps appear in quotes.
  EXPECT_EQ(doc["tutorial"].dump(), R"({"0":true,"3":false})");
  // A float widened to double before writing would show here as 0.10000000149 and not as 0.1.
  EXPECT_EQ(doc["effects"].dump(), R"({"11":0.1,"12":300.5})");
}

TEST(VornProgressTest, LateGameProgressRoundTripsWithEveryRoomInPlace) {
  const std::string text = LateGameProgress().Serialize();
  // A loose floor under the expected size, which proves that the long lists were written without
  // tying the test to an exact length.
  EXPECT_GT(text.size(), 20000u);
  EXPECT_NE(text.find(R"("money":1.5e+42,)"), std::string::npos);
  // Building 13 has wallpaper 13 % 7 = 6, and the quotes in its name must come out escaped.
  EXPECT_NE(text.find("{\"name\":\"Gedung 13 \xC2\xB7 \\\"Menara\\\"\",\"isBuilt\":true,\"buildingTime\":0,\"wallpaper\":6,"),
            std::string::npos);
  // Room 3 of building 13: level 250 - 3 = 247, tenant 13 * 5 + 3 = 68. Matching the whole object
  // in one piece also proves that no field came from a neighbouring room.
  EXPECT_NE(text.find(R"({"buildingId":13,"isUnlocked":true,"hasUnlocked":true,"isReadyToUnlock":true,"level":247,)"
                      R"("staffLevel":3,"staffReachedLevel":4,"tenantId":"tenant_68","tenantRestDuration":3600,)"
                      R"("elapsedTime":0.4,"isFilled":true,"isLeaved":true,"properties":[1,4,9,12]})"),
            std::string::npos);
  // The closing bracket in the pattern pins tenant 119 as the end of the list. Its number is past
  // 99 and odd, so both flags are false.
  EXPECT_NE(text.find(R"({"id":"tenant_119","level":5,"count":3,"stayedAtVorn":false,"hasNotification":false}])"),
            std::string::npos);
  EXPECT_NE(text.find(R"("tutorial":{"0":true,"1":true,"2":true,"3":true,"4":true,"5":true,"6":true,"7":true,"8":true})"),
            std::string::npos);

  VornProgress read;
  read.Deserialize(text);
  EXPECT_EQ(read.Serialize(), text);
  // The sizes are asserted before the lists are indexed, since a short list would make the reads
  // below run past its end.
  ASSERT_EQ(read.buildings.size(), 20u);
  ASSERT_EQ(read.buildings[19].rooms.size(), 5u);
  const RoomProgress& last = read.buildings[19].rooms[4];
  EXPECT_EQ(last.buildingId, 19);
  EXPECT_EQ(last.level, 246);
  EXPECT_EQ(last.tenantId, "tenant_99");
  EXPECT_EQ(last.elapsedTime, 0.5f);
  EXPECT_EQ(read.buildings[19].name, "Gedung 19 \xC2\xB7 \"Menara\"");
  ASSERT_EQ(read.tenants.size(), 120u);
  // Tenants 99 and 100 lie on either side of the staying limit, so a list shifted by one entry
  // fails.
  EXPECT_TRUE(read.tenants[99].stayedAtVorn);
  EXPECT_FALSE(read.tenants[100].stayedAtVorn);
  ASSERT_EQ(read.facilities.size(), 40u);
  EXPECT_EQ(read.facilities[39].id, "facility_39");
  EXPECT_EQ(read.money, 1.5e42);
}

// The largest double needs all 17 digits: with fewer it could read back as a smaller number or
// overflow to infinity.
TEST(VornProgressTest, MoneyAtTheCapRoundTripsAsTheLargestDouble) {
  VornProgress progress;
  progress.money = kMaxDouble;
  const std::string text = progress.Serialize();
  EXPECT_NE(text.find(R"("money":1.7976931348623157e+308)"), std::string::npos) << text;

  VornProgress read;
  read.Deserialize(text);
  EXPECT_EQ(read.money, kMaxDouble);
  EXPECT_EQ(read.Serialize(), text);
}

// Expects positive infinity to become the largest value of the field's type, negative infinity the
// lowest, and NaN 0, for fields at the top level, in maps and inside nested lists.
TEST(VornProgressTest, NonFiniteNumbersAreNeverWritten) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const float finf = std::numeric_limits<float>::infinity();
  VornProgress progress = FullProgress();
  progress.money = inf;
  progress.gem = nan;
  progress.totalIncome = -inf;
  // Keys 11 and 12 already exist in the full progress, so these lines replace its two effects.
  progress.effects[11] = finf;
  progress.effects[12] = std::numeric_limits<float>::quiet_NaN();
  progress.gemSources[1] = inf;
  progress.gemPurposes[2] = nan;
  progress.analytics.moneySpent = inf;
  progress.mission.activeMissions[0].goal = inf;
  progress.mission.activeMissions[0].progress = nan;
  progress.buildings[0].rooms[1].elapsedTime = -finf;

  const std::string text = progress.Serialize();
  // The writer's form for a non-finite number; this progress holds no none.
  EXPECT_EQ(text.find("null"), std::string::npos) << text;
  const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text);
  struct Case {
    nlohmann::ordered_json::json_pointer at;
    double expected;
    bool isFloat = false;  // written in the float's own shortest form
  };
  using Pointer = nlohmann::ordered_json::json_pointer;
  // Each pointer names one field spoiled above, so a field added there needs a row here to be
  // checked.
  const std::vector<Case> cases = {
      {Pointer("/money"), kMaxDouble},
      {Pointer("/gem"), 0},
      {Pointer("/totalIncome"), std::numeric_limits<double>::lowest()},
      {Pointer("/effects/11"), std::numeric_limits<float>::max(), true},
      {Pointer("/effects/12"), 0, true},
      {Pointer("/gemSources/1"), kMaxDouble},
      {Pointer("/gemPurposes/2"), 0},
      {Pointer("/analytics/moneySpent"), kMaxDouble},
      {Pointer("/mission/activeMissions/0/goal"), kMaxDouble},
      {Pointer("/mission/activeMissions/0/progress"), 0},
      {Pointer("/buildings/0/rooms/1/elapsedTime"), std::numeric_limits<float>::lowest(), true},
  };
  for (const Case& c : cases) {
    // Asserted first because taking a double from a value that is not a number throws, which would
    // hide which field was wrong.
    ASSERT_TRUE(doc[c.at].is_number()) << c.at.to_string() << " in " << text;
    const double written = doc[c.at].get<double>();
    // The largest float has the short form 3.4028235e+38, which as a double is slightly above the
    // float itself. Narrowing to float brings it back to the exact value, so float fields are
    // compared that way.
    EXPECT_EQ(c.isFloat ? static_cast<float>(written) : written, c.expected) << c.at.to_string();
  }
  // The leading colon limits the search to bare values: text inside a string comes after a quote
  // and cannot match.
  for (const char* bad : {":nan", ":-nan", ":inf", ":-inf", ":NaN", ":Infinity", ":-Infinity"}) EXPECT_EQ(text.find(bad), std::string::npos) << bad;

  // The text reads back, and memory now holds what was written.
  VornProgress read;
  read.Deserialize(text);
  EXPECT_EQ(read.Serialize(), text);
  // Writing put the replacement into the object too, so the game goes on with the same number a
  // reload would give.
  EXPECT_EQ(progress.money, kMaxDouble);
  EXPECT_EQ(progress.gem, 0);
  EXPECT_EQ(progress.Serialize(), text);
}

// A key that is absent leaves the default in place, and an unknown key is skipped. What null does
// depends on the field: the purchase becomes a default object and the wallpaper list an empty one,
// but the rank pointer becomes null.
TEST(VornProgressTest, ReadingFillsDefaultsAndMendsNulls) {
  VornProgress progress;
  progress.Deserialize(
      R"({"version":"1.0.0.0.0","purchase":null,"rank":null,"boughtWallpapers":null,"unknown":5,)"
      R"("buildings":[{"name":"A"}],"mission":{"activeMissions":[{"category":1,"goal":3,"progress":1,"IsComplete":true}]}})");
  EXPECT_EQ(progress.purchase.specialLevelA, 0);
  EXPECT_TRUE(progress.purchase.purchaseMillis.empty());
  // Code that uses the rank after reading must therefore allow for null, although a new progress
  // has one.
  EXPECT_EQ(progress.rank, nullptr);
  EXPECT_TRUE(progress.boughtWallpapers.empty());
  ASSERT_EQ(progress.buildings.size(), 1u);
  EXPECT_EQ(progress.buildings[0].name, "A");
  // The text gives only a name for this building, so the wallpaper keeps its default of 1 and not
  // 0.
  EXPECT_EQ(progress.buildings[0].wallpaper, 1);
  ASSERT_EQ(progress.mission.activeMissions.size(), 1u);
  // The text claims true, yet the answer is computed from progress 1 against goal 3, so the stored
  // flag has no effect.
  EXPECT_FALSE(progress.mission.activeMissions[0].IsComplete());
  EXPECT_EQ(progress.analytics.count.session, 0);
}

}  // namespace
