// The figures' and cards' art: every tenant, staff level and facility of the tables has a
// provider sprite whose texture is painted (not the placeholder, not blank), pictures that must
// be told apart differ, the figures stand on the room's floor and on the street, and the game
// scene draws its figures, the gacha's photos and the reveal's picture with no art missing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/ArtLibrary.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Storage/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Framework/Package/Asset/AssetManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Database/DatabaseManager.h"
#include "Game/Art/FigureArt.h"
#include "Game/Art/FigureFacility.h"
#include "Game/Camera/CameraRaycaster.h"
#include "Game/Character/CharacterFiguran.h"
#include "Game/Character/CharacterOwner.h"
#include "Game/Character/CharacterStaff.h"
#include "Game/Character/CharacterTemplates.h"
#include "Game/Character/CharacterTenant.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Room/RoomUpgrader.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaPrefab.h"
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using Engine::ArtImage;
using Engine::ArtLibrary;
using Halvex::Framework::Asset::AssetManager;
using P::Art::FigureArt;
using P::Art::FigureFacility;
using P::Character::CharacterTemplates;
using P::Shell::PQ;
using P::UserData::UserDataManager;

// The ids or levels of a shipped table, read straight from its file.
std::vector<std::string> ShippedValues(const std::string& table, const char* field) {
  // The file is read without the database component, which gives the tests a second source to hold
  // the game's tables against. A missing file yields an empty list, so callers check for that.
  const std::optional<std::string> text = Engine::Resources::LoadText("Database/" + table);
  std::vector<std::string> values;
  if (!text) return values;
  for (const auto& row : nlohmann::json::parse(*text)) {
    // The column may hold text or whole numbers. Both end up as text, a level 3 as "3", because
    // sprites are looked up and textures named by text.
    values.push_back(row[field].is_string() ? row[field].get<std::string>() : std::to_string(row[field].get<int>()));
  }
  return values;
}

// The share of pixels that aren't fully transparent. The loop starts at byte 3 and steps by 4 to
// visit only the alpha values; 25 such pixels in a 10 by 10 picture give 0.25. A picture without
// pixels gives 0 rather than a division by zero.
double Coverage(const ArtImage& image) {
  std::size_t opaque = 0;
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) opaque += image.rgba[i] > 0 ? 1 : 0;
  return image.width * image.height > 0 ? static_cast<double>(opaque) / (image.width * image.height) : 0.0;
}

// The share of pixels that differ noticeably between two pictures of one size.
double Difference(const ArtImage& a, const ArtImage& b) {
  // Pictures of different sizes can't be compared pixel by pixel and count as wholly different.
  if (a.width != b.width || a.height != b.height) return 1.0;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    int delta = 0;
    // A pixel's difference is that of its most changed channel, alpha included, not the sum. With
    // changes of 5, 30, 0 and 0 the delta is 30, which is above the limit of 24, so the pixel
    // counts as differing.
    for (std::size_t c = 0; c < 4; ++c) delta = std::max(delta, std::abs(a.rgba[i + c] - b.rgba[i + c]));
    differing += delta > 24 ? 1 : 0;
  }
  return static_cast<double>(differing) / (a.width * a.height);
}

// The sprite's texture painted, checked to be real art at the sprite's pixel size.
std::optional<ArtImage> PaintedArt(const Engine::Sprite& sprite) {
  // Asks the library to paint the texture directly, with no scene or camera involved. Without a
  // painter the test is marked as failed and the caller gets an empty result; the later checks
  // also report failures but still return the picture.
  std::optional<ArtImage> art = ArtLibrary::Instance().Paint(sprite.textureName);
  if (!art) {
    ADD_FAILURE() << "no painter for " << sprite.textureName;
    return std::nullopt;
  }
  // The painted pixels must match the size the sprite declares, as the world measurements below
  // convert picture rows with the sprite's own scale.
  EXPECT_EQ(art->width, static_cast<int>(sprite.size.x)) << sprite.textureName;
  EXPECT_EQ(art->height, static_cast<int>(sprite.size.y)) << sprite.textureName;
  EXPECT_NE(art->rgba, ArtLibrary::Placeholder().rgba) << sprite.textureName;
  const double coverage = Coverage(*art);
  // The two limits catch a picture with hardly anything on it and one with no transparent
  // surroundings, such as a plain filled rectangle.
  EXPECT_GT(coverage, 0.08) << sprite.textureName << " is nearly blank";
  EXPECT_LT(coverage, 0.95) << sprite.textureName << " fills its whole picture";
  return art;
}

