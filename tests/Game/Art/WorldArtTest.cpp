// The complex's art: every texture the world objects of a new game, a rented room and a
// building under construction ask for is painted; pictures that must be told apart differ;
// the wallpaper is what room 0's wall shows, and follows the player's choice.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/ArtLibrary.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Framework/Package/Asset/AssetManager.h"
#include "Game/Art/GameArt.h"
#include "Game/Art/WorldSprites.h"
#include "Game/Background/BackgroundBaseRealtime.h"
#include "Game/Character/CharacterBase.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornBuildingConstruct.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornModifier.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Shell::PQ;
using P::UserData::UserDataManager;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr const char* kMissing = "No art for the texture '";

bool Under(const Engine::GameObject& object, const Engine::GameObject* ancestor) {
  for (const Engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (&t->gameObject() == ancestor) return true;
  }
  return false;
}

// The texture a renderer's material shows, as the drawer picks it.
std::string MaterialTexture(const Engine::Renderer& renderer) {
  const auto& material = renderer.sharedMaterial();
  if (!material) return {};
  if (!material->mainTexture().empty()) return material->mainTexture();
  for (const auto& [slot, texture] : material->textures()) {
    if (!texture.empty()) return texture;
  }
  return {};
}

class WorldArtTest : public Testing::EngineFixture {
 protected:
  WorldArtTest() : player_(runtime(), backend_, clock_) { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  // A new player's game scene at `rank` (rank 1 may build building 1), every lesson learned.
  void Start(int rank = 0) {
    Engine::Screen::SetSize(kWidth, kHeight);
    P::Scenes::GameScenes::RegisterAll();
    Engine::SceneManager::LoadScene(P::Scenes::GameScene::BUILD_INDEX);
    for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
      UserDataManager::data.tutorial[marker] = true;
    }
    UserDataManager::data.rank->level = rank;
    ASSERT_TRUE(player_.WaitUntil([] { return P::Scenes::GameScenes::IsInteractive(); }, 10.0));
    player_.Wait(1.0);
  }

  static P::Room::RoomMain* Room0() { return PQ::Vorn::Main()->GetRoom(0, 0); }

  void BuyAndRentRoom0() {
    UserDataManager::data.money = 1000;
    player_.Frames();
    P::Room::RoomUI* ui = Room0()->managerUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(player_.Press(ui->unlockButton->gameObject()));
    ASSERT_TRUE(Room0()->progressData()->isUnlocked);
    const auto id = PQ::Database()->queries().GetRandomTenant(std::nullopt, -1);
    ASSERT_TRUE(id.has_value());
    Room0()->FillRoom(*PQ::Database()->tenants().Find(*id));
    player_.Wait(1.0);
  }

  // Every drawn renderer of the complex and the sky (not the figures, painted elsewhere) that
  // shows no sprite, or names a texture nobody paints; and every such name the drawer reported.
  std::vector<std::string> MissingWorldArt(const Engine::CapturedImage& image) const {
    std::vector<std::string> missing;
    if (image.empty()) missing.push_back("the capture is empty");
    const Engine::GameObject* complex = &PQ::Vorn::Main()->gameObject();
    const Engine::GameObject* sky = PQ::Background() != nullptr ? &PQ::Background()->gameObject() : nullptr;
    const auto& library = Engine::ArtLibrary::Instance();
    for (const Engine::Renderer* renderer : Engine::Renderer::All()) {
      if (renderer->IsDestroying() || !renderer->isVisible()) continue;
      const Engine::GameObject& object = renderer->gameObject();
      const bool prop = object.GetComponent<Halvex::Framework::Asset::AssetChanger>() != nullptr &&
                        object.GetComponentInParent<P::Character::CharacterBase>() == nullptr;
      const bool world = (Under(object, complex) || Under(object, sky)) &&
                         object.GetComponentInParent<P::Character::CharacterBase>() == nullptr;
      if (!world && !prop) continue;
      if (const auto* sprite = dynamic_cast<const Engine::SpriteRenderer*>(renderer)) {
        if (!sprite->sprite()) {
          missing.push_back(object.Name() + " shows no sprite");
        } else if (!library.Contains(sprite->sprite()->textureName)) {
          missing.push_back(object.Name() + " shows '" + sprite->sprite()->textureName + "'");
        }
      } else if (dynamic_cast<const Engine::MeshRenderer*>(renderer) != nullptr) {
        const std::string texture = MaterialTexture(*renderer);
        if (!texture.empty() && !library.Contains(texture)) missing.push_back(object.Name() + " shows '" + texture + "'");
      }
    }
    static constexpr std::array kWorldPrefixes = {"roof_", "wallpaper_", "bg_", "room_", "site_", "diorama_", "property_"};
    for (const auto& entry : log_.entries()) {
      const std::size_t at = entry.message.find(kMissing);
      if (at == std::string::npos) continue;
      const std::string name = entry.message.substr(at + std::string(kMissing).size());
      for (const char* prefix : kWorldPrefixes) {
        if (name.rfind(prefix, 0) == 0) missing.push_back("the drawer had no art for " + name);
      }
    }
    return missing;
  }

