// The interface's art: every state the interface shows (loading screen, a new game's scene, each
// popup, the gacha and its reveal) is drawn without a display and nothing it draws lacks art;
// sliced plates keep their corners when stretched; cards and emblems differ by rarity and rank.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Backend/Headless/ScriptedPlayer.h"
#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/ArtLibrary.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Framework/Package/Asset/AssetManager.h"
#include "Framework/Package/Core/SettingsAsset.h"
#include "Game/Art/InterfaceArt.h"
#include "Game/Art/InterfaceMissionArt.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/DatabaseQueries.h"
#include "Game/Loading/LoadingScene.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Mission/MissionPopop.h"
#include "Game/Mission/MissionTemplates.h"
#include "Game/Mission/MissionTexts.h"
#include "Game/Mission/MissionUI.h"
#include "Game/Room/RoomMain.h"
#include "Game/Room/RoomUI.h"
#include "Game/Scenes/GameScene.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMarker.h"
#include "Game/UI/Popop/Gacha/UIPopopGachaMain.h"
#include "Game/UI/Popop/Main/UIPopopMainCollectible.h"
#include "Game/UI/Popop/UIPopupDatas.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/Popop/UIPopupTemplates.h"
#include "Game/UI/UIHeader.h"
#include "Game/UI/UIMain.h"
#include "Game/UI/UIMainTemplates.h"
#include "Game/UI/UIMissionProgress.h"
#include "Game/UI/UIMissionProgressCollections.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace P = Halvex::Vadozu::Pyrel;
using P::Art::InterfaceSprites;
using P::Shell::PQ;
using P::UserData::UserDataManager;

// Half of the 1080 by 1920 reference that SlicedPanelTest gives its scaler. The scale is then
// exactly 0.5, and `Corner` computes its pixels from that.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Ends at the opening quote, so the texture's name follows directly. It has to match the wording
// of the logged message: with any other wording CaptureAndCheck would find no entries and report
// nothing.
constexpr const char* kNoArt = "No art for the texture '";

// Pictures shown by asset changers of other areas (tenant photos, facility pictures, staff)
// are not the interface's to paint.
bool IsOtherAreasPicture(const Engine::Image& image) {
  // An image without a changer belongs to the interface. With one, it does so only for rank
  // emblems, mission icons and rank badges; a new asset type painted by the interface has to be
  // added here, or its images are skipped.
  const auto* changer = image.gameObject().GetComponent<Halvex::Framework::Asset::AssetChanger>();
  return changer != nullptr && changer->AssetType != P::UI::UIMainTemplates::RANK_EMBLEM_ASSET_TYPE &&
         changer->AssetType != P::Mission::MissionTexts::ICON_ASSET_TYPE &&
         changer->AssetType != P::Art::InterfaceArt::RANK_BADGE_ASSET_TYPE;
}

// Plays the real scenes with scripted input and captures frames off screen. A test opens a state,
// lets time pass with `player_`, then hands the state's name to the two checks, which use it in
// their failure messages.
class InterfaceCaptureTest : public Testing::EngineFixture {
 protected:
  InterfaceCaptureTest() : player_(runtime(), backend_, clock_) {
    // Set before the first capture so that SDL picks its dummy video driver; the last argument
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::Screen::SetSize(kWidth, kHeight);
    P::Scenes::GameScenes::RegisterAll();
  }

  // Past the lessons the header is up and popups are not held back by a lesson.
  void OpenGame(bool pastTutorial = false) {
    // Opened without the loading scene, the game scene loads the tables and a new save itself.
    Engine::SceneManager::LoadScene(P::Scenes::GameScene::BUILD_INDEX);
    if (pastTutorial) {
      // Marks each lesson up to and including AfterFirstStaff as done. The enum values serve as
      // indices, so the lessons before that one must keep lower values.
      for (int marker = 0; marker <= static_cast<int>(P::Tutorial::TutorialMarker::AfterFirstStaff); ++marker) {
        UserDataManager::data.tutorial[marker] = true;
      }
    }
    // Waits for the scene's own readiness, not for a fixed time. A failed ASSERT here leaves only
    // this helper; the calling test carries on.
    ASSERT_TRUE(player_.WaitUntil([] { return P::Scenes::GameScenes::IsInteractive(); }, 10.0));
    player_.Wait(1.0);
  }