// World y of the lowest painted row of a sprite's art, from the figure's origin.
float FeetY(const Engine::Sprite& sprite, const ArtImage& art) {
  // Rows count from the top, so the search starts at the last row and ends at the first one with a
  // pixel more than half opaque. Fainter pixels, such as soft edges, don't count as feet.
  int lowest = -1;
  for (int y = art.height - 1; y >= 0 && lowest < 0; --y) {
    for (int x = 0; x < art.width; ++x) {
      if (art.Pixel(x, y)[3] > 128) {
        lowest = y;
        break;
      }
    }
  }
  // Adds the empty rows below the feet to the sprite's lower edge. With 100 rows, the lowest
  // painted row 89, 100 pixels per unit and an edge at -0.5, that is -0.5 + 10/100 = -0.4.
  return sprite.LocalBounds().yMin() + static_cast<float>(art.height - 1 - lowest) / sprite.pixelsPerUnit;
}

// Measures from the highest painted row down to the picture's bottom edge, so empty rows under the
// feet are part of the height. With 100 rows, the first painted one 30 and 100 pixels per unit,
// the result is 0.7. A blank picture gives 0.
float PaintedHeight(const Engine::Sprite& sprite, const ArtImage& art) {
  int highest = art.height;
  for (int y = 0; y < art.height && highest == art.height; ++y) {
    for (int x = 0; x < art.width; ++x) {
      if (art.Pixel(x, y)[3] > 128) {
        highest = y;
        break;
      }
    }
  }
  return static_cast<float>(art.height - highest) / sprite.pixelsPerUnit;
}

// Sets up the tables and the art without a scene, for the tests that look at sprites and textures
// alone.
class FigureArtTest : public Testing::EngineFixture {
 protected:
  // The tables are loaded before the art is registered and provided, since the sprites on offer
  // follow the ids and levels in those tables.
  FigureArtTest() {
    Engine::GameObject::Create("Database").AddComponent<P::Database::DatabaseMain>().LoadDatabase();
    FigureArt::Register();
    FigureArt::Provide();
  }

  // Looks a sprite up the way the game's asset types and values name it. The result is null when
  // nothing is listed under the value.
  static std::shared_ptr<const Engine::Sprite> Sprite(const std::string& type, const std::string& value) {
    return AssetManager::Instance().GetSprite(type, value);
  }
};

// Ties a table's column to the asset type its values are looked up under and to the start of the
// texture names expected for them.
struct TableCase {
  const char* table;
  const char* field;
  const char* assetType;
  const char* texturePrefix;
};

// For every shipped row the test looks up the sprite, checks its texture name, paints it and then
// compares the pictures of one asset type with each other. Pictures of different asset types are
// not compared.
TEST_F(FigureArtTest, EveryRowOfTheTablesHasAPaintedSpriteOfItsOwn) {
  // The tenant table appears twice because each tenant has a standing figure and a separate
  // portrait for its card.
  const std::vector<TableCase> cases = {
      {"Tenant", "id", CharacterTemplates::TENANT_ASSET_TYPE, FigureArt::TENANT_FIGURE_TEXTURE},
      {"Tenant", "id", FigureArt::TENANT_CARD_ASSET_TYPE, FigureArt::TENANT_PORTRAIT_TEXTURE},
      {"Staff", "level", CharacterTemplates::STAFF_ASSET_TYPE, FigureArt::STAFF_FIGURE_TEXTURE},
      {"Facility", "id", FigureArt::FACILITY_ASSET_TYPE, FigureArt::FACILITY_TEXTURE},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.assetType);
    const std::vector<std::string> values = ShippedValues(c.table, c.field);
    // Without this check an unreadable table would pass, as there would be no rows to fail.
    ASSERT_FALSE(values.empty()) << c.table;
    std::vector<ArtImage> pictures;
    for (const std::string& value : values) {
      const auto sprite = Sprite(c.assetType, value);
      ASSERT_NE(sprite, nullptr) << value;
      EXPECT_EQ(sprite->textureName, c.texturePrefix + value);
      if (auto art = PaintedArt(*sprite)) pictures.push_back(std::move(*art));
    }
    // Told apart at a glance: every two rows' pictures differ in a good share of their pixels.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      // Starting after i compares each pair once and never a picture with itself. More than one
      // pixel in a hundred must differ noticeably.
      for (std::size_t j = i + 1; j < pictures.size(); ++j) {
        EXPECT_GT(Difference(pictures[i], pictures[j]), 0.01) << values[i] << " and " << values[j] << " look alike";
      }
    }
  }
  // An id outside the table must find nothing, which shows that sprites aren't made up for
  // whatever value is asked for.
  EXPECT_EQ(Sprite(CharacterTemplates::TENANT_ASSET_TYPE, "999"), nullptr) << "only the table's ids are listed";
}