  Engine::ScriptedPlayer player_;
  Engine::OffscreenCapture capture_;
};

::testing::AssertionResult NoneMissing(const std::vector<std::string>& missing) {
  if (missing.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  for (const std::string& item : missing) failure << item << "\n";
  return failure;
}

TEST_F(WorldArtTest, ANewGameARentedRoomAndASiteUnderConstructionMissNoWorldArt) {
  Start(1);
  EXPECT_TRUE(NoneMissing(MissingWorldArt(capture_.Capture(kWidth, kHeight)))) << "scene 1 of a new game";
  // The diorama figures got their sprites from the provider.
  const auto* frame = PQ::Vorn::Main()->buildings.at(0).diorama.Get();
  ASSERT_NE(frame, nullptr);
  for (const auto* figure : frame->GetComponentsInChildren<Engine::SpriteRenderer>()) EXPECT_TRUE(figure->sprite());

  BuyAndRentRoom0();
  EXPECT_TRUE(NoneMissing(MissingWorldArt(capture_.Capture(kWidth, kHeight)))) << "room 0 rented";

  // Page to the site of building 1 and buy it with a tap on its sign.
  const Engine::Vector2 centre = {kWidth * 0.5f, kHeight * 0.7f};
  player_.Swipe(centre, {centre.x - kWidth * 0.5f, centre.y}, 30);
  player_.Wait(1.5);
  auto* site = PQ::Vorn::Modifier()->constructElements.at(1).control.Get();
  ASSERT_NE(site, nullptr);
  UserDataManager::data.money = 1e12;
  const Engine::Vector3 sign = site->transform().position();
  ASSERT_TRUE(player_.TapWorld({sign.x, sign.y + 0.8f, sign.z}));
  player_.Wait(1.0);
  const auto& building = UserDataManager::data.buildProgressId;
  ASSERT_TRUE(std::find(building.begin(), building.end(), 1) != building.end());
  ASSERT_TRUE(site->contentConstruct && site->contentConstruct->activeInHierarchy());
  EXPECT_TRUE(NoneMissing(MissingWorldArt(capture_.Capture(kWidth, kHeight)))) << "building 1 under construction";
}

// Pictures that stand for different ids must look different, and none may be blank.
TEST(WorldArtPaintTest, RoofsWallpapersPropsAndDioramasDifferByIdAndAreNotBlank) {
  using WS = P::Art::WorldSprites;
  P::Art::GameArt::RegisterAll();
  struct Family {
    const char* prefix;
    std::vector<std::string> suffixes;
  };
  const auto numbered = [](int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
  };
  std::vector<std::string> dioramas;
  for (int b = 1; b <= 12; ++b) {
    for (int i = 0; i < 3; ++i) dioramas.push_back(std::to_string(b) + "." + std::to_string(i));
  }
  const std::vector<Family> families = {{"roof_", numbered(1, 12)},
                                        {"wallpaper_", numbered(1, 66)},
                                        {"property_", numbered(1, 24)},
                                        {"bg_cloud_", numbered(1, 3)},
                                        {"", {WS::BED, WS::COIN, WS::BANNER, WS::STAY_FRAME, WS::NUMBER_FRAME, WS::BLOCKADE,
                                              WS::SITE, WS::SALE_SIGN, WS::SCAFFOLD, WS::BOOSTER_GEM, WS::BOOSTER_ADS,
                                              WS::FINISH, "bg_skyline", "bg_light_strip", "bg_light"}}};
  for (const Family& family : families) {
    std::set<std::vector<std::uint8_t>> seen;
    for (const std::string& suffix : family.suffixes) {
      const std::string name = family.prefix + suffix;
      const auto art = Engine::ArtLibrary::Instance().Paint(name);
      ASSERT_TRUE(art.has_value()) << name;
      EXPECT_LE(art->width, 512) << name;
      EXPECT_LE(art->height, 512) << name;
      std::set<std::uint32_t> colours;
      for (int y = 0; y < art->height; ++y) {
        for (int x = 0; x < art->width; ++x) {
          const auto p = art->Pixel(x, y);
          if (p[3] > 0) {
            colours.insert(static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
                           static_cast<std::uint32_t>(p[2]) << 8 | p[3]);
          }
        }
      }
      EXPECT_GE(colours.size(), 3u) << name << " is nearly blank";
      EXPECT_TRUE(seen.insert(art->rgba).second) << name << " looks like another " << family.prefix;
    }
  }
  // A building's three diorama figures differ from each other, and each building's set from the others'.
  std::set<std::vector<std::uint8_t>> sets;
  for (int b = 1; b <= 12; ++b) {
    std::vector<std::uint8_t> joined;
    std::set<std::vector<std::uint8_t>> figures;
    for (int i = 0; i < 3; ++i) {
      const auto art = Engine::ArtLibrary::Instance().Paint("diorama_" + std::to_string(b) + "." + std::to_string(i));
      ASSERT_TRUE(art.has_value());
      figures.insert(art->rgba);
      joined.insert(joined.end(), art->rgba.begin(), art->rgba.end());
    }
    EXPECT_EQ(figures.size(), 3u) << "building " << b;
    EXPECT_TRUE(sets.insert(joined).second) << "building " << b << " repeats another's diorama";
  }
}

TEST(WorldArtPaintTest, TheProvidersAnswerEveryDioramaFigureAndProp) {
  P::Art::GameArt::RegisterAll();
  P::Art::GameArt::ProvideAssets();
  auto& assets = Halvex::Framework::Asset::AssetManager::Instance();
  const auto& library = Engine::ArtLibrary::Instance();
  for (int b = 1; b <= 12; ++b) {
    for (int i = 0; i < 3; ++i) {
      const auto sprite = assets.GetSprite("Diorama", std::to_string(b) + "." + std::to_string(i));
      ASSERT_TRUE(sprite) << b << "." << i;
      EXPECT_TRUE(library.Contains(sprite->textureName)) << sprite->textureName;
    }
  }
  for (int id = 1; id <= 24; ++id) {
    const auto sprite = assets.GetSprite("Property", std::to_string(id));
    ASSERT_TRUE(sprite) << id;
    EXPECT_TRUE(library.Contains(sprite->textureName)) << sprite->textureName;
    // A prop fits in a single room.
    EXPECT_LE(sprite->WorldSize().x, P::Vorn::VornMain::ROOM_WIDTH * 0.5f) << id;
    EXPECT_LE(sprite->WorldSize().y, P::Vorn::VornMain::ROOM_HEIGHT) << id;
  }
  EXPECT_FALSE(assets.GetSprite("Property", "25"));
}

// A texel of `art` in the wall's upper part whose 5 x 5 neighbourhood is one colour, so that
// the pixel it lands on is that colour however the texture is filtered.
std::optional<std::array<int, 2>> FlatTexel(const Engine::ArtImage& art) {
  for (int y = 14; y < art.height * 2 / 3; ++y) {
    for (int x = 4; x < art.width - 4; ++x) {
      const auto p = art.Pixel(x, y);
      bool flat = true;
      for (int dy = -2; dy <= 2 && flat; ++dy) {
        for (int dx = -2; dx <= 2 && flat; ++dx) flat = art.Pixel(x + dx, y + dy) == p;
      }
      if (flat) return std::array<int, 2>{x, y};
    }
  }
  return std::nullopt;
}

TEST_F(WorldArtTest, RoomZerosWallShowsItsWallpaperAndFollowsRefreshWallpaper) {
  Start();
  BuyAndRentRoom0();
  auto* wall = dynamic_cast<Engine::MeshRenderer*>(Room0()->roomRenderer.Get());
  ASSERT_NE(wall, nullptr);
  // Only the wall is drawn, so nothing in front of it decides the pixel.
  for (Engine::Renderer* renderer : Engine::Renderer::All()) {
    if (renderer != wall) renderer->SetEnabled(false);
  }
  for (Engine::Canvas* canvas : runtime().FindObjectsOfType<Engine::Canvas>()) canvas->gameObject().SetActive(false);

  Engine::Vector3 lastPoint{};
  const auto shown = [&](int wallpaperId) -> ::testing::AssertionResult {
    PQ::Vorn::Main()->RefreshWallpaper(0, wallpaperId);
    const std::string texture = MaterialTexture(*wall);
    if (texture != "wallpaper_" + std::to_string(wallpaperId)) return ::testing::AssertionFailure() << "shows " << texture;
    const auto art = Engine::ArtLibrary::Instance().Paint(texture);
    if (!art) return ::testing::AssertionFailure() << "no art for " << texture;
    const auto texel = FlatTexel(*art);
    if (!texel) return ::testing::AssertionFailure() << texture << " has no flat patch";
    // The single room's wall is one tile: texel to the wall's local unit square, then to the screen.
    const float u = (static_cast<float>((*texel)[0]) + 0.5f) / static_cast<float>(art->width);
    const float v = 1.0f - (static_cast<float>((*texel)[1]) + 0.5f) / static_cast<float>(art->height);
    const Engine::Vector3 world = wall->transform().TransformPoint({u - 0.5f, v - 0.5f, 0.0f});
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
    lastPoint = screen;
    const Engine::CapturedImage image = capture_.Capture(kWidth, kHeight);
    const auto got = image.PixelAtScreen(screen.x, screen.y);
    const auto want = art->Pixel((*texel)[0], (*texel)[1]);
    const Engine::Color tint = wall->sharedMaterial()->color();
    const float tints[3] = {tint.r, tint.g, tint.b};
    for (int c = 0; c < 3; ++c) {
      const float expected = static_cast<float>(want[static_cast<std::size_t>(c)]) * tints[c];
      if (std::fabs(static_cast<float>(got[static_cast<std::size_t>(c)]) - expected) > 8.0f) {
        return ::testing::AssertionFailure() << texture << ": got (" << int(got[0]) << ", " << int(got[1]) << ", "
                                             << int(got[2]) << ") at " << screen.x << ", " << screen.y << ", art has ("
                                             << int(want[0]) << ", " << int(want[1]) << ", " << int(want[2]) << ")";
      }
    }
    return ::testing::AssertionSuccess();
  };
  EXPECT_EQ(UserDataManager::data.buildings.at(0).wallpaper, 1);
  EXPECT_TRUE(shown(1));
  const Engine::Vector3 point = lastPoint;
  const auto first = capture_.Capture(kWidth, kHeight).PixelAtScreen(point.x, point.y);
  // Wallpapers of other colours and patterns are drawn as soon as the player picks them.
  for (int id : {2, 13, 40}) EXPECT_TRUE(shown(id)) << id;
  PQ::Vorn::Main()->RefreshWallpaper(0, 2);
  EXPECT_NE(capture_.Capture(kWidth, kHeight).PixelAtScreen(point.x, point.y), first);
}

}  // namespace