  // Captures the current frame and gathers what it lacks: drawn interface images whose texture
  // has no painter, and textures the drawing reported as missing that the interface names.
  Engine::CapturedImage CaptureAndCheck(const std::string& state) {
    // The capture comes before the log is read, because it is the drawing that reports missing
    // textures.
    Engine::CapturedImage image = capture_.Capture(kWidth, kHeight);
    EXPECT_FALSE(image.empty()) << state;
    std::set<std::string> drawn;
    for (const Engine::Image* ui : runtime().FindObjectsOfType<Engine::Image>()) {
      // Images that are disabled, have no sprite or belong to another area stay out of `drawn`,
      // which the log check below relies on.
      if (!ui->Enabled() || !ui->sprite() || IsOtherAreasPicture(*ui)) continue;
      drawn.insert(ui->sprite()->textureName);
      EXPECT_TRUE(Engine::ArtLibrary::Instance().Contains(ui->sprite()->textureName))
          << state << ": '" << ui->gameObject().Name() << "' shows '" << ui->sprite()->textureName << "' with no art";
    }
    // Nothing here clears the log, so entries from earlier captures of the same test are read
    // again and compared with what the present state shows.
    for (const auto& entry : log_.entries()) {
      const auto at = entry.message.find(kNoArt);
      if (at == std::string::npos) continue;
      // Cuts out the text between the quotes. The prefix is 24 characters long, so in "No art for
      // the texture 'logo'" the name starts at 24, the closing quote is at 28, and the length is
      // 4.
      const std::string name = entry.message.substr(at + std::string(kNoArt).size(),
                                                    entry.message.find('\'', at + std::string(kNoArt).size()) -
                                                        at - std::string(kNoArt).size());
      // A reported name that no interface image shows is another area's concern and passes.
      EXPECT_EQ(drawn.count(name), 0u) << state << ": " << entry.message;
    }
    return image;
  }

  // Every button that is drawn at all is drawn with a sprite; only the overlay is a flat dimmer.
  void ExpectButtonsHaveArt(const std::string& state) {
    for (const Engine::Button* button : runtime().FindObjectsOfType<Engine::Button>()) {
      const auto* image = button->gameObject().GetComponent<Engine::Image>();
      // A button without an image, with a disabled one or with zero alpha is only a touch area and
      // shows no rectangle, so it needs no sprite.
      if (image == nullptr || !image->Enabled() || image->color().a <= 0.0f) continue;
      if (button->gameObject().Name() == P::UI::Popop::UIPopupTemplates::OVERLAY_NAME) continue;
      EXPECT_NE(image->sprite(), nullptr) << state << ": the button '" << button->gameObject().Name() << "' is a flat rectangle";
    }
  }

  Engine::ScriptedPlayer player_;
  Engine::OffscreenCapture capture_;
};

TEST_F(InterfaceCaptureTest, TheLoadingScreenDrawsItsLogoWhereItStandsAndLacksNoArt) {
  Engine::SceneManager::LoadScene(0);
  // Short enough that the loading screen is still up; the lookup of the logo below needs it.
  player_.Wait(0.3);
  EXPECT_FALSE(log_.Contains("no object at 'Logo'")) << "the opening clip has no logo to animate";
  Engine::GameObject* logo = Engine::UIDriver::Find("Loading Canvas/Loading Screen/Logo");
  ASSERT_NE(logo, nullptr);
  const Engine::CapturedImage shown = CaptureAndCheck("loading screen");
  const auto centre = Engine::UIDriver::ScreenCenter(*logo);
  ASSERT_TRUE(centre.has_value());
  // The logo is the only thing switched between the two captures, with no wait in between, so a
  // different pixel at its centre must come from the logo itself.
  logo->SetActive(false);
  const Engine::CapturedImage hidden = capture_.Capture(kWidth, kHeight);
  logo->SetActive(true);
  EXPECT_NE(shown.PixelAtScreen(centre->x, centre->y), hidden.PixelAtScreen(centre->x, centre->y))
      << "nothing is drawn where the logo stands";
}