// Facilities get their picture from their name. The first part checks chosen names, among them one
// in capitals, and the crate that an unknown or empty name falls back to; the second part checks
// the shipped table.
TEST_F(FigureArtTest, TheFacilityNamesPickTheirObjects) {
  struct NameCase {
    const char* name;
    FigureFacility::Object object;
  };
  const std::vector<NameCase> cases = {
      {"Kipas Angin", FigureFacility::Object::Fan},
      {"TELEVISI", FigureFacility::Object::Television},
      {"Router Wi-Fi", FigureFacility::Object::Router},
      {"Mesin Cuci", FigureFacility::Object::WashingMachine},
      {"Pusat Kebugaran", FigureFacility::Object::Dumbbell},
      {"Sofa", FigureFacility::Object::Crate},
      {"", FigureFacility::Object::Crate},
  };
  for (const NameCase& c : cases) EXPECT_EQ(FigureFacility::ObjectFor(c.name), c.object) << c.name;
  // Every shipped facility is an object of its own, none the crate of an unknown name.
  std::set<FigureFacility::Object> objects;
  for (const auto& [id, facility] : PQ::Database()->facilities()) {
    const FigureFacility::Object object = FigureFacility::ObjectFor(facility.name);
    EXPECT_NE(object, FigureFacility::Object::Crate) << facility.name;
    // Inserting into the set reports false when the object is already there, so the second
    // facility to use an object is the one named in the failure.
    EXPECT_TRUE(objects.insert(object).second) << facility.name << " shares its object";
  }
  // Compares the loaded table with the shipped file: a row lost while loading would leave fewer
  // objects than ids.
  EXPECT_EQ(objects.size(), ShippedValues("Facility", "id").size());
}

