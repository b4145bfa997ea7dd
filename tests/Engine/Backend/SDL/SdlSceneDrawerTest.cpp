// The drawer's record of a frame: two records of an unchanged scene carry one signature, so the
// window may skip drawing the second; any change a player could see changes it, also a text
// replaced by another of the same width at the same place. Drawing only the changed parts into
// the kept picture, or straight into a target that keeps its pixels, gives the pixels of a whole
// frame, and an unchanged frame draws nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <cstring>
#include <string>

#include "Engine/Backend/SDL/SdlSceneDrawer.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIFixture.h"

namespace {

using Engine::Color;
using Engine::GameObject;

constexpr int kWidth = 180;
constexpr int kHeight = 320;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

class SdlSceneDrawerTest : public Testing::UIFixture {
 protected:
  SdlSceneDrawerTest() : screenWidth_(Engine::Screen::Width()), screenHeight_(Engine::Screen::Height()) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::Screen::SetSize(kWidth, kHeight);
    auto& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<Engine::Camera>().SetOrthographicSize(5.0f);
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "square";
    sprite->size = {100.0f, 100.0f};
    auto& object = GameObject::Create("Square");
    square_ = &object.AddComponent<Engine::SpriteRenderer>(sprite);
    square_->SetColor(Color::Red());
    Engine::Canvas& canvas = MakeCanvas("Overlay");
    panel_ = &MakeRect("Panel", canvas.transform(), {90.0f, 60.0f}, {100.0f, 40.0f}).gameObject().AddComponent<Engine::Image>();
    panel_->SetColor(Color::Blue());
    label_ = &MakeRect("Counter", canvas.transform(), {90.0f, 260.0f}, {120.0f, 40.0f}).gameObject().AddComponent<Engine::Text>();
    label_->SetText("12");
    label_->SetColor(Color::White());
    label_->SetFontSize(16);
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    partSurface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (partSurface_) partRenderer_.reset(SDL_CreateSoftwareRenderer(partSurface_.get()));
    placeSurface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (placeSurface_) placeRenderer_.reset(SDL_CreateSoftwareRenderer(placeSurface_.get()));
  }
  ~SdlSceneDrawerTest() override {
    placeDrawer_.Release();
    placeRenderer_.reset();
    partDrawer_.Release();
    partRenderer_.reset();
    drawer_.Release();
    renderer_.reset();
    Engine::Screen::SetSize(screenWidth_, screenHeight_);
  }

  std::uint64_t Record() {
    StepFrame();
    return drawer_.Record(renderer_.get(), kWidth, kHeight);
  }

  // One frame drawn whole by one drawer and by changed parts by the others (into the kept picture,
  // and straight into a target that keeps its pixels, as a window's own are); true when all their
  // pixels are equal.
  bool DrawBothWays() {
    StepFrame();
    drawer_.Draw(renderer_.get(), kWidth, kHeight);
    SDL_RenderFlush(renderer_.get());
    partDrawer_.Record(partRenderer_.get(), kWidth, kHeight);
    partDrawer_.SubmitChanges();
    SDL_RenderFlush(partRenderer_.get());
    placeDrawer_.Record(placeRenderer_.get(), kWidth, kHeight);
    placeDrawer_.DrawChanges();
    SDL_RenderFlush(placeRenderer_.get());
    return SamePixels(partSurface_.get(), "in the kept picture") && SamePixels(placeSurface_.get(), "in place");
  }

  bool SamePixels(const SDL_Surface* parts, const char* how) const {
    for (int y = 0; y < kHeight; ++y) {
      const auto* a = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch;
      const auto* b = static_cast<const unsigned char*>(parts->pixels) + y * parts->pitch;
      if (std::memcmp(a, b, static_cast<std::size_t>(kWidth) * 4) != 0) {
        int x = 0;
        while (std::memcmp(a + x * 4, b + x * 4, 4) == 0) ++x;
        ADD_FAILURE() << "drawn " << how << ", the frames differ at " << x << "," << y << ": " << int(a[x * 4]) << " "
                      << int(a[x * 4 + 1]) << " " << int(a[x * 4 + 2]) << " " << int(a[x * 4 + 3]) << " against "
                      << int(b[x * 4]) << " " << int(b[x * 4 + 1]) << " " << int(b[x * 4 + 2]) << " "
                      << int(b[x * 4 + 3]);
        return false;
      }
    }
    return true;
  }