TEST_F(InterfaceCaptureTest, ANewGamesSceneLacksNoInterfaceArtAndItsButtonsAreNotFlat) {
  OpenGame();
  CaptureAndCheck("scene 1");
  ExpectButtonsHaveArt("scene 1");
  // The header's rank badge shows the emblem of the player's rank.
  const auto* header = runtime().FindObjectOfType<P::UI::UIHeader>(true);
  ASSERT_NE(header, nullptr);
  ASSERT_TRUE(header->rankChanger);
  const auto* badge = header->rankChanger->gameObject().GetComponent<Engine::Image>();
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(badge->sprite(), nullptr) << "the rank badge found no emblem";
  // `rfind` with position 0 can match only at the start, so a result of 0 means "starts with the
  // prefix". The later texture name checks use the same form.
  EXPECT_EQ(badge->sprite()->textureName.rfind(InterfaceSprites::RANK_EMBLEM_PREFIX, 0), 0u);
}

TEST_F(InterfaceCaptureTest, EveryPopupOfTheTableShowsWithItsArt) {
  OpenGame(true);
  const auto* table = Halvex::Framework::Core::SettingsAsset<P::UI::Popop::UIPopupDatas>::Instance();
  ASSERT_NE(table, nullptr);
  // With an empty table the loop below would pass without having looked at a single popup.
  ASSERT_FALSE(table->popupData().empty());
  auto* popups = PQ::UI::Popop();
  ASSERT_NE(popups, nullptr);
  for (const auto& record : table->popupData()) {
    // The speed-up closes itself without a construction running; its picture is taken with one
    // in tests/Game/UI/Popop/Dialog.
    if (record.Id == "Percepatan Renovasi") continue;
    popups->ShowPopUp(true, true, false, record.Id);
    // Gives the popup time to open before it is checked and captured; the matching wait after
    // closing keeps it out of the next record's picture.
    player_.Wait(0.6);
    EXPECT_TRUE(popups->IsPopupActive(record.Id)) << record.Id;
    CaptureAndCheck("popup " + record.Id);
    ExpectButtonsHaveArt("popup " + record.Id);
    // Forced on before the close request, so a popup that holds itself open does not stay up over
    // the next record.
    popups->isCloseable = true;
    popups->ShowPopUp(false, false, false, std::nullopt);
    player_.Wait(0.6);
  }
}

TEST_F(InterfaceCaptureTest, TheMissionPopupAndTheHeadersMissionWidgetsDrawTheirArt) {
  OpenGame(true);
  PQ::MissionManager()->ForceResetMission(0);
  // Lets the header take up the reset missions before its icons are read.
  player_.Frames();
  auto* header = runtime().FindObjectOfType<P::UI::UIHeader>();
  ASSERT_NE(header, nullptr);
  ASSERT_TRUE(header->missionProgress);
  for (const auto& button : header->missionProgress->missionProgress()) {
    const auto* icon = button->_missionIcon.Get();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->sprite(), nullptr) << "a mission button found no icon";
    EXPECT_EQ(icon->sprite()->textureName.rfind(P::Art::InterfaceMissionArt::ICON_PREFIX, 0), 0u);
  }
  // Writes a PNG for viewing by eye only when the variable holds a path; the checks do not depend
  // on it.
  if (const char* shot = std::getenv("PYREL_HEADER_CAPTURE")) capture_.CaptureToPng(kWidth, kHeight, shot);
  CaptureAndCheck("header with missions");
  ExpectButtonsHaveArt("header with missions");

  ASSERT_TRUE(player_.Press(header->rankButton->gameObject()));
  player_.Wait(0.8);
  // `lastPopop` may be empty. `value_or` turns that into a plain mismatch instead of reading an
  // absent value.
  ASSERT_EQ(PQ::UI::Popop()->lastPopop.value_or(""), "Mission");
  auto* popup = P::Mission::MissionPopop::instance();
  ASSERT_NE(popup, nullptr);
  // Covers both rank pictures and the icon of the first mission row. The message prints type and
  // value, the pair by which a sprite is looked up.
  for (const auto* changer : {popup->rankChanger.Get(), popup->emblemChanger.Get(), popup->managers[0]->iconChanger.Get()}) {
    ASSERT_NE(changer->GetImage()->sprite(), nullptr) << changer->AssetType << " '" << changer->AssetValue << "' has no sprite";
  }
  const char* shot = std::getenv("PYREL_MISSION_CAPTURE");
  if (shot != nullptr) capture_.CaptureToPng(kWidth, kHeight, shot);
  CaptureAndCheck("mission popup");
  ExpectButtonsHaveArt("mission popup");
}