// Turns each figure's painted feet and height into world units and checks them against the ground
// it stands on. Room figures are measured from the room's centre, street figures from their own
// origin.
TEST_F(FigureArtTest, RoomFiguresStandOnTheFloorAndStreetFiguresOnTheirOrigin) {
  // Heights are counted from the room's centre, so the floor lies half a room height below zero
  // and the ceiling equally far above.
  const float floor = -P::Vorn::VornMain::ROOM_HEIGHT / 2.0f;
  struct FootCase {
    const char* what;
    std::shared_ptr<const Engine::Sprite> sprite;
    // Where the origin stands from the room's centre, or 0 on the street.
    float origin;
    // The allowed ranges in world units. The feet are measured after the origin is added, the
    // height from the art alone.
    float minFeet, maxFeet, minHeight, maxHeight;
  };
  // Room figures may stand up to 0.08 above the floor but not below it; street figures may be off
  // by 0.03 either way. The tenant's and staff's origins must match where the room places them.
  std::vector<FootCase> cases = {
      {"tenant", Sprite(CharacterTemplates::TENANT_ASSET_TYPE, "1"), -P::Vorn::VornMain::TENANT_DROP, floor,
       floor + 0.08f, 0.5f, 0.8f},
      {"staff", Sprite(CharacterTemplates::STAFF_ASSET_TYPE, "3"), -0.65f, floor, floor + 0.08f, 0.5f, 0.8f},
      {"owner", FigureArt::StreetFigureSprite(FigureArt::OWNER_TEXTURE, CharacterTemplates::OWNER_HEIGHT), 0.0f, -0.03f,
       0.03f, 0.6f, 0.9f},
  };
  std::vector<ArtImage> looks;
  // Adds one case per passer-by look and keeps its picture, so that the looks can also be compared
  // with each other below.
  for (int n = 0; n < CharacterTemplates::FIGURAN_LOOKS; ++n) {
    const std::string texture = CharacterTemplates::FIGURAN_SPRITE + std::to_string(n);
    cases.push_back({"passer-by", FigureArt::StreetFigureSprite(texture, CharacterTemplates::FIGURAN_HEIGHT), 0.0f,
                     -0.03f, 0.03f, 0.6f, 0.9f});
    // A look that can't be painted becomes an empty picture here; the loop over the cases reports
    // it through PaintedArt.
    looks.push_back(ArtLibrary::Instance().Paint(texture).value_or(ArtImage{}));
  }
  for (std::size_t i = 0; i < looks.size(); ++i) {
    for (std::size_t j = i + 1; j < looks.size(); ++j) EXPECT_GT(Difference(looks[i], looks[j]), 0.01) << i << " " << j;
  }
  for (const FootCase& c : cases) {
    ASSERT_NE(c.sprite, nullptr) << c.what;
    const auto art = PaintedArt(*c.sprite);
    ASSERT_TRUE(art.has_value()) << c.what;
    // The art gives the feet relative to the figure's origin; adding the origin moves them into
    // the room's coordinates. Feet at 0.05 below an origin of -0.65 come to -0.70.
    const float feet = c.origin + FeetY(*c.sprite, *art);
    EXPECT_GE(feet, c.minFeet) << c.what << " sinks below its floor";
    EXPECT_LE(feet, c.maxFeet) << c.what << " floats above its floor";
    const float height = PaintedHeight(*c.sprite, *art);
    EXPECT_GE(height, c.minHeight) << c.what;
    EXPECT_LE(height, c.maxHeight) << c.what;
    // An origin of 0 marks a street figure, which has no ceiling to stay under. For the others the
    // top of the figure must not pass the ceiling, the floor's height with its sign turned.
    if (c.origin != 0.0f) {
      EXPECT_LE(feet + height, -floor) << c.what << " reaches through the ceiling";
    }
  }
}

// A tenant table in the data folder: used when it passes the game's rules, else set aside
// for the shipped one, without a word from the art (the database's own load reports it).
struct OverrideCase {
  // Becomes part of the test's name, so it may hold only letters and digits and must be unique in
  // the list.
  const char* name;
  // Edits the shipped rows into the override.
  void (*edit)(nlohmann::json& rows);
  // The number of tenants after loading, where 0 means that the override was set aside and the
  // shipped number applies.
  std::size_t expectedRows;
  // Whether a sprite for id 31, which the shipped table lacks, may be found.
  bool expectsNewTenant;
};

void PrintTo(const OverrideCase& c, std::ostream* os) { *os << c.name; }

// Built on the plain engine fixture rather than FigureArtTest, whose constructor would load the
// database before the test has written its table.
class FigureArtOverrideTest : public Testing::EngineFixture, public ::testing::WithParamInterface<OverrideCase> {};

