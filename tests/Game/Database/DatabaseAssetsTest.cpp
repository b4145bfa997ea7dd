/*
 * Checks how LoadDatabase turns the numbered JSON files of the asset folders into the records that
 * DatabaseMain hands out. Each test writes small files with WriteResource, calls LoadDatabase on
 * the shared database_ and then reads the curves, properties, detail positions, wallpapers and
 * tutorials back. Files have to be written before the load, since a change on disk shows up only
 * after another one. Covered are the order of the assets, the defaults for absent fields, files
 * with equal text, absent files and a repeated load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Render/SpriteRegistry.h"
#include "Game/Database/DatabaseMain.h"
#include "tests/Game/Database/DatabaseTestTables.h"

namespace {

using namespace DatabaseTesting;
using Halvex::Vadozu::Pyrel::Database::DatabaseMain;
using Halvex::Vadozu::Pyrel::Database::PropertyRarity;
using Halvex::Vadozu::Pyrel::Tutorial::TutorialPhase;

class DatabaseAssetsTest : public DatabaseFixture {
 protected:
  // Member initializers run before this body, so database_ below is already set when ShipWith is
  // called. Nothing is loaded at that point; each test calls LoadDatabase itself once its files
  // are written.
  DatabaseAssetsTest() { ShipWith({}); }

  // A reference to the object AddDatabase returns, so this class neither copies nor deletes it.
  DatabaseMain& database_ = AddDatabase();
};

TEST_F(DatabaseAssetsTest, EveryFolderIsOrderedByTheNumberInItsNames) {
  // Written in an order that is neither text order nor number order.
  for (const char* n : {"2", "10", "1"}) {
    // A std::string, because the pieces of JSON below are joined with +, which two plain literals
    // do not support.
    const std::string name = n;
    // Each file carries its own number as its content, so the checks can tell from a loaded record
    // which file it came from.
    WriteResource("Data/Building Curve/" + name + ".json",
                  R"({"upgradeStaffPriceCurve":{"keys":[{"time":0,"value":)" + name + "}]}}");
    WriteResource("Data/Property/" + name + ".json",
                  R"({"singleRoom":{"position":{"x":)" + name + "}}}");
    WriteResource("Data/Detail Position/" + name + ".json",
                  R"({"textPosition":[{"x":)" + name + R"(},{},{},{}]})");
    WriteResource("Wallpaper/" + name + ".json", R"({"textureName":"wall_)" + name + R"("})");
    // The number stands before the first dot and a title follows it, so ordering has to read the
    // leading number and cannot take the whole name as one.
    WriteResource("Data/Tutorial Event/" + name + ".Lesson " + name + ".json",
                  R"({"contents":[{"phase":6,"value":")" + name + R"("}]})");
  }
  database_.LoadDatabase();

  // Number order. Text order would give 1, 10, 2, and the order of writing was 2, 10, 1.
  const std::vector<float> expected = {1, 2, 10};
  ASSERT_EQ(database_.buildingCurves().size(), 3u);
  ASSERT_EQ(database_.properties().size(), 3u);
  ASSERT_EQ(database_.tutorials().size(), 3u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    // A curve with a single key gives that key's value, here the file's number.
    EXPECT_FLOAT_EQ(database_.buildingCurves()[i].upgradeStaffPriceCurve.Evaluate(0), expected[i]);
    EXPECT_FLOAT_EQ(database_.properties()[i].singleRoom.position.x, expected[i]);
    EXPECT_EQ(database_.tutorials()[i].contents.at(0).value, std::to_string(static_cast<int>(expected[i])));
  }

  std::vector<std::string> detailKeys;
  // The keys are strings, yet iteration must give "1", "2", "10". A container sorted by text would
  // put "10" second.
  for (const auto& [key, position] : database_.detailPositions()) {
    detailKeys.push_back(key);
    EXPECT_FLOAT_EQ(position.textPosition[0].x, std::stof(key));
  }
  EXPECT_EQ(detailKeys, (std::vector<std::string>{"1", "2", "10"}));

  std::vector<int> wallpaperKeys;
  for (const auto& [key, sprite] : database_.wallpaperTextures()) {
    wallpaperKeys.push_back(key);
    EXPECT_EQ(sprite->textureName, "wall_" + std::to_string(key));
  }
  EXPECT_EQ(wallpaperKeys, (std::vector<int>{1, 2, 10}));
}

TEST_F(DatabaseAssetsTest, AssetContentIsReadIntoItsRecords) {
  // Leaves out upgradeStaffPriceCurve on purpose; the check on keyCount further down shows what an
  // absent curve becomes.
  WriteResource("Data/Building Curve/0.json", R"({
    "incomeCurve":[{"keys":[{"time":0,"value":1,"inTangent":0,"outTangent":2},{"time":1,"value":3,"inTangent":2,"outTangent":2}],
                    "beforeEnd":0,"afterEnd":1}],
    "upgradePriceCurve":[{"keys":[{"time":0,"value":5}]},{"keys":[{"time":0,"value":7}]}]})");
  WriteResource("Data/Property/1.json", R"({"rarityType":2,"singleRoom":{"position":{"x":1.5,"y":-2,"z":0.25},"flip":true},
                                            "doubleRoom":{"position":{"x":3,"y":4,"z":5}}})");
  WriteResource("Data/Detail Position/4.json", R"({"arrowTransform":[{"x":1},{"y":2},{"z":3},{"x":4,"y":5,"z":6}],
                                                   "textPosition":[{"x":0.5,"y":0.25},{},{},{"x":9,"y":8}]})");
  WriteResource("Wallpaper/7.json", R"({"textureName":"wallpaper_blue","size":{"x":256,"y":128},"pixelsPerUnit":64,
                                        "pivot":{"x":0,"y":1}})");
  WriteResource("Data/Tutorial Event/0.First Unlock.json",
                R"({"contents":[{"phase":0,"value":"Halo!"},{"phase":3,"value":"2"},{"phase":10,"value":"-200"}]})");
  database_.LoadDatabase();

  // Two keys with slope 2 make a straight line, continued past the last key as asked.
  ASSERT_EQ(database_.buildingCurves().size(), 1u);
  const auto& curves = database_.buildingCurves()[0];
  ASSERT_EQ(curves.incomeCurve.size(), 1u);
  EXPECT_FLOAT_EQ(curves.incomeCurve[0].Evaluate(0.5f), 2.0f);
  // The last key has value 3 and slope 2, so one unit further on the line reaches 3 + 2 × 1 = 5.
  EXPECT_FLOAT_EQ(curves.incomeCurve[0].Evaluate(2.0f), 5.0f);
  // beforeEnd is 0, which holds the first key's value of 1. Carried on as a line it would be 1 - 2
  // = -1.
  EXPECT_FLOAT_EQ(curves.incomeCurve[0].Evaluate(-1.0f), 1.0f);
  ASSERT_EQ(curves.upgradePriceCurve.size(), 2u);
  EXPECT_FLOAT_EQ(curves.upgradePriceCurve[1].Evaluate(0), 7.0f);
  // A curve absent from the file loads as a curve without keys and is no error.
  EXPECT_EQ(curves.upgradeStaffPriceCurve.keyCount(), 0);

  ASSERT_EQ(database_.properties().size(), 1u);
  const auto& property = database_.properties()[0];
  EXPECT_EQ(property.rarityType, PropertyRarity::Rare);
  EXPECT_EQ(property.singleRoom.position, (Engine::Vector3{1.5f, -2.0f, 0.25f}));
  EXPECT_TRUE(property.singleRoom.flip);
  EXPECT_EQ(property.doubleRoom.position, (Engine::Vector3{3, 4, 5}));
  // The double room's JSON has no flip, which reads as false.
  EXPECT_FALSE(property.doubleRoom.flip);

  // The key is the file name without its extension, kept as text. The null check comes first
  // because detail is dereferenced below.
  const auto* detail = database_.detailPositions().Find("4");
  ASSERT_NE(detail, nullptr);
  // Coordinates that the JSON leaves out read as 0, so {"z":3} becomes (0, 0, 3).
  EXPECT_EQ(detail->arrowTransform[2], (Engine::Vector3{0, 0, 3}));
  EXPECT_EQ(detail->arrowTransform[3], (Engine::Vector3{4, 5, 6}));
  EXPECT_EQ(detail->textPosition[0], (Engine::Vector2{0.5f, 0.25f}));
  EXPECT_EQ(detail->textPosition[3], (Engine::Vector2{9, 8}));

  // The sprite is registered by its resource path and shared, not copied.
  ASSERT_EQ(database_.wallpaperTextures().count(7), 1u);
  const auto& sprite = database_.wallpaperTextures().at(7);
  EXPECT_EQ(sprite->name, "Wallpaper/7");
  EXPECT_EQ(sprite->textureName, "wallpaper_blue");
  EXPECT_EQ(sprite->size, (Engine::Vector2{256, 128}));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 64.0f);
  EXPECT_EQ(sprite->pivot, (Engine::Vector2{0, 1}));
  EXPECT_EQ(Engine::SpriteRegistry::Instance().Find("Wallpaper/7"), sprite);

  ASSERT_EQ(database_.tutorials().size(), 1u);
  const auto& steps = database_.tutorials()[0].contents;
  ASSERT_EQ(steps.size(), 3u);
  // The phase numbers in the file map to enum members: 0, 3 and 10 give the three phases checked
  // here. Values stay text even when they look like numbers, as "2" and "-200" do.
  EXPECT_EQ(steps[0].phase, TutorialPhase::Dialogue);
  EXPECT_EQ(steps[0].value, "Halo!");
  EXPECT_EQ(steps[1].phase, TutorialPhase::TapSpotlight);
  EXPECT_EQ(steps[1].value, "2");
  EXPECT_EQ(steps[2].phase, TutorialPhase::SetDialogueHeight);
  EXPECT_EQ(steps[2].value, "-200");
}

TEST_F(DatabaseAssetsTest, FilesThatReadAlikeEachGiveTheirOwnAssetAndALaterDuplicateKeyWins) {
  // The shipped room slots share one curve file's text; the third slot differs.
  const std::string shared = R"({"upgradeStaffPriceCurve":{"keys":[{"time":0,"value":4}]},
                                 "upgradeStaffPriceCurve":{"keys":[{"time":0,"value":6}]}})";
  // Slots 0, 1 and 3 hold the same text with a different slot 2 between them, so a result reused
  // for equal text must still land in the right slot and must not spill into slot 2.
  WriteResource("Data/Building Curve/0.json", shared);
  WriteResource("Data/Building Curve/1.json", shared);
  WriteResource("Data/Building Curve/2.json", R"({"upgradeStaffPriceCurve":{"keys":[{"time":0,"value":9}]}})");
  WriteResource("Data/Building Curve/3.json", shared);
  WriteResource("Wallpaper/1.json", R"({"textureName":"same"})");
  WriteResource("Wallpaper/2.json", R"({"textureName":"same"})");
  database_.LoadDatabase();

  // The shared text names its curve twice, with 4 and then 6; the later one counts, hence 6 in
  // three slots.
  const std::vector<float> expected = {6, 6, 9, 6};
  ASSERT_EQ(database_.buildingCurves().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(database_.buildingCurves()[i].upgradeStaffPriceCurve.Evaluate(0), expected[i]) << "slot " << i;
  }
  // Each wallpaper stays its own sprite, named after its own file.
  ASSERT_EQ(database_.wallpaperTextures().size(), 2u);
  EXPECT_EQ(database_.wallpaperTextures().at(1)->name, "Wallpaper/1");
  EXPECT_EQ(database_.wallpaperTextures().at(2)->name, "Wallpaper/2");
  EXPECT_EQ(database_.wallpaperTextures().at(2)->textureName, "same");
}

TEST_F(DatabaseAssetsTest, EmptyOrMissingFoldersLoadAsNoAssets) {
  // No asset file is written beforehand. The load has to return normally, as an exception would
  // fail the test.
  database_.LoadDatabase();
  EXPECT_TRUE(database_.buildingCurves().empty());
  EXPECT_TRUE(database_.properties().empty());
  EXPECT_TRUE(database_.detailPositions().empty());
  EXPECT_TRUE(database_.wallpaperTextures().empty());
  EXPECT_TRUE(database_.tutorials().empty());
}

TEST_F(DatabaseAssetsTest, AReloadReplacesTheAssetsOfTheEarlierLoad) {
  // An empty object is enough for a property to be loaded and counted.
  WriteResource("Data/Property/1.json", "{}");
  WriteResource("Data/Property/2.json", "{}");
  database_.LoadDatabase();
  std::filesystem::remove(shipped_.File("Data/Property/2.json"));
  database_.LoadDatabase();
  // Adding to the earlier list would give 2 + 1 = 3 properties, and keeping the old one would give
  // 2. One shows that the second load started afresh.
  EXPECT_EQ(database_.properties().size(), 1u);
}

}  // namespace