TEST_F(InterfaceCaptureTest, TheGachaAndTheRevealShowTheirRarityArt) {
  OpenGame(true);
  // Set before the unlock button is pressed, so the price of the room does not stop the test.
  UserDataManager::data.money = 1000;
  P::Room::RoomMain& room = *PQ::Vorn::Main()->GetRoom(0, 0);
  P::Room::RoomUI* ui = room.managerUI();
  ASSERT_TRUE(player_.Press(ui->unlockButton->gameObject()));
  // The room's widgets sit low in the list: a drag up the list shows them whole.
  player_.Swipe({kWidth / 2.0f, 125.0f}, {kWidth / 2.0f, 325.0f}, 12);
  player_.Wait(0.5);
  ASSERT_TRUE(player_.Press(ui->content.actionButton->gameObject()));
  auto* popups = PQ::UI::Popop();
  ASSERT_EQ(popups->lastPopop.value_or(""), "Gacha");
  auto* gacha = runtime().FindObjectOfType<P::UI::Popop::Gacha::UIPopopGachaMain>();
  ASSERT_NE(gacha, nullptr);
  Engine::Button* card = gacha->elements.at(0)->button.Get();
  // The card becomes pressable only once the gacha has got that far, so the test waits for that
  // state first and then lets the picture settle before capturing.
  ASSERT_TRUE(player_.WaitUntil([card] { return card->interactable(); }, 10.0));
  player_.Wait(3.0);
  CaptureAndCheck("gacha");
  ExpectButtonsHaveArt("gacha");
  // The drawn card wears its rarity's frame.
  const auto& frame = gacha->elements.at(0)->baseFrame->sprite();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->textureName.rfind("card_frame_", 0), 0u) << frame->textureName;

  ASSERT_TRUE(player_.Press(card->gameObject()));
  // Pressing the card leads to another popup; waiting for its name avoids capturing the gacha a
  // second time.
  ASSERT_TRUE(player_.WaitUntil([popups] { return popups->lastPopop.value_or("") == "New Collectible"; }, 5.0));
  player_.Wait(1.0);
  CaptureAndCheck("reveal");
  ExpectButtonsHaveArt("reveal");
}

// A stretched plate on a canvas laid out as the game's, drawn sliced or whole.
class SlicedPanelTest : public Testing::EngineFixture {
 protected:
  SlicedPanelTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::Screen::SetSize(kWidth, kHeight);
    // The painters have to be registered before the panel is drawn, or the plate has no picture to
    // stretch.
    P::Art::InterfaceArt::Register();
    Engine::GameObject& canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::Of(canvas);
    canvas.AddComponent<Engine::Canvas>().SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // On the 540 by 960 screen both ratios are 0.5, so the match value below does not change the
    // scale.
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    scaler.SetMatchWidthOrHeight(0.5f);
    Engine::GameObject& panel = Engine::GameObject::Create("Panel", &canvas.transform());
    rect_ = &Engine::RectTransform::Of(panel);
    // Both anchors sit at the centre, which makes the size delta the panel's full size. `Corner`
    // counts on this when it resizes the panel.
    rect_->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    image_ = &panel.AddComponent<Engine::Image>();
    image_->SetSprite(InterfaceSprites::Get(InterfaceSprites::PANEL));
    StepFrame();
  }

  // The top-left corner block of a panel of `size` reference units centred on the screen,
  // in screen pixels from the panel's corner inwards.
  std::vector<std::array<std::uint8_t, 4>> Corner(Engine::Vector2 size, int extent) {
    rect_->SetSizeDelta(size);
    const Engine::CapturedImage shot = capture_.Capture(kWidth, kHeight);
    // The canvas shows the reference at half size.
    const float left = kWidth / 2.0f - size.x / 4.0f, top = kHeight / 2.0f + size.y / 4.0f;
    // A size of 300 by 240 is drawn 150 by 120 pixels, so left is 270 - 75 = 195 and top is 480 +
    // 60 = 540. For 1000 by 1400 they are 20 and 830, still on the screen.
    std::vector<std::array<std::uint8_t, 4>> block;
    for (int dy = 1; dy < extent; ++dy) {
      // Starting at 1 skips the outermost pixels, where the edge may fall between two pixels. The
      // added half aims at pixel centres, and y is subtracted because it grows upwards.
      for (int dx = 1; dx < extent; ++dx) block.push_back(shot.PixelAtScreen(left + dx + 0.5f, top - dy - 0.5f));
    }
    return block;
  }

  static int LargestDifference(const std::vector<std::array<std::uint8_t, 4>>& a, const std::vector<std::array<std::uint8_t, 4>>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
      // Compares red, green and blue and leaves alpha out. The result is the worst single channel,
      // so one changed pixel is enough to raise it.
      for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(int(a[i][c]) - int(b[i][c])));
    }
    return largest;
  }

  Engine::OffscreenCapture capture_;
  Engine::RectTransform* rect_ = nullptr;
  Engine::Image* image_ = nullptr;
};