// Writes an edited copy of the shipped table to the data folder, loads the database and then
// provides the art. Both the number of tenants and the sprite for the added id must show the same
// decision about the file.
TEST_P(FigureArtOverrideTest, TheDataFolderTableIsUsedOnlyWhenItPassesTheRules) {
  const OverrideCase& c = GetParam();
  nlohmann::json rows = nlohmann::json::parse(Engine::Resources::LoadText("Database/Tenant").value());
  // Counted before the edit, which changes the rows in place.
  const std::size_t shipped = rows.size();
  c.edit(rows);
  const std::string path = Halvex::Framework::Core::QVR::Database().GetPersistentFilePath("Tenant");
  // An output stream creates the file but not its folders, so they have to exist first.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The stream is a temporary that closes at the end of this statement, so the whole table is on
  // disk before the database reads it.
  std::ofstream(path) << rows.dump();
  // The database reports a table it sets aside; the art adds no error of its own.
  Engine::GameObject::Create("Database").AddComponent<P::Database::DatabaseMain>().LoadDatabase();
  // Drops what the database's load has logged, so that the check for errors at the end sees only
  // those logged from here on.
  log_.Clear();

  FigureArt::Register();
  FigureArt::Provide();
  EXPECT_EQ(PQ::Database()->tenants().size(), c.expectedRows == 0 ? shipped : c.expectedRows);
  const auto added = AssetManager::Instance().GetSprite(CharacterTemplates::TENANT_ASSET_TYPE, "31");
  EXPECT_EQ(added != nullptr, c.expectsNewTenant);
  // The new row has to get real painted art as well, not just an entry in the list.
  if (added) PaintedArt(*added);
  EXPECT_TRUE(log_.OfType(Engine::LogType::Error).empty());
}

// The valid table has one row more than the shipped 30. In the last case the rows are replaced by
// a JSON string, so the file is well-formed JSON but no list of tenants.
INSTANTIATE_TEST_SUITE_P(
    Tables, FigureArtOverrideTest,
    ::testing::Values(OverrideCase{"ANewTenant",
                                   [](nlohmann::json& rows) {
                                     // Copying a shipped row fills every field with acceptable
                                     // values, so the new id and name are all that set it apart.
                                     nlohmann::json row = rows.back();
                                     row["id"] = "31";
                                     row["name"] = "Baru";
                                     rows.push_back(row);
                                   },
                                   31, true},
                      OverrideCase{"ADuplicateIdBreaksTheRules",
                                   [](nlohmann::json& rows) {
                                     nlohmann::json row = rows.back();
                                     // Repeats an id that is already taken. The row with id 31
                                     // added next is valid by itself, so its missing sprite shows
                                     // that the table is refused as a whole and not row by row.
                                     row["id"] = "1";
                                     rows.push_back(row);
                                     rows.push_back(rows[1]);
                                     rows.back()["id"] = "31";
                                   },
                                   0, false},
                      OverrideCase{"NotATable", [](nlohmann::json& rows) { rows = "{"; }, 0, false}),
    [](const ::testing::TestParamInfo<OverrideCase>& info) { return std::string(info.param.name); });

