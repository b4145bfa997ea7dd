/*
 * Runs CheckData, the load step of the saved game, on stored texts and checks what it leaves in
 * the static progress and in the player preferences. Most cases take one path: serialise a fresh
 * game of this build, edit its JSON, store it, load it, compare. Text that cannot be used is
 * copied to a second key and a new game starts; values out of range are corrected and the game
 * goes on. The progress is shared static state, so it is cleared before a launch, and the build's
 * version has to be learned first because the documents carry it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Game/Mission/MissionManager.h"
#include "tests/Game/UserData/UserDataFixture.h"

namespace {

using Halvex::Vadozu::Pyrel::UserData::BuildingProgress;
using Halvex::Vadozu::Pyrel::UserData::FacilityProgress;
using Halvex::Vadozu::Pyrel::UserData::GemPurposeType;
using Halvex::Vadozu::Pyrel::UserData::GemSourceType;
using Halvex::Vadozu::Pyrel::UserData::MissionCategory;
using Halvex::Vadozu::Pyrel::UserData::MissionData;
using Halvex::Vadozu::Pyrel::UserData::MissionDataSeed;
using Halvex::Vadozu::Pyrel::UserData::RoomProgress;
using Halvex::Vadozu::Pyrel::UserData::TenantProgress;
using Halvex::Vadozu::Pyrel::UserData::VornProgress;
using Json = nlohmann::ordered_json;

// The helpers build on each other: Rooms makes room lists for an edit, Document applies the edit
// to a valid game, and LaunchOn loads the text.
class CheckDataTest : public UserDataTesting::UserDataFixture {
 protected:
  void SetUp() override {
    LoadScene();
    // The version a first launch writes is the build's.
    Manager::CheckData();
    // An absent version becomes an empty string here, which the first-launch test then reports.
    buildVersion_ = Manager::data.version.value_or("");
    // Drops the game this launch created, so a test starts from default progress.
    Manager::data = VornProgress{};
  }

  /// A stored document: a fresh game of this build with `edit` applied.
  std::string Document(const std::function<void(Json&)>& edit) const {
    // Starting from real serialised progress gives the document its full set of keys, so a case
    // differs from a valid save just in what its edit changes.
    VornProgress fresh;
    fresh.version = buildVersion_;
    // Two buildings of five rooms match the tables of the scene; other sizes would trigger a
    // repair that the case is not about.
    fresh.buildings.resize(2);
    for (BuildingProgress& building : fresh.buildings) building.rooms.resize(5);
    // As a first launch leaves it: the first building stands, the second does not.
    fresh.buildings[0].isBuilt = true;
    Json doc = Json::parse(fresh.Serialize());
    edit(doc);
    return doc.dump();
  }

  // Makes `count` default rooms; the optional edit gets each room with its slot.
  static Json Rooms(int count, const std::function<void(Json&, int)>& edit = {}) {
    Json rooms = Json::array();
    for (int i = 0; i < count; ++i) {
      Json room = Json::parse(Halvex::Framework::Parser::JSONParser::ToJSON(RoomProgress{}, false));
      // An empty std::function tests false, and calling it would throw.
      if (edit) edit(room, i);
      rooms.push_back(room);
    }
    return rooms;
  }

  /// A launch on `text` as the stored progress, with no earlier copy kept aside and a clear log.
  void LaunchOn(const std::string& text) {
    // A copy from an earlier case would otherwise let this one pass without keeping its own text
    // aside.
    Engine::PlayerPrefs::DeleteKey(kAsideKey);
    log_.Clear();
    Manager::data = VornProgress{};
    // The text is stored after the progress is cleared and before the load, so whatever the
    // progress holds afterwards comes from CheckData.
    Store(text);
    Manager::CheckData();
  }

  std::string buildVersion_;
};

TEST_F(CheckDataTest, AFirstLaunchCreatesTheBuildingsOfTheTableAndDoesNotSave) {
  ASSERT_FALSE(buildVersion_.empty());
  // With nothing under the main key, CheckData treats the launch as the first one.
  Engine::PlayerPrefs::DeleteKey(kKey);
  Manager::CheckData();

  const VornProgress& data = Manager::data;
  EXPECT_EQ(data.version, buildVersion_);
  ASSERT_EQ(data.buildings.size(), 2u);
  EXPECT_TRUE(data.buildings[0].isBuilt);
  EXPECT_FALSE(data.buildings[1].isBuilt);
  for (const BuildingProgress& building : data.buildings) EXPECT_EQ(building.rooms.size(), 5u);
  ASSERT_NE(data.rank, nullptr);
  EXPECT_EQ(data.rank->level, 0);
  // The new game lives in memory until something saves it.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kKey));
}

// Every field away from its default, consistent with what CheckData keeps as it is.
VornProgress FullProgress(const std::string& version) {
  VornProgress progress;
  progress.gem = 150.5;
  // The largest finite double shows that the number text neither overflows nor loses digits.
  progress.money = std::numeric_limits<double>::max();
  progress.totalIncome = 2.5e21;
  progress.lastEarning = 0.25;
  // Milliseconds far beyond the 32-bit range, so a narrower type anywhere on the way would change
  // the value.
  progress.lastOnline = 1798761600123;
  progress.version = version;
  for (int b = 0; b < 2; ++b) {
    BuildingProgress building;
    building.name = "House " + std::to_string(b);
    building.isBuilt = b == 0;
    // Values differ from building to building and from slot to slot (7200 and 7201, levels 10 to
    // 14), so swapped rows would change the text.
    building.buildingTime = 7200 + b;
    building.wallpaper = 3;
    building.adsCounter = 2;
    building.isReadyToUnlock = b == 1;
    for (int slot = 0; slot < 5; ++slot) {
      RoomProgress room;
      room.buildingId = b;
      // Two rooms count toward the rank, since the second building is not built. That asks for
      // less than the saved rank 6, which therefore stays.
      room.isUnlocked = slot < 2;
      room.hasUnlocked = slot < 2;
      room.isReadyToUnlock = slot == 2;
      room.level = 10 + slot;
      // Runs from 0 to 4, within the limit of 5 that loading enforces.
      room.staffLevel = slot;
      room.staffReachedLevel = slot + 1;
      // A tenant the tables know; a room rented by an unknown one would be emptied on load and the
      // text would change.
      room.tenantId = "1";
      room.tenantRestDuration = 30;
      room.elapsedTime = 1.25f;
      room.isFilled = true;
      room.isLeaved = slot == 1;
      room.properties = std::vector<int>{1, 0, 2};
      building.rooms.push_back(room);
    }
    progress.buildings.push_back(building);
  }
  progress.tenants = {TenantProgress{"1", 3, 5, true, false}};
  progress.facilities = {FacilityProgress{"f1", 2, 4, false}};
  progress.boughtWallpapers = {"2", "5"};
  progress.buildProgressId = {1};
  // These maps are keyed by int, but JSON object keys are text, so the round trip also covers
  // turning the keys back into numbers.
  progress.tutorial = {{0, true}, {3, false}};
  progress.effects = {{10, 0.1f}, {12, 300.5f}};
  progress.analytics.gemSpent = 40;
  progress.analytics.gemEarned = 190.5;
  progress.analytics.moneySpent = 3.3e9;
  progress.analytics.count.unlock = 1;
  progress.analytics.count.newTenant = 6;
  progress.analytics.count.shopBuyCount = {{10, 2}};
  progress.analytics.count.session = 15;
  progress.analytics.goldReward = {1, 2};
  progress.analytics.gemReward = {3, 4};
  progress.analytics.boostReward = {5, 6};
  // The rank is held by pointer, and default progress already has one, so it can be filled in
  // directly.
  progress.rank->completedCount = 4;
  progress.rank->level = 6;
  progress.mission.missionDataSeeds =
      std::vector<MissionDataSeed>{{MissionCategory::OwnRoom, 3}, {MissionCategory::EarnMoneyExact, 50000}};
  progress.mission.currentSeed = 1;
  progress.mission.activeMissions = {MissionData{MissionCategory::UpgradeRoom, 7, 10, 12.5}};
  progress.purchase.specialLevelA = 2;
  progress.purchase.specialLevelB = 1;
  progress.purchase.purchaseMillis = {{"starter", 1798761600000}};
  progress.gemSources = {{static_cast<int>(GemSourceType::FlyingAds), 25}};
  progress.gemPurposes = {{static_cast<int>(GemPurposeType::Rename), 40}};
  progress.rewardCountDay = 1798675200000;
  progress.rewardFreeDayCount = 3;
  progress.rewardAdsDayCount = 2;
  progress.isRated = true;
  progress.skipRateCount = 1;
  return progress;
}

// The progress is saved, cleared, loaded and saved again. Equal texts prove that no field was
// lost, reordered or corrected, including those not compared one by one.
TEST_F(CheckDataTest, ASavedProgressReadsBackIntoAFreshOneAndWritesTheSameText) {
  Manager::data = FullProgress(buildVersion_);
  Manager::Save(false);
  const std::string written = Stored();

  const std::vector<std::string> order = {"gem",
                                          "money",
                                          "totalIncome",
                                          "lastEarning",
                                          "lastOnline",
                                          "version",
                                          "buildings",
                                          "tenants",
                                          "facilities",
                                          "boughtWallpapers",
                                          "buildProgressId",
                                          "tutorial",
                                          "effects",
                                          "analytics",
                                          "rank",
                                          "mission",
                                          "purchase",
                                          "gemSources",
                                          "gemPurposes",
                                          "rewardCountDay",
                                          "rewardFreeDayCount",
                                          "rewardAdsDayCount",
                                          "isRated",
                                          "skipRateCount"};
  std::vector<std::string> keys;
  const Json document = Json::parse(written);
  // The ordered JSON type keeps keys as they stand in the text; the library's default type would
  // sort them and hide a change of order.
  for (const auto& item : document.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, order);
  // Seventeen significant digits are enough to restore any double exactly.
  EXPECT_NE(written.find("\"money\":1.7976931348623157e+308"), std::string::npos) << written;
  EXPECT_EQ(written.find('\n'), std::string::npos);

  // Without this the old values would still be in memory and a field that failed to load would go
  // unnoticed.
  Manager::data = VornProgress{};
  Manager::CheckData();
  EXPECT_EQ(Manager::data.money, std::numeric_limits<double>::max());
  Manager::Save(false);
  EXPECT_EQ(Stored(), written);
}

// One edit to a valid document and the check on what loading makes of it.
struct MigrationCase {
  const char* name;
  std::function<void(Json&)> edit;
  std::function<void(const VornProgress&)> check;
};

TEST_F(CheckDataTest, OlderAndDamagedDocumentsAreMigrated) {
  const std::vector<MigrationCase> cases = {
      {"no purchase key",
       [](Json& doc) {
         doc.erase("purchase");
         // An ordinary value beside the damage: reading 75 afterwards shows the rest of the
         // document was kept, not replaced by a new game.
         doc["money"] = 75;
       },
       [](const VornProgress& data) {
         EXPECT_EQ(data.money, 75);
         EXPECT_EQ(data.purchase.specialLevelA, 0);
         EXPECT_TRUE(data.purchase.purchaseMillis.empty());
       }},
      {"purchase null",
       [](Json& doc) {
         // Null is handled like an absent key and leaves the defaults.
         doc["purchase"] = nullptr;
         doc["boughtWallpapers"] = nullptr;
         doc["gemSources"] = nullptr;
       },
       [](const VornProgress& data) {
         EXPECT_EQ(data.purchase.specialLevelB, 0);
         EXPECT_TRUE(data.boughtWallpapers.empty());
         EXPECT_TRUE(data.gemSources.empty());
       }},
      {"no version",
       [](Json& doc) {
         doc.erase("version");
         doc["money"] = 500;
       },
       [this](const VornProgress& data) {
         // Without a version the document is not used: money is 0, not 500, the new game has the
         // build's version and the main key is gone.
         EXPECT_EQ(data.money, 0);
         EXPECT_EQ(data.version, buildVersion_);
         EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kKey));
       }},
      {"missing buildings", [](Json& doc) { doc["buildings"].erase(1); },
       [](const VornProgress& data) {
         ASSERT_EQ(data.buildings.size(), 2u);
         EXPECT_TRUE(data.buildings[0].isBuilt);
         // The building added to fill the gap is not built, and it comes with its five rooms.
         EXPECT_FALSE(data.buildings[1].isBuilt);
         EXPECT_EQ(data.buildings[1].rooms.size(), 5u);
       }},
      {"no buildings at all", [](Json& doc) { doc["buildings"] = Json::array(); },
       [](const VornProgress& data) {
         ASSERT_EQ(data.buildings.size(), 2u);
         // With an empty list the first building is built again, as on a first launch.
         EXPECT_TRUE(data.buildings[0].isBuilt);
       }},
      {"short and long room lists",
       [](Json& doc) {
         doc["buildings"][0]["rooms"] = Rooms(2);
         // Each room's level is its slot, so level 4 in slot 4 afterwards shows the two extra
         // rooms were cut from the end.
         doc["buildings"][1]["rooms"] = Rooms(7, [](Json& room, int slot) { room["level"] = slot; });
       },
       [](const VornProgress& data) {
         ASSERT_EQ(data.buildings.size(), 2u);
         EXPECT_EQ(data.buildings[0].rooms.size(), 5u);
         ASSERT_EQ(data.buildings[1].rooms.size(), 5u);
         EXPECT_EQ(data.buildings[1].rooms[4].level, 4);
       }},
      {"rank raised by the rooms ever unlocked",
       [](Json& doc) {
         // Seven rooms ever unlocked; room row 6 unlocks at rank 2.
         doc["buildings"][1]["isBuilt"] = true;
         doc["buildings"][0]["rooms"] = Rooms(5, [](Json& room, int) { room["hasUnlocked"] = true; });
         doc["buildings"][1]["rooms"] = Rooms(5, [](Json& room, int slot) { room["hasUnlocked"] = slot < 2; });
         doc["rank"]["completedCount"] = 3;
       },
       [](const VornProgress& data) {
         ASSERT_NE(data.rank, nullptr);
         EXPECT_EQ(data.rank->level, 2);
         // Raising the rank leaves the claims alone.
         EXPECT_EQ(data.rank->completedCount, 3);
       }},
      {"rooms of an unbuilt building do not count",
       [](Json& doc) {
         doc["buildings"][1]["rooms"] = Rooms(5, [](Json& room, int) { room["hasUnlocked"] = true; });
         // Only these two rooms count. Adding the five of the unbuilt building would make seven,
         // which gives rank 2 in the case above.
         doc["buildings"][0]["rooms"] = Rooms(5, [](Json& room, int slot) { room["hasUnlocked"] = slot < 2; });
       },
       [](const VornProgress& data) {
         ASSERT_NE(data.rank, nullptr);
         EXPECT_EQ(data.rank->level, 0);
       }},
      {"a higher saved rank stays",
       [](Json& doc) {
         doc["buildings"][0]["rooms"] = Rooms(5, [](Json& room, int) { room["hasUnlocked"] = true; });
         // Five rooms alone ask for rank 1, as the null-rank case below shows, so a saved 5 must
         // not be lowered.
         doc["rank"]["level"] = 5;
       },
       [](const VornProgress& data) {
         ASSERT_NE(data.rank, nullptr);
         EXPECT_EQ(data.rank->level, 5);
       }},
      {"rank null with rooms unlocked",
       [](Json& doc) {
         doc["buildings"][0]["rooms"] = Rooms(5, [](Json& room, int) { room["hasUnlocked"] = true; });
         // A missing rank is created and then raised by the five rooms, ending at 1 instead of 0.
         doc["rank"] = nullptr;
       },
       [](const VornProgress& data) {
         ASSERT_NE(data.rank, nullptr);
         EXPECT_EQ(data.rank->level, 1);
       }},
      {"rank null with no room unlocked", [](Json& doc) { doc["rank"] = nullptr; },
       [](const VornProgress& data) {
         ASSERT_NE(data.rank, nullptr);
         EXPECT_EQ(data.rank->level, 0);
       }},
  };
  for (const MigrationCase& c : cases) {
    SCOPED_TRACE(c.name);
    Manager::data = VornProgress{};
    Store(Document(c.edit));
    Manager::CheckData();
    c.check(Manager::data);
    // Whatever the document said, the loaded progress carries the version of this build.
    EXPECT_EQ(Manager::data.version, buildVersion_);
  }
}

struct UnreadableCase {
  const char* name;
  std::string text;
};

// A text that fails to read anywhere is dropped as a whole: it is copied aside, a new game starts,
// and a later save writes that game under the main key without touching the copy.
TEST_F(CheckDataTest, ADocumentThatDoesNotReadWholeIsKeptAsideAndNeverSavedOver) {
  const std::vector<UnreadableCase> cases = {
      {"not JSON", "{\"money\":12,"},
      {"not an object", "[1,2,3]"},
      // The fields before the bad one would read, so a partial read would keep money 900.
      {"a late field of the wrong type", Document([](Json& doc) {
         doc["money"] = 900;
         // This is the last key of the document, so the fields before it are fine and the failure
         // comes at the very end.
         doc["skipRateCount"] = "twice";
       })},
      {"a nested number out of range", Document([](Json& doc) {
         doc["money"] = 900;
         // Well past the int limit of about 2.1 billion, and nested deep enough to show that
         // errors inside lists count too.
         doc["buildings"][0]["rooms"][3]["level"] = 1e12;
       })},
      {"a map key that is no number", Document([](Json& doc) {
         doc["money"] = 900;
         // A pair whose first part is a string makes this an object with the key "rank", not an
         // array.
         doc["gemSources"] = Json{{"rank", 5}};
       })},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    LaunchOn(c.text);

    EXPECT_EQ(Engine::PlayerPrefs::GetString(kAsideKey), c.text);
    // The value 900 here would mean that part of the bad text had been taken over.
    EXPECT_EQ(Manager::data.money, 0);
    ASSERT_EQ(Manager::data.buildings.size(), 2u);
    EXPECT_TRUE(Manager::data.buildings[0].isBuilt);
    EXPECT_EQ(Manager::data.version, buildVersion_);
    // The error pipeline shows its popup for exception lines.
    EXPECT_FALSE(log_.OfType(Engine::LogType::Exception).empty());

    // A new value is saved to show that play goes on: the main key takes the 5, and the copy still
    // holds the old text.
    Manager::data.money = 5;
    Manager::Save(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(kAsideKey), c.text);
    EXPECT_EQ(Json::parse(Stored())["money"], 5);
  }
}

struct BadDocumentCase {
  const char* name;
  std::string text;
  /// The stored key still holds the text (values were brought into range, the progress goes on).
  bool progressKept;
  // In these cases a dropped document logs an exception line and a corrected one logs a warning.
  Engine::LogType lineType;
  // A part of the expected message, looked up inside the logged lines.
  const char* line;
  std::function<void(const VornProgress&)> check;
};

// Each bad document: the game starts, the text as saved is kept aside byte for byte, the line is
// logged, and the values the game goes on with are in range.
TEST_F(CheckDataTest, BadSavedDocumentsAreKeptAsideByteForByteAndTheGameStartsWithUsableValues) {
  // Shared by the documents that are dropped. They carry money 500, so 0 shows that nothing of
  // them was used.
  const auto fresh = [](const VornProgress& data) {
    EXPECT_EQ(data.money, 0);
    ASSERT_EQ(data.buildings.size(), 2u);
    EXPECT_TRUE(data.buildings[0].isBuilt);
  };
  const std::vector<BadDocumentCase> cases = {
      {"no version", Document([](Json& doc) {
         doc.erase("version");
         doc["money"] = 500;
       }),
       false, Engine::LogType::Exception, "names no version", fresh},
      {"version null", Document([](Json& doc) {
         // A version that is null counts as no version.
         doc["version"] = nullptr;
         doc["money"] = 500;
       }),
       false, Engine::LogType::Exception, "names no version", fresh},
      {"a room row of the wrong type", Document([](Json& doc) {
         doc["money"] = 500;
         doc["buildings"][0]["rooms"][2] = 5;
       }),
       false, Engine::LogType::Exception, "could not be read", fresh},
      {"a building row of the wrong type", Document([](Json& doc) {
         doc["money"] = 500;
         doc["buildings"][1] = "house";
       }),
       false, Engine::LogType::Exception, "could not be read", fresh},
      {"longer than any saved game", Document([](Json& doc) {
         doc["money"] = 500;
         // Three mebibytes in one name push an otherwise valid document over the length limit.
         doc["buildings"][0]["name"] = std::string(3 * 1024 * 1024, 'x');
       }),
       false, Engine::LogType::Exception, "is longer than any saved game", fresh},
      {"a room level at the int limit", Document([](Json& doc) {
         doc["buildings"][0]["rooms"][1]["level"] = 2147483647;
         // A second value out of range in the same room. The expected line names just the level,
         // and the check covers both: 2147483647 becomes 100000 and 9 becomes 5.
         doc["buildings"][0]["rooms"][1]["staffLevel"] = 9;
       }),
       true, Engine::LogType::Warning, "buildings[0].rooms[1].level was 2147483647 and is now 100000",
       [](const VornProgress& data) {
         EXPECT_EQ(data.buildings[0].rooms[1].level, 100000);
         EXPECT_EQ(data.buildings[0].rooms[1].staffLevel, 5);
       }},
      {"negative money and gems", Document([](Json& doc) {
         doc["money"] = -1e9;
         // The expected line is about money alone; the gems are covered by the check, which wants
         // 0 for both.
         doc["gem"] = -3;
       }),
       true, Engine::LogType::Warning, "money was -1000000000 and is now 0",
       [](const VornProgress& data) {
         EXPECT_EQ(data.money, 0);
         EXPECT_EQ(data.gem, 0);
       }},
      {"a room rented by a tenant no table has", Document([](Json& doc) {
         doc["money"] = 80;
         // A reference into the document, so the assignments below change the text that gets
         // stored.
         Json& room = doc["buildings"][0]["rooms"][0];
         room["isUnlocked"] = room["hasUnlocked"] = room["isFilled"] = true;
         room["tenantId"] = "ghost";
         room["tenantRestDuration"] = 40;
         room["elapsedTime"] = 1.5;
       }),
       true, Engine::LogType::Warning, "buildings[0].rooms[0] was rented by tenant \"ghost\", which no table has",
       [](const VornProgress& data) {
         const RoomProgress& room = data.buildings[0].rooms[0];
         EXPECT_EQ(data.money, 80);
         // The room stays unlocked and loses just its tenancy: the filled flag, the tenant, the
         // rest time and the elapsed time.
         EXPECT_TRUE(room.isUnlocked);
         EXPECT_FALSE(room.isFilled);
         EXPECT_FALSE(room.tenantId.has_value());
         EXPECT_EQ(room.tenantRestDuration, 0);
         EXPECT_EQ(room.elapsedTime, 0.0f);
       }},
      {"buildings past the building table", Document([](Json& doc) {
         doc["money"] = 80;
         // Three copies on top of two buildings make five, so the line reports 3 dropped.
         for (int i = 0; i < 3; ++i) doc["buildings"].push_back(doc["buildings"][1]);
         // Entry 1 names a building that stays and entry 4 one that is dropped, so [1, 4] becomes
         // [1].
         doc["buildProgressId"] = Json::array({1, 4});
       }),
       true, Engine::LogType::Warning, "3 saved buildings past the 2 of the building table were dropped",
       [](const VornProgress& data) {
         EXPECT_EQ(data.money, 80);
         EXPECT_EQ(data.buildings.size(), 2u);
         EXPECT_EQ(data.buildProgressId, std::vector<int>{1});
       }},
      {"counters at the int limit", Document([](Json& doc) {
         doc["analytics"]["count"]["session"] = 2147483647;
         // Counters have limits of their own: the rank level stops at 10000 and the session count
         // at 1000000000.
         doc["rank"]["level"] = 2147483647;
         // The entry leaves out some tenant fields and still reads. Level 99 falls to 5 and count
         // -3 rises to 0.
         doc["tenants"] = Json::array({Json{{"id", "1"}, {"level", 99}, {"count", -3}}});
       }),
       true, Engine::LogType::Warning, "analytics.count.session was 2147483647 and is now 1000000000",
       [](const VornProgress& data) {
         EXPECT_EQ(data.analytics.count.session, 1000000000);
         ASSERT_NE(data.rank, nullptr);
         EXPECT_EQ(data.rank->level, 10000);
         ASSERT_EQ(data.tenants.size(), 1u);
         EXPECT_EQ(data.tenants[0].level, 5) << "the Bronze rarity's highest level";
         EXPECT_EQ(data.tenants[0].count, 0);
       }},
  };
  for (const BadDocumentCase& c : cases) {
    SCOPED_TRACE(c.name);
    LaunchOn(c.text);

    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts on a failure and one
    // of them is three mebibytes long.
    EXPECT_TRUE(Engine::PlayerPrefs::GetString(kAsideKey) == c.text) << "the text kept aside differs";
    EXPECT_TRUE(log_.Contains(c.line)) << c.line;
    bool typed = false;
    // Looks through the lines of the expected kind alone; the check above would also accept the
    // words under another kind.
    for (const Testing::LogEntry& entry : log_.OfType(c.lineType)) typed |= entry.message.find(c.line) != std::string::npos;
    EXPECT_TRUE(typed) << "the line is not of the expected kind";
    // A dropped document leaves the main key empty until the next save, while a corrected one
    // stays under it.
    EXPECT_EQ(Engine::PlayerPrefs::HasKey(kKey), c.progressKept);
    EXPECT_EQ(Manager::data.version, buildVersion_);
    c.check(Manager::data);

    // The next save writes the usable progress; the copy stays.
    Manager::Save(false);
    EXPECT_TRUE(Engine::PlayerPrefs::GetString(kAsideKey) == c.text);
  }
}

// With a mission manager: every rank plans one mission, so a reset from a seed index past it shows
// as `currentSeed` set to that index, and a reset from the start activates the one seed.
class CheckDataMissionTest : public CheckDataTest {
 protected:
  // Does not call the base version: the mission tables must be there when the scene loads, and the
  // mission manager must have its database before the first CheckData, which is what resets
  // missions.
  void SetUp() override {
    std::map<std::string, std::string> tables = UserDataTesting::Tables();
    UserDataTesting::AddEmptyMissionTables(tables);
    LoadScene(tables);
    Engine::GameObject::Create("Missions")
        .AddComponent<Halvex::Vadozu::Pyrel::Mission::MissionManager>()
        .LoadDatabase();
    Manager::CheckData();
    buildVersion_ = Manager::data.version.value_or("");
    Manager::data = VornProgress{};
  }
};

struct MissionResetCase {
  const char* name;
  std::function<void(Json&)> edit;
  // 7 means the missions were left alone, 2 a reset from the claimed count and 1 a reset from the
  // start.
  int expectedSeed;
};

TEST_F(CheckDataMissionTest, MissionsAreResetWhenThePlanNoLongerFits) {
  // The common base: two rooms unlocked, which asks for rank 0, two claims, a plan of one seed
  // like the rank's own, and a current seed of 7. No reset here gives 7, so it marks a plan that
  // was not touched.
  const auto unlockedRooms = [](Json& doc) {
    doc["buildings"][0]["rooms"] = Rooms(5, [](Json& room, int slot) { room["hasUnlocked"] = slot < 2; });
    doc["rank"]["completedCount"] = 2;
    doc["mission"]["missionDataSeeds"] = Json::array({Json{{"category", 0}, {"value", 1000000}}});
    doc["mission"]["currentSeed"] = 7;
  };
  const std::vector<MissionResetCase> cases = {
      {"a fitting plan of this build is kept", unlockedRooms, 7},
      {"an older build resets with the claimed count",
       [&](Json& doc) {
         unlockedRooms(doc);
         // Any version other than the build's own makes the plan outdated, so it is rebuilt and
         // resumes at the 2 claims.
         doc["version"] = "0.0.0.0.1";
       },
       2},
      {"no plan resets",
       [&](Json& doc) {
         unlockedRooms(doc);
         doc["mission"]["missionDataSeeds"] = nullptr;
       },
       2},
      {"a plan of another length resets",
       [&](Json& doc) {
         unlockedRooms(doc);
         doc["mission"]["missionDataSeeds"] =
             Json::array({Json{{"category", 0}, {"value", 1000000}}, Json{{"category", 3}, {"value", 1}}});
       },
       2},
      {"a raised rank resets",
       [&](Json& doc) {
         unlockedRooms(doc);
         // Five unlocked rooms raise the rank from 0 to 1, and the plan saved for rank 0 no longer
         // applies.
         doc["buildings"][0]["rooms"] = Rooms(5, [](Json& room, int) { room["hasUnlocked"] = true; });
       },
       2},
      {"a created rank starts its plan from the beginning",
       [&](Json& doc) {
         unlockedRooms(doc);
         // The 2 claims vanish with the rank. The new one counts from 0, so its single seed is
         // activated and the index ends at 1.
         doc["rank"] = nullptr;
       },
       1},
      {"no room ever unlocked keeps the missions",
       [&](Json& doc) {
         unlockedRooms(doc);
         // With no room ever unlocked, even the old version below causes no reset.
         doc["buildings"][0]["rooms"] = Rooms(5);
         doc["version"] = "0.0.0.0.1";
       },
       7},
  };
  for (const MissionResetCase& c : cases) {
    SCOPED_TRACE(c.name);
    Manager::data = VornProgress{};
    Store(Document(c.edit));
    Manager::CheckData();
    EXPECT_EQ(Manager::data.mission.currentSeed, c.expectedSeed);
    // Whether kept or reset, the missions end up with a plan, also where the document had null.
    EXPECT_TRUE(Manager::data.mission.missionDataSeeds.has_value());
  }
}

}  // namespace