TEST_F(SlicedPanelTest, ASlicedPanelKeepsItsCornersWhenStretchedAndAWholeOneDoesNot) {
  const int border = static_cast<int>(InterfaceSprites::Find(InterfaceSprites::PANEL).border);
  // Keeps the block large enough to say something: a border of 9 gives an extent of 7, and so 6 by
  // 6 = 36 pixels.
  ASSERT_GT(border, 8);
  image_->SetType(Engine::Image::Type::Sliced);
  const auto small = Corner({300.0f, 240.0f}, border - 2);
  const auto stretched = Corner({1000.0f, 1400.0f}, border - 2);
  std::set<std::uint32_t> colours;
  // Packs a pixel into one number, so (255, 128, 0) becomes 0xFF8000. Two blank corners would
  // compare as equal, so the corner must first show more than three colours.
  for (const auto& p : small) colours.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
  EXPECT_GT(colours.size(), 3u) << "the corner shows nothing of the panel";
  EXPECT_LE(LargestDifference(small, stretched), 24) << "the sliced corner changed when the panel grew";

  // The control: the same sizes drawn whole must differ by more than the tolerance of 24. Without
  // it, a comparison too coarse to notice stretching would let the sliced case pass.
  image_->SetType(Engine::Image::Type::Simple);
  const auto wholeSmall = Corner({300.0f, 240.0f}, border - 2);
  const auto wholeStretched = Corner({1000.0f, 1400.0f}, border - 2);
  EXPECT_GT(LargestDifference(wholeSmall, wholeStretched), 24) << "the comparison cannot tell a stretched corner";
}

// Mixes the pixel bytes in order, so the same bytes in other places give another value; unsigned
// overflow simply wraps. Width and height are not mixed in.
std::uint64_t Fingerprint(const Engine::ArtImage& image) {
  std::uint64_t hash = 1469598103934665603ull;
  for (std::uint8_t byte : image.rgba) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

bool IsBlank(const Engine::ArtImage& image) {
  // Alpha is the fourth byte of each pixel, so the walk starts at 3 and steps by 4. Colour under
  // zero alpha is ignored, and an image without pixels counts as blank.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
    if (image.rgba[i] != 0) return false;
  }
  return true;
}

class InterfacePaintersTest : public Testing::EngineFixture {
 protected:
  // Registers the painters only. Tests that look sprites up through the AssetManager call
  // `Provide` themselves first.
  InterfacePaintersTest() { P::Art::InterfaceArt::Register(); }
};

TEST_F(InterfacePaintersTest, EveryListedNameIsPaintedAtItsSizeAndSlicedOnesLeaveAMiddle) {
  std::vector<std::string> names = InterfaceSprites::Names();
  // A family is only a prefix, so "1" is added to get a name that can be painted.
  for (const std::string& prefix : InterfaceSprites::Families()) names.push_back(prefix + "1");
  for (const std::string& name : names) {
    const auto image = Engine::ArtLibrary::Instance().Paint(name);
    ASSERT_TRUE(image.has_value()) << name;
    const InterfaceSprites::Layout layout = InterfaceSprites::Find(name);
    EXPECT_EQ(image->width, layout.width) << name;
    EXPECT_EQ(image->height, layout.height) << name;
    EXPECT_FALSE(IsBlank(*image)) << name;
    // The two opposite borders must fit into the shorter side with something left over: at 64 by
    // 48 a border of 20 takes 40 and leaves 8 to stretch.
    EXPECT_LT(layout.border * 2, static_cast<float>(std::min(layout.width, layout.height))) << name << " has no middle to stretch";
    const auto sprite = InterfaceSprites::Get(name);
    EXPECT_EQ(sprite->size.x, static_cast<float>(layout.width)) << name;
    // A layout border of 0 means the sprite carries no border at all, not a border of zero width.
    EXPECT_EQ(sprite->border.has_value(), layout.border > 0.0f) << name;
  }
}