// One size serves both the engine's screen and the captures, so that a point on the screen is also
// a place in the captured picture.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The game scene on a new player's save with every lesson learned, drawn without a display.
class FigureArtSceneTest : public Testing::EngineFixture {
 protected:
  // Loads the scene first, then marks the lessons in the save, and only then lets frames run until
  // the game takes input. The extra second gives the scene time to settle.
  FigureArtSceneTest() : player_(runtime(), backend_, clock_) {
    // Selects SDL's dummy video driver, which needs no window or display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::Screen::SetSize(kWidth, kHeight);
    P::Scenes::GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(P::Scenes::GameScene::BUILD_INDEX);
    // Covers the markers from 0 up to and including AfterFirstStaff. A marker added after that one
    // would not be marked here.
    for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
      UserDataManager::data.tutorial[marker] = true;
    }
    // Kept in a member because a constructor can't use GoogleTest's fatal assertions; each scene
    // test asserts it first.
    interactive_ = player_.WaitUntil([] { return P::Scenes::GameScenes::IsInteractive(); }, 10.0);
    player_.Wait(1.0);
  }

  // Fetches the first room anew on each call. It dereferences without a check, so the scene has to
  // be loaded.
  static P::Room::RoomMain& Room0() { return *PQ::Vorn::Main()->GetRoom(0, 0); }

  // Unlocks the room through its button, as a player would. A fatal assertion in here leaves only
  // this helper, and the calling test then runs on with the failure recorded.
  void BuyRoom0() {
    UserDataManager::data.money = 1000000;
    // Lets the running game take in the new money before the button is pressed.
    player_.Frames();
    ASSERT_TRUE(player_.Press(Room0().managerUI()->unlockButton->gameObject()));
    ASSERT_TRUE(Room0().progressData()->isUnlocked);
  }

  // The figure and card textures that were drawn without art.
  std::vector<std::string> MissingFigureArt() const {
    std::vector<std::string> missing;
    for (const auto& entry : log_.entries()) {
      const std::string& m = entry.message;
      // Searching backwards from position 0 matches only at the start of the line, so this keeps
      // the lines that begin with the library's message.
      if (m.rfind("No art for the texture '", 0) != 0) continue;
      for (const char* name :
           {FigureArt::TENANT_FIGURE_TEXTURE, FigureArt::STAFF_FIGURE_TEXTURE, FigureArt::TENANT_PORTRAIT_TEXTURE,
            FigureArt::FACILITY_TEXTURE, FigureArt::OWNER_TEXTURE, FigureArt::FIGURAN_TEXTURE}) {
        // The opening quote ties the name to the start of the texture's name, and no closing quote
        // is demanded. A prefix therefore covers every numbered texture: "figure_staff_" finds
        // "figure_staff_2".
        if (m.find(std::string("'") + name) != std::string::npos) missing.push_back(m);
      }
    }
    return missing;
  }

  // The capture point over the middle of a world figure's painted body.
  static Engine::Vector2 ScreenOf(const Engine::SpriteRenderer& renderer) {
    // Takes a point on the sprite's vertical middle line, 45 percent of the way up, where a
    // standing figure is likely to be painted. With a lower edge at -0.5 and a height of 1 that is
    // y = -0.05.
    const Engine::Rect bounds = renderer.sprite()->LocalBounds();
    const Engine::Vector3 local{0.0f, bounds.yMin() + bounds.height * 0.45f, 0.0f};
    const Engine::Vector3 screen =
        Engine::Camera::main()->WorldToScreenPoint(renderer.transform().TransformPoint(local));
    return {screen.x, screen.y};
  }

  // Whether hiding `renderer` for one capture changes the picture where it stands.
  bool IsDrawnThere(Engine::SpriteRenderer& renderer) {
    // Captures the scene with and without the figure and compares the one pixel. This shows that
    // the figure itself is visible there, which a pixel of some colour alone wouldn't prove. No
    // frame is stepped in between, so nothing else should have moved.
    const Engine::Vector2 at = ScreenOf(renderer);
    const Engine::CapturedImage shown = capture_.Capture(kWidth, kHeight);
    renderer.SetEnabled(false);
    const Engine::CapturedImage hidden = capture_.Capture(kWidth, kHeight);
    // Switched back on before returning, so later checks find the scene as it was.
    renderer.SetEnabled(true);
    return !shown.empty() && shown.PixelAtScreen(at.x, at.y) != hidden.PixelAtScreen(at.x, at.y);
  }

  Engine::ScriptedPlayer player_;
  Engine::OffscreenCapture capture_;
  // False when the scene didn't take input within the ten seconds given; the scene tests stop at
  // once in that case.
  bool interactive_ = false;
};

