/*
 * Runs LoadDatabase over content that breaks one rule at a time and checks which table, row and
 * field are reported. Broken shipped tables and resource files have to make the load throw, while
 * a broken override in the data folder has to be logged as ignored, with the shipped rows used in
 * its place. Cases start from a complete set of base tables and change a few, so the fault under
 * test is the one that shows. The looping tests load again and again through one database
 * component, so they first empty the folder that the previous case put its faults in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Framework/Package/Database/DatabaseException.h"
#include "Game/Database/DatabaseContentException.h"
#include "Game/Database/DatabaseMain.h"
#include "tests/Game/Database/DatabaseTestTables.h"

namespace {

using namespace DatabaseTesting;
using Halvex::Framework::Database::DatabaseException;
using Halvex::Vadozu::Pyrel::Database::DatabaseContentException;
using Halvex::Vadozu::Pyrel::Database::DatabaseMain;
using ::testing::HasSubstr;

// Only the id varies, so two rows built with the same number clash on the id and on nothing else.
// Duration and effect type are both 0, which keeps the row clear of the rule that timed items need
// a duration.
std::string Shop(int id) {
  return R"({"id":)" + std::to_string(id) +
         R"(,"displayedText":"","iconId":0,"rewardType":0,"effectType":0,"value":1,"duration":0,"itemType":0,"price":1})";
}

// A boost of 0 makes a pack that grants no boost and so needs no matching shop row; the cases
// below pass 2 where the pack has to depend on shop row 1.
std::string Purchase(const std::string& id, int boost = 0) {
  return R"({"id":")" + id + R"(","storeId":"s","spawnType":0,"gem":1,"facility":0,"boost":)" + std::to_string(boost) +
         R"(,"spawnTime":"","spawnDuration":0})";
}

// A timed shop row: effect type 2 is income, 3 tap speed.
std::string Boost(int id, int effectType, double value) {
  // std::to_string writes a double with six decimals, so 2 becomes 2.000000, which is still a JSON
  // number. A value below a millionth would come out as zero.
  return R"({"id":)" + std::to_string(id) + R"(,"displayedText":"","iconId":1,"rewardType":0,"effectType":)" +
         std::to_string(effectType) + R"(,"value":)" + std::to_string(value) +
         R"(,"duration":3600,"itemType":0,"price":30})";
}

// The rows are identical and valid, with a level cap of 3 that the base requirement rows cover, so
// only the number of rows can be at fault. The count must not be negative, since the cast would
// turn it into a huge size.
std::string Rarities(int count) {
  std::vector<std::string> rows(static_cast<std::size_t>(count), R"({"probability":1,"maxLevel":3,"effectMultiplier":0})");
  return Rows(rows);
}

// A lesson script of a good first step and `step`.
std::string Steps(const std::string& step) { return R"({"contents":[{"phase":0,"value":"Halo!"},)" + step + "]}"; }

// The rows are taken by value, so the caller's vector stays as it was. The index is not checked
// and must be below the number of rows.
std::vector<std::string> With(std::vector<std::string> rows, std::size_t index, const std::string& row) {
  rows[index] = row;
  return rows;
}

// One piece of faulty shipped content and the place the error has to name. The tables listed
// replace the base ones of the same name, and those not listed keep their base rows.
struct BadContent {
  const char* name;
  std::map<std::string, std::string> tables;
  std::map<std::string, std::string> assets;  // resource file -> text
  std::string table;                          // table name or asset path
  // Zero-based position in the table, not the id. It is nullopt where no single row is to blame,
  // as with an empty table, a missing shop row or a resource file.
  std::optional<int> row;
  // Path into the JSON, with dots between members and list positions in brackets, such as
  // incomeCurve[0].afterEnd. It is empty where the fault is not in one field.
  std::string field;
};

// The expected row is the first at which the rule fails. For duplicates that is the later copy:
// facilities f, g, f report row 2. For tables of the wrong length it is the first missing or
// surplus position: four rooms for one building report row 4, because a building needs five, and
// eleven rooms for two buildings report row 10.
std::vector<BadContent> BadContents() {
  // This text is valid, so in the cases that use it the file name alone is at fault.
  const std::string goodProperty = R"({"rarityType":1})";
  // Requirement levels must run on from 1 without a gap, so levels 1, 2, 4 fail at row 2, where 3
  // was due, and nine rows under a cap of 10 fail at row 9. Lesson cases go through Steps, which
  // puts a good step at index 0, so a bad step is reported as contents[1]. A lesson that ends
  // paused is reported on contents as a whole, since each of its steps is valid by itself.
  return {
      {"DuplicateTenant", {{"Tenant", Rows({TenantRow("7", "A", "Bronze"), TenantRow("7", "B", "Gold")})}}, {}, "Tenant", 1, "id"},
      {"DuplicateFacility", {{"Facility", Rows({FacilityRow("f", "A", "Gold"), FacilityRow("g", "B", "Gold"), FacilityRow("f", "C", "Bronze")})}}, {}, "Facility", 2, "id"},
      {"DuplicateShop", {{"Shop", Rows({Shop(3), Shop(3)})}}, {}, "Shop", 1, "id"},
      {"DuplicatePurchase", {{"Purchase", Rows({Purchase("p"), Purchase("q"), Purchase("p")})}}, {}, "Purchase", 2, "id"},
      {"DuplicateBuilding", {{"Building", Rows({BuildingRow("0"), BuildingRow("0")})}}, {}, "Building", 1, "id"},
      {"UnknownTenantRarity", {{"Tenant", Rows({TenantRow("1", "A", "Bronze"), TenantRow("2", "B", "Diamond")})}}, {}, "Tenant", 1, "rarityType"},
      {"UnknownGender", {{"Tenant", Rows({TenantRow("1", "A", "Bronze", 0, "Robot")})}}, {}, "Tenant", 0, "genderType"},
      {"UnknownFacilityRarity", {{"Facility", Rows({FacilityRow("f", "A", "Golden")})}}, {}, "Facility", 0, "rarityType"},
      {"UnknownFacilityEffect", {{"Facility", Rows({FacilityRow("f", "A", "Gold"), FacilityRow("g", "B", "Gold", "Teleport")})}}, {}, "Facility", 1, "effectType"},
      {"ZeroCycleDuration", {{"Room", Rows(With(RoomRows(0, 10), 3, RoomRow(3, 0)))}}, {}, "Room", 3, "cycleDuration"},
      {"NegativeCycleDuration", {{"Room", Rows(With(RoomRows(0, 10), 7, RoomRow(7, -2)))}}, {}, "Room", 7, "cycleDuration"},
      // Money past 1e34 in half a minute.
      {"TinyCycleDuration", {{"Room", Rows(With(RoomRows(0, 10), 5, RoomRow(5, 1e-30)))}}, {}, "Room", 5, "cycleDuration"},
      {"CycleJustBelowTheMinimum", {{"Room", Rows(With(RoomRows(0, 10), 2, RoomRow(2, 0.09)))}}, {}, "Room", 2, "cycleDuration"},
      // Every room would earn nothing for ever.
      {"NoTenants", {{"Tenant", "[]"}}, {}, "Tenant", std::nullopt, ""},
      {"NoBuildings", {{"Building", "[]"}, {"Room", "[]"}}, {}, "Building", std::nullopt, ""},
      {"NegativeBoostDuration", {{"Shop", Rows({Shop(3), R"({"id":4,"displayedText":"","iconId":0,"rewardType":0,"effectType":0,"value":1,"duration":-60,"itemType":0,"price":1})"})}}, {}, "Shop", 1, "duration"},
      {"MissingRarityRow", {{"TenantRarity", Rarities(2)}}, {}, "TenantRarity", 2, ""},
      {"ExtraRarityRow", {{"FacilityRarity", Rarities(4)}}, {}, "FacilityRarity", 3, ""},
      {"FourRoomsForABuilding", {{"Building", Rows({BuildingRow("0")})}, {"Room", Rows(RoomRows(0, 4))}}, {}, "Room", 4, ""},
      {"ElevenRoomsForTwoBuildings", {{"Room", Rows(RoomRows(0, 11))}}, {}, "Room", 10, ""},
      // Level caps reach 10 in the base tables.
      {"RequirementStopsShort", {{"Requirement", RequirementRows(9)}}, {}, "Requirement", 9, "level"},
      {"TimedShopItemWithoutDuration", {{"Shop", R"([{"id":1,"effectType":2,"value":2,"duration":3600,"price":30},{"id":2,"effectType":3,"value":2,"duration":0,"price":30}])"}}, {}, "Shop", 1, "duration"},
      {"RequirementSkipsALevel", {{"Requirement", R"([{"level":1,"count":1},{"level":2,"count":1},{"level":4,"count":1}])"}}, {}, "Requirement", 2, "level"},
      {"TenantsOutOfRarityOrder", {{"Tenant", Rows({TenantRow("1", "A", "Silver"), TenantRow("2", "B", "Gold"), TenantRow("3", "C", "bronze")})}}, {}, "Tenant", 2, "rarityType"},
      {"PropertyNamedByWord", {}, {{"Data/Property/1.json", goodProperty}, {"Data/Property/lampu.json", goodProperty}}, "Data/Property/lampu", std::nullopt, ""},
      {"DetailPositionWithSuffix", {}, {{"Data/Detail Position/2b.json", "{}"}}, "Data/Detail Position/2b", std::nullopt, ""},
      {"SignedWallpaperName", {}, {{"Wallpaper/-1.json", "{}"}}, "Wallpaper/-1", std::nullopt, ""},
      {"BuildingCurveNamedByWord", {}, {{"Data/Building Curve/slot.json", "{}"}}, "Data/Building Curve/slot", std::nullopt, ""},
      {"TutorialWithoutDot", {}, {{"Data/Tutorial Event/3.json", "{}"}}, "Data/Tutorial Event/3", std::nullopt, ""},
      {"TutorialStartingWithAWord", {}, {{"Data/Tutorial Event/First.Unlock.json", "{}"}}, "Data/Tutorial Event/First.Unlock", std::nullopt, ""},
      // "01" reads first in text order, so "1" is the one that clashes.
      {"TwoAssetsOfOneNumber", {}, {{"Data/Property/01.json", goodProperty}, {"Data/Property/1.json", goodProperty}}, "Data/Property/1", std::nullopt, ""},
      {"MalformedAsset", {}, {{"Data/Property/1.json", "{\"rarityType\":"}}, "Data/Property/1", std::nullopt, ""},
      {"PropertyRarityOutOfRange", {}, {{"Data/Property/1.json", R"({"rarityType":3})"}}, "Data/Property/1", std::nullopt, "rarityType"},
      {"PropertyFlipNotABool", {}, {{"Data/Property/1.json", R"({"singleRoom":{"flip":"yes"}})"}}, "Data/Property/1", std::nullopt, "singleRoom.flip"},
      {"CurveEndOutOfRange", {}, {{"Data/Building Curve/0.json", R"({"incomeCurve":[{"keys":[],"afterEnd":2}]})"}}, "Data/Building Curve/0", std::nullopt, "incomeCurve[0].afterEnd"},
      {"CurveKeyNotANumber", {}, {{"Data/Building Curve/0.json", R"({"upgradePriceCurve":[{"keys":[{"time":0,"value":"high"}]}]})"}}, "Data/Building Curve/0", std::nullopt, "upgradePriceCurve[0].keys[0].value"},
      {"ThreeArrowPoints", {}, {{"Data/Detail Position/1.json", R"({"arrowTransform":[{},{},{}]})"}}, "Data/Detail Position/1", std::nullopt, "arrowTransform"},
      {"WallpaperSizeNotANumber", {}, {{"Wallpaper/1.json", R"({"textureName":"w","size":{"x":"big","y":1}})"}}, "Wallpaper/1", std::nullopt, "size.x"},
      {"UnknownTutorialPhase", {}, {{"Data/Tutorial Event/0.First.json", R"({"contents":[{"phase":0,"value":"a"},{"phase":11,"value":"b"}]})"}}, "Data/Tutorial Event/0.First", std::nullopt, "contents[1].phase"},
      // A lesson step that could never run would stall its lesson and hold the saves back.
      {"DialogueWithoutText", {}, {{"Data/Tutorial Event/0.First.json", Steps(R"({"phase":0,"value":""})")}}, "Data/Tutorial Event/0.First", std::nullopt, "contents[1].value"},
      {"SpotlightOnNoTarget", {}, {{"Data/Tutorial Event/1.Gacha.json", Steps(R"({"phase":1,"value":"Unlock Button"})")}}, "Data/Tutorial Event/1.Gacha", std::nullopt, "contents[1].value"},
      {"TapCountNotANumber", {}, {{"Data/Tutorial Event/0.First.json", Steps(R"({"phase":3,"value":"Unlock"})")}}, "Data/Tutorial Event/0.First", std::nullopt, "contents[1].value"},
      {"NoTapAtAll", {}, {{"Data/Tutorial Event/0.First.json", Steps(R"({"phase":3,"value":"0"})")}}, "Data/Tutorial Event/0.First", std::nullopt, "contents[1].value"},
      {"PauseNotABool", {}, {{"Data/Tutorial Event/0.First.json", Steps(R"({"phase":4,"value":"yes"})")}}, "Data/Tutorial Event/0.First", std::nullopt, "contents[1].value"},
      {"OverlayWithoutValue", {}, {{"Data/Tutorial Event/0.First.json", Steps(R"({"phase":5})")}}, "Data/Tutorial Event/0.First", std::nullopt, "contents[1].value"},
      {"NegativeWait", {}, {{"Data/Tutorial Event/0.First.json", Steps(R"({"phase":6,"value":"-1"})")}}, "Data/Tutorial Event/0.First", std::nullopt, "contents[1].value"},
      {"HandWithTwoNumbers", {}, {{"Data/Tutorial Event/0.First.json", Steps(R"x({"phase":7,"value":"(10,20)"})x")}}, "Data/Tutorial Event/0.First", std::nullopt, "contents[1].value"},
      {"CustomSpotlightOutOfRange", {}, {{"Data/Tutorial Event/0.First.json", Steps(R"({"phase":9,"value":"2"})")}}, "Data/Tutorial Event/0.First", std::nullopt, "contents[1].value"},
      {"HeightNotANumber", {}, {{"Data/Tutorial Event/0.First.json", Steps(R"({"phase":10,"value":"top"})")}}, "Data/Tutorial Event/0.First", std::nullopt, "contents[1].value"},
      // The base starter pack grants a day of boost, which runs and is saved as shop row 1.
      {"PackBoostWithoutItsShopRow", {{"Shop", Rows({Boost(2, 2, 2)})}}, {}, "Shop", std::nullopt, "id"},
      {"PackBoostRowOfTapSpeed", {{"Shop", Rows({Boost(2, 2, 2), Boost(1, 3, 2)})}}, {}, "Shop", 1, "effectType"},
      {"PackBoostRowTriplingIncome", {{"Shop", Rows({Boost(1, 2, 3)})}}, {}, "Shop", 0, "value"},
      {"LessonEndsPaused", {}, {{"Data/Tutorial Event/0.First.json", Steps(R"({"phase":4,"value":"True"})")}}, "Data/Tutorial Event/0.First", std::nullopt, "contents"},
  };
}

// Holds the one database component that every load in a test goes through, so each load also has
// to replace what the previous one left in it.
class DatabaseContentTest : public DatabaseFixture {
 protected:
  // ShipWith supplies the base tables with the case's changes, so a case that lists only assets
  // still loads against complete tables.
  void ShipContent(const BadContent& c) {
    ShipWith(c.tables);
    // The keys here carry the .json ending, while errors name the resource without it. That is why
    // a case's expected table differs from its file name.
    for (const auto& [file, text] : c.assets) WriteResource(file, text);
  }

  // The reference does not own the component. The initializer can call AddDatabase because the
  // base fixture is fully constructed before the members of this class.
  DatabaseMain& database_ = AddDatabase();
};

// A single test walks all cases, and SCOPED_TRACE puts the case name into each failure. An
// exception of any type other than DatabaseContentException is not caught here, so it ends the
// loop and fails the test.
TEST_F(DatabaseContentTest, ShippedContentThatBreaksARuleFailsTheLoadNamingTableRowAndField) {
  for (const BadContent& c : BadContents()) {
    SCOPED_TRACE(c.name);
    // Asset files have names of their own and would pile up from case to case. A leftover
    // lampu.json, for instance, could be reported in place of the fault under test.
    std::filesystem::remove_all(shipped_.Path());
    ShipContent(c);
    try {
      database_.LoadDatabase();
      // This records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "the load succeeded";
    } catch (const DatabaseContentException& error) {
      EXPECT_EQ(error.table(), c.table);
      // Both sides are optional, so a row reported where none is expected fails as well.
      EXPECT_EQ(error.row(), c.row);
      EXPECT_EQ(error.field(), c.field);
      const std::string message = error.what();
      // The quotes make the whole name count: "Tenant" in quotes is not found inside a quoted
      // "TenantRarity".
      EXPECT_THAT(message, HasSubstr("\"" + c.table + "\""));
      if (c.row) {
        // A substring check alone would accept row 10 for row 1; the comparison of error.row()
        // above settles the exact number.
        EXPECT_THAT(message, HasSubstr("row " + std::to_string(*c.row)));
      }
      if (!c.field.empty()) {
        EXPECT_THAT(message, HasSubstr("field \"" + c.field + "\""));
      }
    }
  }
}

// The cases of faulty content prove something only if the base tables themselves pass. The
// property file adds the upper edge of its range: rarity 2 loads, while 3 is refused in
// PropertyRarityOutOfRange.
TEST_F(DatabaseContentTest, TheBaseContentPassesEveryRule) {
  ShipWith({});
  WriteResource("Data/Property/1.json", R"({"rarityType":2})");
  EXPECT_NO_THROW(database_.LoadDatabase());
}

// One override and what its refusal must log. The text is written as it stands, so it may be
// malformed JSON.
struct BadOverride {
  const char* name;
  std::string table;
  std::string text;
  std::vector<std::string> logged;  // fragments of the error line
};

// Each override would be refused as shipped content too, but here the load has to go on. The
// checks after it compare values that differ between the override and the shipped table, so they
// show which of the two was used.
TEST_F(DatabaseContentTest, ABadOverrideIsIgnoredWithTheErrorLoggedAndTheShippedTableUsed) {
  // The oversized table is valid JSON, since the padding is spaces inside the brackets. The spaces
  // alone come to 1024 * 1024 = 1048576 bytes, so the brackets and the row push it over the cap,
  // and size is its only fault.
  const std::vector<BadOverride> cases = {
      {"DuplicateTenant", "Tenant", Rows({TenantRow("8", "A", "Gold"), TenantRow("8", "B", "Gold")}), {"\"Tenant\"", "row 1", "field \"id\""}},
      {"FourRooms", "Room", Rows(RoomRows(0, 4)), {"\"Room\"", "row 4"}},
      {"ZeroCycleDuration", "Room", Rows(With(RoomRows(0, 10), 0, RoomRow(0, 0))), {"\"Room\"", "row 0", "field \"cycleDuration\""}},
      {"MissingRarityRow", "TenantRarity", Rarities(1), {"\"TenantRarity\"", "row 1"}},
      {"UnknownEffect", "Facility", Rows({FacilityRow("x", "X", "Gold", "Teleport")}), {"\"Facility\"", "row 0", "field \"effectType\""}},
      {"Malformed", "Shop", "[{\"id\":", {"\"Shop\""}},
      {"NoTenants", "Tenant", "[]", {"\"Tenant\"", "has no rows"}},
      {"TinyCycleDuration", "Room", Rows(With(RoomRows(0, 10), 0, RoomRow(0, 1e-30))), {"\"Room\"", "row 0", "field \"cycleDuration\""}},
      // Read unparsed: hundreds of megabytes would take the load's time and memory.
      {"AboveTheSizeCap", "Tenant", "[" + std::string(1024 * 1024, ' ') + TenantRow("8", "A", "Gold") + "]", {"\"Tenant\"", "bytes, more than the 1048576"}},
  };
  for (const BadOverride& c : cases) {
    SCOPED_TRACE(c.name);
    ShipWith({});
    // The cases override different tables, so an earlier file would stay in force and log a
    // refusal of its own. That entry would then fail the fragment checks of the current case.
    std::filesystem::remove_all(dataFolder_.File("Database"));
    Override(c.table, c.text);
    // Clearing just before the load leaves only the entries of this case to be read below.
    log_.Clear();

    // The ASSERT form leaves the test on a throw, because the tables of a failed load are not
    // worth comparing.
    ASSERT_NO_THROW(database_.LoadDatabase());

    bool reported = false;
    for (const Testing::LogEntry& entry : log_.OfType(Engine::LogType::Error)) {
      // Other errors may be logged during the load; only entries about an ignored override are
      // checked.
      if (entry.message.find("ignored") == std::string::npos) continue;
      reported = true;
      // Each such entry must hold all the fragments, so a second, unexpected refusal fails here.
      for (const std::string& fragment : c.logged) EXPECT_THAT(entry.message, HasSubstr(fragment));
    }
    // Without this flag a load that logged nothing would pass, as the loop body would never check
    // anything.
    EXPECT_TRUE(reported);
    // The shipped rows stand in for the refused copy.
    EXPECT_EQ(database_.tenants().size(), 1u);
    // The faulty tenant tables use id 8 or are empty, so finding id 1 means the shipped row is
    // there.
    EXPECT_TRUE(database_.tenants().Contains("1"));
    EXPECT_EQ(database_.rooms().size(), 10u);
    // Both faulty cycle durations sit in row 0, so this is the room that would show them. The
    // shipped value is 2.5.
    EXPECT_FLOAT_EQ(database_.rooms()[0].cycleDuration, 2.5f);
    EXPECT_EQ(database_.tenantRarities().size(), 3u);
    EXPECT_TRUE(database_.facilities().Contains("f1"));
    EXPECT_EQ(database_.shops().size(), 3u);
  }
}

// These overrides are sound by themselves and fail only against another table that was shipped.
// The override has to give way, not the shipped table it conflicts with, and the log has to name
// both.
TEST_F(DatabaseContentTest, AnOverrideThatAnotherShippedTableCannotFollowIsIgnoredToo) {
  // Only the last cap rises, to 20. Level n stands at row n - 1, so with shipped requirements for
  // levels 1 to 10 the first one missing is level 11, at row 10.
  const std::string rarities20 = R"([{"probability":1,"maxLevel":5,"effectMultiplier":0},{"probability":1,"maxLevel":5,"effectMultiplier":0},{"probability":1,"maxLevel":20,"effectMultiplier":0}])";
  // Three buildings would need fifteen rooms at five each. The facility cap of 11 is the smallest
  // that goes past the shipped requirement rows.
  const std::vector<BadOverride> cases = {
      // Ten shipped rooms cannot serve three buildings.
      {"ThreeBuildings", "Building", Rows({BuildingRow("0"), BuildingRow("1"), BuildingRow("2")}), {"\"Building\"", "\"Room\""}},
      // The shipped requirement rows stop at level 10.
      {"TenantLevelCap20", "TenantRarity", rarities20, {"\"TenantRarity\"", "\"Requirement\"", "row 10"}},
      {"FacilityLevelCap11", "FacilityRarity", R"([{"probability":1,"maxLevel":11},{"probability":1,"maxLevel":5},{"probability":1,"maxLevel":5}])", {"\"FacilityRarity\"", "\"Requirement\""}},
  };
  for (const BadOverride& c : cases) {
    SCOPED_TRACE(c.name);
    ShipWith({});
    std::filesystem::remove_all(dataFolder_.File("Database"));
    Override(c.table, c.text);
    log_.Clear();

    ASSERT_NO_THROW(database_.LoadDatabase());

    bool reported = false;
    for (const Testing::LogEntry& entry : log_.OfType(Engine::LogType::Error)) {
      if (entry.message.find("ignored") == std::string::npos) continue;
      reported = true;
      for (const std::string& fragment : c.logged) EXPECT_THAT(entry.message, HasSubstr(fragment));
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(database_.buildings().size(), 2u);
    EXPECT_EQ(database_.rooms().size(), 10u);
    ASSERT_EQ(database_.tenantRarities().size(), 3u);
    // The refused override had 20 here.
    EXPECT_EQ(database_.tenantRarities()[2].maxLevel, 10);
    ASSERT_EQ(database_.facilityRarities().size(), 3u);
    // The refused override had 11 here, in the first rarity and not the last.
    EXPECT_EQ(database_.facilityRarities()[0].maxLevel, 5);
  }
}

// A pack's boost is saved as shop row 1 and resumed from it at the next launch; tables that
// cannot carry it would drop a paid boost then, or bring it back as another effect.
TEST_F(DatabaseContentTest, OverridesThatLeavePackBoostsWithoutTheirShopRowAreIgnored) {
  // Each case gives the shipped tables and the overrides apart, because the outcome depends on
  // whether the shipped shop can step in for a refused one.
  struct Case {
    const char* name;
    std::map<std::string, std::string> shipped;    // changes to the base tables
    std::map<std::string, std::string> overrides;  // the data folder's tables
    // Tables whose override is refused, in the order the errors are logged.
    std::vector<std::string> ignored;
    // Compared element by element, so order counts. The base shop gives 10, 4, 1, which shows that
    // iteration does not sort by id.
    std::vector<int> shopIds;
    std::vector<std::string> packIds;
  };
  // This shop lacks row 1, but its only pack has no boost, so the shipped content is valid by
  // itself. It has to be, since a fault in shipped tables would make the load throw.
  const std::map<std::string, std::string> noBoostShipped = {{"Shop", Rows({Boost(2, 2, 2)})},
                                                             {"Purchase", Rows({Purchase("p")})}};
  // With both tables overridden, the shop's is dropped first and the packs' is then judged against
  // the shipped shop. If that shop has row 1, pack q stays and only Shop is ignored. If it holds
  // just row 2, the boost of q is still without its row, so Purchase is dropped too and p comes
  // back.
  const std::vector<Case> cases = {
      {"ShopWithoutTheRow", {}, {{"Shop", Rows({Boost(2, 2, 2)})}}, {"Shop"}, {10, 4, 1}, {"starterpack1", "weekly"}},
      {"ShopRowTurnedToTapSpeed", {}, {{"Shop", Rows({Boost(1, 3, 2)})}}, {"Shop"}, {10, 4, 1}, {"starterpack1", "weekly"}},
      {"PacksWithBoostsOverAShopWithoutTheRow", noBoostShipped, {{"Purchase", Rows({Purchase("q", 2)})}}, {"Purchase"}, {2}, {"p"}},
      // The shop's override goes first; the packs' then stand on the shipped shop.
      {"BothWhereTheShippedShopHasTheRow", {}, {{"Shop", Rows({Boost(2, 2, 2)})}, {"Purchase", Rows({Purchase("q", 2)})}}, {"Shop"}, {10, 4, 1}, {"q"}},
      {"BothWhereNoShippedShopHasTheRow", noBoostShipped, {{"Shop", Rows({Boost(5, 2, 2)})}, {"Purchase", Rows({Purchase("q", 2)})}}, {"Shop", "Purchase"}, {2}, {"p"}},
      {"NoPackWithABoostNeedsNoRow", {}, {{"Shop", Rows({Boost(5, 2, 2)})}, {"Purchase", Rows({Purchase("q")})}}, {}, {5}, {"q"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShipWith(c.shipped);
    std::filesystem::remove_all(dataFolder_.File("Database"));
    // The map hands out Purchase before Shop, so the expected order of refusals, Shop first, comes
    // from the load and not from the order of writing.
    for (const auto& [table, text] : c.overrides) Override(table, text);
    log_.Clear();

    ASSERT_NO_THROW(database_.LoadDatabase());

    std::vector<std::string> ignored;
    for (const Testing::LogEntry& entry : log_.OfType(Engine::LogType::Error)) {
      if (entry.message.find("ignored") == std::string::npos) continue;
      // The message speaks of the row by id, as the required row may stand at any position or be
      // absent.
      EXPECT_THAT(entry.message, HasSubstr("row of id 1")) << entry.message;
      for (const char* table : {"Shop", "Purchase"}) {
        // The words after the name matter: a refusal can also mention the other table as its
        // reason, and that mention must not count as a second refusal.
        if (entry.message.find("\"" + std::string(table) + "\" is ignored") != std::string::npos) ignored.push_back(table);
      }
    }
    // For the pack without a boost this list must be empty, which shows that row 1 is required
    // only when some pack needs it.
    EXPECT_EQ(ignored, c.ignored);
    std::vector<int> shopIds;
    for (const auto& [id, shop] : database_.shops()) shopIds.push_back(id);
    EXPECT_EQ(shopIds, c.shopIds);
    std::vector<std::string> packIds;
    for (const auto& [id, pack] : database_.purchases()) packIds.push_back(id);
    EXPECT_EQ(packIds, c.packIds);
  }
}

// An override replaces the table as a whole. The base table has one tenant, so merging would give
// three rows where two are expected.
TEST_F(DatabaseContentTest, AGoodOverrideReplacesTheShippedTable) {
  ShipWith({});
  Override("Tenant", Rows({TenantRow("20", "A", "Bronze"), TenantRow("21", "B", "Silver")}));
  database_.LoadDatabase();
  EXPECT_EQ(database_.tenants().size(), 2u);
  EXPECT_TRUE(database_.tenants().Contains("21"));
  EXPECT_FALSE(log_.Contains("ignored"));
}

// Ignoring an override helps only while the shipped table is usable. Here both hold a duplicate
// id, so the refusal is logged and the load still throws.
TEST_F(DatabaseContentTest, ABadOverrideOverABadShippedTableFailsWithTheShippedError) {
  ShipWith({{"Shop", Rows({Shop(1), Shop(1)})}});
  Override("Shop", Rows({Shop(2), Shop(2), Shop(3)}));
  try {
    database_.LoadDatabase();
    ADD_FAILURE() << "the load succeeded";
  } catch (const DatabaseContentException& error) {
    EXPECT_EQ(error.table(), "Shop");
    EXPECT_EQ(error.row(), 1);
  }
  // Checked after the catch, because the refusal must be in the log even though the load failed.
  EXPECT_TRUE(log_.Contains("ignored"));
}

TEST_F(DatabaseContentTest, AnOverrideWhoseShippedTableIsMissingFailsTheLoad) {
  ShipWith({{"Staff", "<none>"}});
  Override("Staff", "[{\"level\":");
  EXPECT_THROW(database_.LoadDatabase(), DatabaseException);
}

}  // namespace

namespace {

// The cap that makes an override ignored is fatal for a shipped table, as there is nothing to fall
// back on.
TEST_F(DatabaseContentTest, AShippedTableAboveTheSizeCapFailsTheLoadNamingItsSize) {
  ShipWith({{"Tenant", "[" + std::string(1024 * 1024, ' ') + TenantRow("8", "A", "Gold") + "]"}});
  try {
    database_.LoadDatabase();
    ADD_FAILURE() << "the load succeeded";
  } catch (const DatabaseException& error) {
    // The number is cut after 1048 because the full size is 1048576 plus two brackets and the row,
    // whose length may change with the test helper.
    EXPECT_THAT(error.what(), HasSubstr("table \"Tenant\" from resource \"Database/Tenant\" holds 1048"));
    EXPECT_THAT(error.what(), HasSubstr("bytes, more than the 1048576 a table may"));
  }
}

}  // namespace