TEST_F(InterfacePaintersTest, RarityArtDiffersByRarity) {
  for (const char* family : {"card_bg_", "card_frame_", "card_frame_level_", "facility_frame_", "facility_frame_level_", "rarity_"}) {
    std::set<std::uint64_t> seen;
    for (const char* rarity : InterfaceSprites::RARITY_NAMES) {
      const auto image = Engine::ArtLibrary::Instance().Paint(std::string(family) + rarity);
      ASSERT_TRUE(image.has_value()) << family << rarity;
      EXPECT_FALSE(IsBlank(*image)) << family << rarity;
      seen.insert(Fingerprint(*image));
    }
    // The set drops repeated fingerprints, so a size below the number of rarities means at least
    // two pictures are identical.
    EXPECT_EQ(seen.size(), std::size(InterfaceSprites::RARITY_NAMES)) << family << " paints two rarities alike";
  }
  // The level frame is its own picture, not the plain frame under a longer name.
  EXPECT_NE(Fingerprint(*Engine::ArtLibrary::Instance().Paint("card_frame_level_gold")),
            Fingerprint(*Engine::ArtLibrary::Instance().Paint("card_frame_gold")));
}

TEST_F(InterfacePaintersTest, EveryRankTheHeaderShowsHasItsOwnEmblem) {
  P::Art::InterfaceArt::Provide();
  auto& assets = Halvex::Framework::Asset::AssetManager::Instance();
  std::set<std::uint64_t> seen;
  // Both ends count, hence the `+ 1` in the final comparison.
  for (int level = 0; level <= P::UI::UIMain::MAX_RANK_EMBLEM; ++level) {
    const auto sprite = assets.GetSprite(P::UI::UIMainTemplates::RANK_EMBLEM_ASSET_TYPE, std::to_string(level));
    ASSERT_NE(sprite, nullptr) << level;
    // Paints by the name found in the sprite, so the test follows the whole way from rank number
    // to sprite to picture.
    const auto image = Engine::ArtLibrary::Instance().Paint(sprite->textureName);
    ASSERT_TRUE(image.has_value()) << sprite->textureName;
    seen.insert(Fingerprint(*image));
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(P::UI::UIMain::MAX_RANK_EMBLEM + 1));
}

TEST_F(InterfacePaintersTest, EveryMissionIconKeyAndTitleBadgeHasItsOwnPicture) {
  P::Art::InterfaceArt::Provide();
  auto& assets = Halvex::Framework::Asset::AssetManager::Instance();
  struct Set {
    const char* assetType;
    std::vector<std::string> keys;
  };
  std::vector<std::string> icons(P::Mission::MissionTexts::ICON_KEYS.begin(), P::Mission::MissionTexts::ICON_KEYS.end());
  std::vector<std::string> badges;
  // Tiers 1 to 10 of the shipped "RankTier" give badge keys 0 to 8.
  for (int key = 0; key <= 8; ++key) badges.push_back(std::to_string(key));
  for (const Set& set : {Set{P::Mission::MissionTexts::ICON_ASSET_TYPE, icons},
                         Set{P::Art::InterfaceArt::RANK_BADGE_ASSET_TYPE, badges}}) {
    // Starts empty for each asset type: pictures must differ within a type, while an icon and a
    // badge are not compared with each other.
    std::set<std::uint64_t> seen;
    for (const std::string& key : set.keys) {
      const auto sprite = assets.GetSprite(set.assetType, key);
      ASSERT_NE(sprite, nullptr) << set.assetType << " " << key;
      const auto image = Engine::ArtLibrary::Instance().Paint(sprite->textureName);
      ASSERT_TRUE(image.has_value()) << sprite->textureName;
      EXPECT_FALSE(IsBlank(*image)) << sprite->textureName;
      seen.insert(Fingerprint(*image));
    }
    EXPECT_EQ(seen.size(), set.keys.size()) << set.assetType << ": two keys look alike";
  }
}

}  // namespace