// Brings a tenant, a staff member, the owner and the passers-by into one scene. The room's figures
// are checked in the captured picture, the street's by sprite and painted texture.
TEST_F(FigureArtSceneTest, TheRentedAndStaffedRoomDrawsItsTenantStaffOwnerAndPassersBy) {
  ASSERT_TRUE(interactive_);
  BuyRoom0();
  // The tenant is drawn at random, so the expected texture further down is built from the id
  // returned here.
  const auto id = PQ::Database()->queries().GetRandomTenant(std::nullopt, -1);
  ASSERT_TRUE(id.has_value());
  // Puts the tenant in directly and skips the gacha, which has a test of its own below.
  Room0().FillRoom(*PQ::Database()->tenants().Find(*id));
  Room0().upgrader()->UpgradeStaff();
  player_.Wait(1.5);
  P::Character::CharacterTenant* tenant = Room0().tenant();
  P::Character::CharacterStaff* staff = Room0().staff();
  ASSERT_NE(tenant, nullptr);
  ASSERT_NE(staff, nullptr) << "the room took its staff";
  // The owner comes out at a street tap and the passers-by are sent across at once.
  const Engine::Vector3 street = Engine::Camera::main()->WorldToScreenPoint({1.925f, 2.0f, 0.0f});
  player_.TapScreen({street.x, street.y});
  // Sends them out now instead of waiting for the game to do it, so that each has a look to check
  // after the short wait.
  for (auto* figure : runtime().FindObjectsOfType<P::Character::CharacterFiguran>(true)) figure->Spawn();
  player_.Wait(0.5);

  Engine::SpriteRenderer* tenantSprite = tenant->spriteRenderer();
  ASSERT_NE(tenantSprite, nullptr);
  ASSERT_NE(tenantSprite->sprite(), nullptr) << "the tenant figure has a sprite";
  EXPECT_EQ(tenantSprite->sprite()->textureName, FigureArt::TENANT_FIGURE_TEXTURE + *id);
  ASSERT_NE(staff->spriteRenderer()->sprite(), nullptr);
  // One staff upgrade on a newly bought room gives level 1, hence the "1" at the end of the name.
  EXPECT_EQ(staff->spriteRenderer()->sprite()->textureName, std::string(FigureArt::STAFF_FIGURE_TEXTURE) + "1");

  EXPECT_TRUE(IsDrawnThere(*tenantSprite)) << "the tenant is drawn in its room";
  EXPECT_TRUE(IsDrawnThere(*staff->spriteRenderer())) << "the staff member is drawn in the room";
  P::Character::CharacterOwner* owner = PQ::Camera::Cast()->owner.Get();
  ASSERT_NE(owner, nullptr);
  ASSERT_TRUE(owner->spriteRenderer()->Enabled()) << "the tap called the owner out";
  // The street lies under the room page, so the street figures are checked by their art.
  PaintedArt(*owner->spriteRenderer()->sprite());
  for (auto* figure : runtime().FindObjectsOfType<P::Character::CharacterFiguran>(true)) {
    ASSERT_NE(figure->spriteRenderer()->sprite(), nullptr) << "a passer-by on its way has a look";
    // Checks only how the name begins, because any of the looks may have been chosen.
    EXPECT_EQ(figure->spriteRenderer()->sprite()->textureName.rfind(FigureArt::FIGURAN_TEXTURE, 0), 0u);
    PaintedArt(*figure->spriteRenderer()->sprite());
  }
  ASSERT_FALSE(capture_.Capture(kWidth, kHeight).empty());
  // Comparing with an empty list, rather than asking whether it is empty, prints the offending log
  // lines on failure.
  EXPECT_EQ(MissingFigureArt(), std::vector<std::string>{});
}

// Follows the player's way to a new tenant: the room's action opens the gacha, a card is pressed
// and the reveal comes up. The picture is checked at the card and again at the reveal.
TEST_F(FigureArtSceneTest, TheGachaPhotosAndTheRevealPictureArePainted) {
  ASSERT_TRUE(interactive_);
  BuyRoom0();
  Room0().OnActionClicked();
  auto* popups = PQ::UI::Popop();
  ASSERT_EQ(popups->lastPopop.value_or(""), "Gacha");
  auto* gacha = runtime().FindObjectOfType<P::UI::Popop::Gacha::UIPopopGachaMain>();
  ASSERT_NE(gacha, nullptr);
  Engine::Button* card = gacha->elements.at(0)->button.Get();
  // The card can't be pressed until it becomes interactable, so the test waits for that; the
  // further seconds let its photo settle before it is read.
  ASSERT_TRUE(player_.WaitUntil([card] { return card->interactable(); }, 10.0));
  player_.Wait(3.0);
  ASSERT_FALSE(capture_.Capture(kWidth, kHeight).empty());

  const auto& photo = gacha->elements.at(0)->photo;
  ASSERT_TRUE(photo);
  ASSERT_NE(photo->sprite(), nullptr) << "the settled card shows its tenant";
  // Which tenant the card shows is left to chance, so the id is read from the card's own asset
  // changer.
  const std::string shownId = gacha->elements.at(0)->photoChanger->AssetValue;
  EXPECT_EQ(photo->sprite()->textureName, FigureArt::TENANT_FIGURE_TEXTURE + shownId);
  PaintedArt(*photo->sprite());

  ASSERT_TRUE(player_.Press(card->gameObject()));
  // The reveal opens some time after the press. Waiting for its name keeps the test from reading a
  // popup that isn't there yet.
  ASSERT_TRUE(player_.WaitUntil([popups] { return popups->lastPopop.value_or("") == "New Collectible"; }, 5.0));
  player_.Wait(1.0);
  auto* reveal = runtime().FindObjectOfType<P::UI::Popop::Main::UIPopopMainCollectible>();
  ASSERT_NE(reveal, nullptr);
  ASSERT_FALSE(capture_.Capture(kWidth, kHeight).empty());
  Engine::Image* picture = reveal->tenantAssetChanger->GetImage();
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(picture->sprite(), nullptr) << "the reveal shows the tenant's portrait";
  // Here the id comes from the room's saved progress, which ties the portrait on the reveal to the
  // tenant the room received.
  EXPECT_EQ(picture->sprite()->textureName, FigureArt::TENANT_PORTRAIT_TEXTURE + *Room0().progressData()->tenantId);
  PaintedArt(*picture->sprite());
  EXPECT_EQ(MissingFigureArt(), std::vector<std::string>{});
}