  long long DamagedArea() const {
    long long area = 0;
    for (const auto& box : partDrawer_.damage()) area += box.area();
    return area;
  }

  int screenWidth_;
  int screenHeight_;
  Engine::SpriteRenderer* square_ = nullptr;
  Engine::Image* panel_ = nullptr;
  Engine::Text* label_ = nullptr;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  Engine::SdlSceneDrawer drawer_;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> partSurface_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> partRenderer_;
  Engine::SdlSceneDrawer partDrawer_;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> placeSurface_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> placeRenderer_;
  Engine::SdlSceneDrawer placeDrawer_;
};

struct Change {
  const char* name;
  std::function<void(Engine::SpriteRenderer&, Engine::Image&, Engine::Text&)> apply;
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

class SdlSceneDrawerChangeTest : public SdlSceneDrawerTest, public ::testing::WithParamInterface<Change> {};

TEST_F(SdlSceneDrawerTest, AnUnchangedSceneRecordsTheSameSignatureFrameAfterFrame) {
  ASSERT_TRUE(renderer_) << SDL_GetError();
  const std::uint64_t first = Record();
  EXPECT_EQ(Record(), first);
  EXPECT_EQ(Record(), first);
}

TEST_P(SdlSceneDrawerChangeTest, AChangeThePlayerCanSeeChangesTheSignature) {
  ASSERT_TRUE(renderer_) << SDL_GetError();
  const std::uint64_t before = Record();
  GetParam().apply(*square_, *panel_, *label_);
  const std::uint64_t after = Record();
  EXPECT_NE(after, before);
  // While nothing more changes, the new picture keeps its signature.
  EXPECT_EQ(Record(), after);
}

TEST_P(SdlSceneDrawerChangeTest, DrawingOnlyTheChangedPartsGivesTheWholeFramesPixels) {
  ASSERT_TRUE(renderer_ && partRenderer_ && placeRenderer_) << SDL_GetError();
  ASSERT_TRUE(DrawBothWays());
  ASSERT_TRUE(DrawBothWays());
  EXPECT_EQ(DamagedArea(), 0) << "an unchanged frame draws nothing again";
  GetParam().apply(*square_, *panel_, *label_);
  ASSERT_TRUE(DrawBothWays());
  EXPECT_GT(DamagedArea(), 0);
  EXPECT_LT(DamagedArea(), static_cast<long long>(kWidth) * kHeight) << "the change is drawn, not the frame";
  ASSERT_TRUE(DrawBothWays());
  EXPECT_EQ(DamagedArea(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SdlSceneDrawerChangeTest,
    ::testing::Values(
        Change{"SpriteMoved", [](auto& square, auto&, auto&) { square.transform().SetPosition({0.5f, 0.0f, 0.0f}); }},
        Change{"SpriteRecoloured", [](auto& square, auto&, auto&) { square.SetColor(Color::Green()); }},
        Change{"SpriteHidden", [](auto& square, auto&, auto&) { square.gameObject().SetActive(false); }},
        Change{"PanelFaded", [](auto&, auto& panel, auto&) { panel.SetColor({0.0f, 0.0f, 1.0f, 0.5f}); }},
        // Digits are as wide as each other: the same quads, another texture.
        Change{"TextOfTheSameWidth", [](auto&, auto&, auto& label) { label.SetText("13"); }},
        Change{"TextHidden", [](auto&, auto&, auto& label) { label.gameObject().SetActive(false); }},
        // The panel over the counter: their overlap changes, though neither draw changes itself.
        Change{"PanelRaisedOverTheText",
               [](auto&, auto& panel, auto& label) {
                 panel.rectTransform().SetAnchoredPosition({90.0f, 260.0f});
                 label.transform().SetAsLastSibling();
                 panel.transform().SetAsLastSibling();
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
