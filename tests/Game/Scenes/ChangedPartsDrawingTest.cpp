// The window draws again only what changed since the frame before, into a kept picture or into
// its own pixels. Played from the real launch, every frame drawn either way has the pixels of the
// same frame drawn whole: through the lessons'
// typing guide, swipes between buildings and each bottom tab.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>

#include "Engine/Backend/SDL/SdlSceneDrawer.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Page/UIPageMain.h"
#include "tests/Game/Scenes/LaunchedGame.h"

namespace {

using PQ = Halvex::Vadozu::Pyrel::Shell::PQ;

constexpr int kShotWidth = 540;
constexpr int kShotHeight = 960;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// In the kept picture's own format: SDL's software renderer rounds blending a little
// differently from one pixel format to another.
struct Target {
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  Engine::SdlSceneDrawer drawer;

  Target() {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kShotWidth, kShotHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
  }
  ~Target() { drawer.Release(); }
  const unsigned char* Row(int y) const { return static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch; }
};

class ChangedPartsDrawingTest : public Testing::LaunchedGame {
 protected:
  // Steps `count` frames, drawing each in the three ways.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      player().Frames(1);
      Compare();
    }
  }

  void Compare() {
    whole_.drawer.Draw(whole_.renderer.get(), kShotWidth, kShotHeight);
    SDL_RenderFlush(whole_.renderer.get());
    parts_.drawer.Record(parts_.renderer.get(), kShotWidth, kShotHeight);
    parts_.drawer.SubmitChanges();
    SDL_RenderFlush(parts_.renderer.get());
    inPlace_.drawer.Record(inPlace_.renderer.get(), kShotWidth, kShotHeight);
    inPlace_.drawer.DrawChanges();
    SDL_RenderFlush(inPlace_.renderer.get());
    ++frames_;
    long long area = 0;
    for (const auto& box : parts_.drawer.damage()) area += box.area();
    if (area * 2 < static_cast<long long>(kShotWidth) * kShotHeight) ++smallFrames_;
    if (!SamePixels(parts_, "in the kept picture") || !SamePixels(inPlace_, "in place")) ++differing_;
  }

  bool SamePixels(const Target& parts, const char* how) const {
    for (int y = 0; y < kShotHeight; ++y) {
      if (std::memcmp(whole_.Row(y), parts.Row(y), static_cast<std::size_t>(kShotWidth) * 4) != 0) {
        int x = 0;
        while (x < kShotWidth && std::memcmp(whole_.Row(y) + x * 4, parts.Row(y) + x * 4, 4) == 0) ++x;
        const unsigned char* a = whole_.Row(y) + x * 4;
        const unsigned char* b = parts.Row(y) + x * 4;
        ADD_FAILURE() << "frame " << frames_ << " differs at " << x << "," << y << ": " << int(a[0]) << " " << int(a[1])
                      << " " << int(a[2]) << " " << int(a[3]) << " drawn whole, " << int(b[0]) << " " << int(b[1])
                      << " " << int(b[2]) << " " << int(b[3]) << " by parts " << how;
        return false;
      }
    }
    return true;
  }

  Target whole_;
  Target parts_;
  // Drawn straight into its own pixels, as the window is without a graphics card.
  Target inPlace_;
  int frames_ = 0;
  int smallFrames_ = 0;
  int differing_ = 0;
};

TEST_F(ChangedPartsDrawingTest, EveryFrameEqualsTheFrameDrawnWhole) {
  ASSERT_TRUE(whole_.renderer && parts_.renderer && inPlace_.renderer) << SDL_GetError();
  ASSERT_TRUE(Launch(kShotWidth, kShotHeight));
  // The first lesson's guide types its lines out.
  Frames(90);
  ASSERT_TRUE(PlayFirstLessons());
  Frames(30);
  const Engine::Vector2 centre = Engine::ScriptedPlayer::ScreenCentre();
  for (float towards : {-1.0f, 1.0f}) {
    player().Swipe(centre, {centre.x + towards * 300.0f, centre.y}, 8);
    Frames(40);
  }
  auto* page = PQ::UI::Page::Main();
  ASSERT_NE(page, nullptr);
  for (std::size_t tab : {3u, 1u, 2u, 0u}) {
    ASSERT_LT(tab, page->pageTabs.size());
    ASSERT_TRUE(player().Press(page->pageTabs[tab]->frameButton->gameObject()));
    Frames(40);
    if (differing_ > 0) break;
  }
  EXPECT_EQ(differing_, 0);
  // Drawing only the changes is what makes it worth it: most frames draw under half the window.
  EXPECT_GT(smallFrames_ * 2, frames_) << smallFrames_ << " of " << frames_ << " frames drew under half the window";
}

}  // namespace