using Reveal = P::UI::Popop::Main::UIPopopMainCollectible;

// One kind of card: the description index that selects it, the texture expected and the picture
// holder on the reveal that must show it.
struct RevealCase {
  const char* name;
  int mode;
  const char* texture;
  // A pointer to a member of the reveal, so that one test body can read a different asset changer
  // in each case.
  Engine::Ref<Halvex::Framework::Asset::AssetChanger> Reveal::*changer;
};

// Prints the case by name, since the struct holds a member pointer that says nothing in a report.
void PrintTo(const RevealCase& c, std::ostream* os) { *os << c.name; }

// Combines the loaded game scene with the reveal cases; the whole scene is set up anew for each of
// them.
class FigureArtRevealTest : public FigureArtSceneTest, public ::testing::WithParamInterface<RevealCase> {};

// The reveal's picture for each kind of card it shows, opened as a rank-up would queue it.
TEST_P(FigureArtRevealTest, TheRevealPaintsItsPicture) {
  // Fills in the popup's data by hand and opens the reveal by name, without playing up to a
  // rank-up. Every case gets the facility, tenant and staff level alike, so only the index decides
  // what is shown.
  const RevealCase& c = GetParam();
  ASSERT_TRUE(interactive_);
  auto* popups = PQ::UI::Popop();
  ASSERT_NE(popups, nullptr);
  // The ids 7 and 25 have to exist in the tables, as the results of Find are dereferenced without
  // a check.
  popups->facility = *PQ::Database()->facilities().Find("7");
  popups->tenant = *PQ::Database()->tenants().Find("25");
  popups->staffLevel = 2;
  popups->descriptionIndex = c.mode;
  popups->isCloseable = false;
  popups->ShowPopUp(true, true, true, std::string("New Collectible"));
  player_.Wait(1.0);
  auto* reveal = runtime().FindObjectOfType<Reveal>();
  ASSERT_NE(reveal, nullptr);
  ASSERT_FALSE(capture_.Capture(kWidth, kHeight).empty());
  // Applies the case's member pointer to the reveal found in the scene and asks that asset changer
  // for its image.
  Engine::Image* picture = (reveal->*c.changer)->GetImage();
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(picture->sprite(), nullptr);
  EXPECT_EQ(picture->sprite()->textureName, c.texture);
  PaintedArt(*picture->sprite());
  EXPECT_EQ(MissingFigureArt(), std::vector<std::string>{});
}

// The texture names end in the values set in the test body: facility 7, staff level 2 and tenant
// 25. A change there has to be repeated here.
INSTANTIATE_TEST_SUITE_P(
    Cards, FigureArtRevealTest,
    ::testing::Values(RevealCase{"Facility", 3, "card_facility_7", &Reveal::facilitySilhouetteAssetChanger},
                      RevealCase{"Staff", 9, "figure_staff_2", &Reveal::staffAssetChanger},
                      RevealCase{"TenantByRank", 6, "portrait_tenant_25", &Reveal::tenantSilhouetteAssetChanger}),
    [](const ::testing::TestParamInfo<RevealCase>& info) { return std::string(info.param.name); });

}  // namespace
