/*
 * Draws small scenes into an offscreen image and compares single pixels with the colours the scene
 * should give there. The fixture sets up a camera and an overlay canvas; a test adds sprites,
 * meshes, images or text, runs a frame, captures, and probes the result at points worked out from
 * world or canvas positions. Text is judged by counting rows that hold bright pixels, since its
 * exact shape depends on the font. The last tests cover the PNG output and captures that must
 * fail.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Backend/SDL/SdlSceneDrawer.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/ArtLibrary.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Storage/Resources.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIFixture.h"

namespace {

using Engine::CapturedImage;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Pixel = std::array<std::uint8_t, 4>;

// 9:16 like the window; the camera shows 10 world units of height, so one unit is 32 pixels
// and the world origin is the centre pixel (90, 160).
constexpr int kWidth = 180;
constexpr int kHeight = 320;
constexpr float kPixelsPerUnit = 32.0f;

// Rounds to the nearest step, so 0.5 becomes 128 rather than 127. Alpha is fixed at 255 whatever
// the colour holds.
Pixel Rgb(Color c) {
  const auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), 255};
}

// What a probe finds where nothing has been drawn.
const Pixel kBackground = Rgb(Engine::SdlSceneDrawer::kClearColor);

::testing::AssertionResult Near(const Pixel& actual, const Pixel& expected, int tolerance = 3) {
  // Compares red, green and blue and leaves alpha out. The tolerance absorbs the rounding of
  // blending and scaling; a tolerance of 0 asks for equal values.
  for (int i = 0; i < 3; ++i) {
    if (std::abs(static_cast<int>(actual[i]) - static_cast<int>(expected[i])) > tolerance) {
      return ::testing::AssertionFailure() << "got (" << int(actual[0]) << ", " << int(actual[1]) << ", "
                                           << int(actual[2]) << "), expected (" << int(expected[0]) << ", "
                                           << int(expected[1]) << ", " << int(expected[2]) << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// Valid for the fixture's camera, which looks at the world origin. Pixel y counts from the bottom,
// like world y: (-1.5, 3) gives 90 - 48 = 42 and 160 + 96 = 256.
Vector2 WorldToPixel(Vector3 world) {
  return {kWidth * 0.5f + world.x * kPixelsPerUnit, kHeight * 0.5f + world.y * kPixelsPerUnit};
}

class OffscreenCaptureTest : public Testing::UIFixture {
 protected:
  OffscreenCaptureTest() {
    // SDL's dummy video driver needs no display, so the tests also run on a machine without a
    // screen. The variable has to be set before SDL starts its video.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    // The size is half the visible height: 5 units up and 5 down over 320 pixels make the 32
    // pixels per unit that WorldToPixel counts on.
    eye.AddComponent<Engine::Camera>().SetOrthographicSize(5.0f);
    canvas_ = &MakeCanvas("Overlay");
  }

  // A flat sprite naming no texture: 100 pixels at 100 per unit, one world unit square.
  static Engine::SpriteRenderer& Square(const std::string& name, Vector3 at, Color color, int order = 0) {
    // Each call makes a sprite of its own. Tests that need another texture or size copy it, change
    // the copy and set that on the renderer.
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    sprite->size = {100.0f, 100.0f};
    auto& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>(sprite);
    renderer.SetColor(color);
    renderer.SetSortingOrder(order);
    return renderer;
  }

  // The text is centred both ways in its rectangle, so its ink lies around the given centre and
  // the tests can look for it there. White stands out clearly from the background for InkRows.
  Engine::Text& Label(const std::string& name, Vector2 center, Vector2 size, const std::string& text) {
    auto& label = MakeRect(name, canvas_->transform(), center, size).gameObject().AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetColor(Color::White());
    label.SetFontSize(16);
    label.SetAlignment(Engine::RectAlignment::MiddleCenter);
    return label;
  }

  // Runs a frame first, so that what the test has just created or changed has gone through the
  // engine's update before the picture is taken. The size checks are EXPECT because GoogleTest's
  // ASSERT macros work only in functions that return void; callers therefore check for an empty
  // image themselves.
  CapturedImage Capture() {
    StepFrame();
    CapturedImage image = capture_.Capture(kWidth, kHeight);
    EXPECT_EQ(image.width, kWidth);
    EXPECT_EQ(image.height, kHeight);
    return image;
  }

  // Rows in [y0, y1) from the bottom that hold, within columns [x0, x1), a pixel far brighter
  // than the background.
  static int InkRows(const CapturedImage& image, int x0, int x1, int y0, int y1) {
    // A row counts once however many bright pixels it holds, so the result measures the height of
    // the text and not its amount. Looking at the red channel is enough for white text.
    int rows = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (image.PixelAtScreen(static_cast<float>(x), static_cast<float>(y))[0] > 120) {
          ++rows;
          break;
        }
      }
    }
    return rows;
  }

  Engine::Canvas* canvas_ = nullptr;
  Engine::OffscreenCapture capture_;
};

TEST_F(OffscreenCaptureTest, WorldAndInterfaceLandWhereTheCameraAndCanvasPutThem) {
  Square("Red", {-1.5f, 3.0f, 0.0f}, Color::Red());
  // Yellow has the higher sorting order, so it covers blue although blue came later.
  Square("Yellow", {1.5f, 3.0f, 0.0f}, Color::Yellow(), 1);
  // Placed exactly on Yellow's position and created after it, so creation order alone would put
  // blue on top.
  Square("Blue", {1.5f, 3.0f, 0.0f}, Color::Blue(), 0);

  auto& meshObject = GameObject::Create("Gradient");
  auto mesh = std::make_shared<Engine::Mesh>();
  // A square one unit wide from x -2 to -1, built from two triangles that share the diagonal from
  // corner 0 to corner 2. The two left corners are red and the two right ones blue.
  const std::vector<Vector3> vertices = {{-2, -1, 0}, {-2, 0, 0}, {-1, 0, 0}, {-1, -1, 0}};
  const std::vector<Color> colors = {Color::Red(), Color::Red(), Color::Blue(), Color::Blue()};
  const std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
  mesh->SetVertices(vertices);
  mesh->SetColors(colors);
  mesh->SetTriangles(triangles);
  meshObject.AddComponent<Engine::MeshFilter>().SetMesh(mesh);
  meshObject.AddComponent<Engine::MeshRenderer>();

  // Canvas positions in this test are the same numbers as screen pixels, which is why the probes
  // below reuse them unchanged.
  MakeImage("Green", canvas_->transform(), {140, 140}, {30, 30}).SetColor(Color::Green());

  // The mask spans x 25..65; its child spans 45..85, so only 45..65 shows.
  auto& mask = MakeRect("Mask", canvas_->transform(), {45, 60}, {40, 40});
  mask.gameObject().AddComponent<Engine::RectMask>();
  // The child's position counts from the mask's lower left corner, which is at (25, 40). Its
  // centre is therefore at (65, 60), on the mask's right edge, and half of it is cut away.
  MakeImage("Clipped", mask.transform(), {40, 20}, {40, 40}).SetColor(Color::Magenta());

  auto& bar = MakeImage("Bar", canvas_->transform(), {140, 60}, {40, 20});
  bar.SetColor(Color::Cyan());
  bar.SetType(Engine::Image::Type::Filled);
  // The bar spans x 120..160 and fills from the left, so the filled half ends at 140. The probes
  // at 125 and 155 lie on either side.
  bar.SetFillAmount(0.5f);

  auto& faded = MakeRect("Faded", canvas_->transform(), {140, 100}, {20, 20});
  // The alpha is set on the group and not on the image, so the white child must inherit it and
  // come out halfway between background and white.
  faded.gameObject().AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
  MakeImage("Ghost", faded.transform(), {10, 10}, {20, 20}).SetColor(Color::White());

  // A quarter of a radial fill is the square's top-right quadrant (clockwise from the top).
  auto& dial = MakeImage("Dial", canvas_->transform(), {40, 200}, {40, 40});
  dial.SetColor(Color::Green());
  dial.SetType(Engine::Image::Type::Filled);
  dial.SetFillMethod(Engine::Image::FillMethod::Radial360);
  // The dial spans x 20..60 and y 180..220 around (40, 200). Probes 10 pixels from the centre fall
  // into three different quadrants, and only the top-right one may be green.
  dial.SetFillAmount(0.25f);

  auto& sparks = GameObject::Create("Sparks");
  sparks.transform().SetPosition({2.2f, -1.5f, 0.0f});
  // One particle is emitted by hand, so there is something to see at the emitter in the very next
  // frame. The probe expects white blended over the background at 0.85.
  sparks.AddComponent<Engine::ParticleSystem>(5.0f, 0.0f, 10).Emit(1);

  const CapturedImage image = Capture();
  ASSERT_FALSE(image.empty());
  const Color half = Color::Lerp(Engine::SdlSceneDrawer::kClearColor, Color::White(), 0.5f);

  struct Probe {
    const char* what;
    Vector2 at;
    Pixel expected;
  };
  const Vector2 red = WorldToPixel({-1.5f, 3.0f, 0.0f});
  const Vector2 stacked = WorldToPixel({1.5f, 3.0f, 0.0f});
  // A sprite of one unit reaches 16 pixels from its centre, so a probe at 14 is inside and one at
  // 18 is outside. The blank probes catch anything drawn where it does not belong.
  const std::vector<Probe> probes = {
      {"sprite centre", red, Rgb(Color::Red())},
      {"inside the sprite's corner", {red.x - 14, red.y + 14}, Rgb(Color::Red())},
      {"just past the sprite's right edge", {red.x + 18, red.y}, kBackground},
      {"sorting order decides the top sprite", stacked, Rgb(Color::Yellow())},
      {"image centre", {140, 140}, Rgb(Color::Green())},
      {"beside the image", {140, 160}, kBackground},
      {"masked image inside the mask", {55, 60}, Rgb(Color::Magenta())},
      {"masked image outside the mask", {75, 60}, kBackground},
      {"filled part of the bar", {125, 60}, Rgb(Color::Cyan())},
      {"unfilled part of the bar", {155, 60}, kBackground},
      {"canvas group at half alpha", {140, 100}, Rgb(half)},
      {"radial fill, top-right quadrant", {50, 210}, Rgb(Color::Green())},
      {"radial fill, top-left quadrant", {30, 210}, kBackground},
      {"radial fill, bottom-right quadrant", {50, 190}, kBackground},
      {"a live particle at its emitter", WorldToPixel({2.2f, -1.5f, 0.0f}),
       Rgb(Color::Lerp(Engine::SdlSceneDrawer::kClearColor, Color::White(), 0.85f))},
      {"blank corner", {170, 310}, kBackground},
      {"blank middle", {90, 220}, kBackground},
  };
  for (const Probe& probe : probes) {
    EXPECT_TRUE(Near(image.PixelAtScreen(probe.at.x, probe.at.y), probe.expected)) << probe.what;
  }

  // Vertex colours blend across the mesh: red at its left edge, blue at its right.
  const Vector2 left = WorldToPixel({-1.95f, -0.5f, 0.0f});
  // Both probes are 0.05 units inside their edge, about 1.6 pixels. The blend there is 5 percent
  // on its way: about 242 of the near colour and 13 of the far one, so the limits 200 and 60 leave
  // ample room.
  const Vector2 right = WorldToPixel({-1.05f, -0.5f, 0.0f});
  const Pixel l = image.PixelAtScreen(left.x, left.y);
  const Pixel r = image.PixelAtScreen(right.x, right.y);
  EXPECT_GT(l[0], 200);
  EXPECT_LT(l[2], 60);
  EXPECT_GT(r[2], 200);
  EXPECT_LT(r[0], 60);
}

TEST_F(OffscreenCaptureTest, SpritesShowTheirArtTintedAndMirrored) {
  // Art on disk: a 16 x 8 PNG, red on the left half and white on the right.
  const std::filesystem::path root = std::filesystem::path(dataFolder_.Path()) / "Resources";
  std::filesystem::create_directories(root / "Art");
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(art, nullptr);
  // The rectangles meet at x = 8 without a gap or overlap, so a pixel of the art is either red or
  // white.
  SDL_Rect left{0, 0, 8, 8};
  SDL_Rect right{8, 0, 8, 8};
  SDL_FillRect(art, &left, SDL_MapRGBA(art->format, 255, 0, 0, 255));
  SDL_FillRect(art, &right, SDL_MapRGBA(art->format, 255, 255, 255, 255));
  ASSERT_EQ(IMG_SavePNG(art, (root / "Art" / "Halves.png").string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(art);
  // With the Resources folder as the root, the texture name "Art/Halves" leads to Art/Halves.png
  // below it.
  Engine::Resources::SetRoots({root.string()});

  struct ArtCase {
    const char* what;
    bool flipX;
    Color tint;
    Pixel left;
    Pixel right;
  };
  // The tint multiplies the art channel by channel: red times green leaves black and white times
  // green leaves green. Mirroring swaps the two halves and keeps their colours.
  const std::vector<ArtCase> cases = {
      {"as drawn", false, Color::White(), Rgb(Color::Red()), Rgb(Color::White())},
      {"mirrored", true, Color::White(), Rgb(Color::White()), Rgb(Color::Red())},
      {"tinted", false, Color::Green(), Rgb(Color::Black()), Rgb(Color::Green())},
  };
  auto& square = Square("Art", {0.0f, 0.0f, 0.0f}, Color::White());
  auto sprite = std::make_shared<Engine::Sprite>(*square.sprite());
  sprite->textureName = "Art/Halves";
  // 200 pixels at 100 per unit make the sprite twice as wide as the square, in keeping with the 16
  // x 8 art.
  sprite->size = {200.0f, 100.0f};
  square.SetSprite(sprite);
  const Vector2 centre = WorldToPixel({0.0f, 0.0f, 0.0f});
  for (const ArtCase& c : cases) {
    square.SetFlipX(c.flipX);
    square.SetColor(c.tint);
    const CapturedImage image = Capture();
    ASSERT_FALSE(image.empty());
    // Two world units wide: 64 pixels, each half covering 32.
    EXPECT_TRUE(Near(image.PixelAtScreen(centre.x - 16, centre.y), c.left, 8)) << c.what;
    EXPECT_TRUE(Near(image.PixelAtScreen(centre.x + 16, centre.y), c.right, 8)) << c.what;
    // The sprite ends 32 pixels from its centre, so 40 is past its edge; art drawn too wide would
    // show here.
    EXPECT_TRUE(Near(image.PixelAtScreen(centre.x + 40, centre.y), kBackground)) << c.what;
  }

  // A backdrop hundreds of targets wide, as the skyline seen up close (2048 texels, 32 pixels
  // each): drawn cut to the target, its halves still meet near the sprite's centre (within the
  // software renderer's texel rounding).
  SDL_Surface* wideArt = SDL_CreateRGBSurfaceWithFormat(0, 2048, 8, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(wideArt, nullptr);
  SDL_Rect wideLeft{0, 0, 1024, 8};
  SDL_Rect wideRight{1024, 0, 1024, 8};
  SDL_FillRect(wideArt, &wideLeft, SDL_MapRGBA(wideArt->format, 255, 0, 0, 255));
  SDL_FillRect(wideArt, &wideRight, SDL_MapRGBA(wideArt->format, 255, 255, 255, 255));
  ASSERT_EQ(IMG_SavePNG(wideArt, (root / "Art" / "Wide.png").string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(wideArt);
  auto backdrop = std::make_shared<Engine::Sprite>(*sprite);
  backdrop->textureName = "Art/Wide";
  backdrop->size = {2048.0f, 100.0f};
  square.SetSprite(backdrop);
  // The loop above ended with a green tint, which would hide the colours tested next.
  square.SetFlipX(false);
  square.SetColor(Color::White());
  // 20.48 units x 100 = 2048 units: 65536 pixels wide, 3200 tall, centred half a unit right.
  square.transform().SetLocalScale({100.0f, 100.0f, 1.0f});
  // Half a unit moves the seam between red and white to x = 90 + 16 = 106.
  square.transform().SetPosition({0.5f, 0.0f, 0.0f});
  const CapturedImage wide = Capture();
  ASSERT_FALSE(wide.empty());
  EXPECT_TRUE(Near(wide.PixelAtScreen(2, centre.y), Rgb(Color::Red()), 8));
  // At x = 98 this is 8 pixels left of the seam at 106. The next probe, at 146, is 40 pixels right
  // of it, more than the 32 pixels a texel covers.
  EXPECT_TRUE(Near(wide.PixelAtScreen(centre.x + 8, centre.y), Rgb(Color::Red()), 8));
  EXPECT_TRUE(Near(wide.PixelAtScreen(centre.x + 56, centre.y), Rgb(Color::White()), 8));
  EXPECT_TRUE(Near(wide.PixelAtScreen(kWidth - 2, kHeight - 2), Rgb(Color::White()), 8)) << "the whole target is covered";
}

TEST_F(OffscreenCaptureTest, PaintedArtWinsOverFilesAndNamesWithoutArtShowThePlaceholderOnce) {
  // A file and a painting under one name: the painting is drawn.
  const std::filesystem::path root = std::filesystem::path(dataFolder_.Path()) / "Resources";
  std::filesystem::create_directories(root / "Art");
  SDL_Surface* file = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(file, nullptr);
  // The file is red and the painting blue, so the colour found later tells which of the two was
  // drawn.
  SDL_FillRect(file, nullptr, SDL_MapRGBA(file->format, 255, 0, 0, 255));
  ASSERT_EQ(IMG_SavePNG(file, (root / "Art" / "Both.png").string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(file);
  Engine::Resources::SetRoots({root.string()});
  // Registers a function that paints the image, not the image itself.
  Engine::ArtLibrary::Instance().Register("Art/Both", [] {
    Engine::ArtImage image(4, 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) image.SetPixel(x, y, {0, 0, 255, 255});
    }
    return image;
  });

  auto& painted = Square("Painted", {-2.0f, 0.0f, 0.0f}, Color::White());
  auto paintedSprite = std::make_shared<Engine::Sprite>(*painted.sprite());
  paintedSprite->textureName = "Art/Both";
  painted.SetSprite(paintedSprite);
  auto& missing = Square("Missing", {2.0f, 0.0f, 0.0f}, Color::White());
  auto missingSprite = std::make_shared<Engine::Sprite>(*missing.sprite());
  missingSprite->textureName = "Art/Nowhere";
  // 128 pixels at 100 per unit give the 1.28 units that the cell positions below are worked out
  // from.
  missingSprite->size = {128.0f, 128.0f};
  missing.SetSprite(missingSprite);

  const CapturedImage first = Capture();
  // The second capture is there for the warning count: the placeholder must still be drawn, but
  // the missing name must not be reported again.
  const CapturedImage second = Capture();
  const Vector2 left = WorldToPixel({-2.0f, 0.0f, 0.0f});
  EXPECT_TRUE(Near(first.PixelAtScreen(left.x, left.y), Rgb(Color::Blue()), 8));

  // 1.28 units are 41 pixels holding the 16-pixel checker of 4-pixel cells: about 10 pixels a
  // cell. The sprite's top-left cell is magenta, its right neighbour black.
  const Vector2 topLeft = WorldToPixel({2.0f - 0.64f, 0.64f, 0.0f});
  const Pixel magenta{255, 0, 255, 255};
  const Pixel black{0, 0, 0, 255};
  for (const CapturedImage* image : {&first, &second}) {
    // 4 pixels in from the left and the top lies within the first cell of about 10 pixels, and 15
    // pixels in lies in the middle of the second.
    EXPECT_TRUE(Near(image->PixelAtScreen(topLeft.x + 4, topLeft.y - 4), magenta, 8));
    EXPECT_TRUE(Near(image->PixelAtScreen(topLeft.x + 15, topLeft.y - 4), black, 8));
  }
  // Counts only warnings that name the missing texture, so unrelated ones do not disturb the
  // result.
  int warnings = 0;
  for (const auto& entry : log_.OfType(Engine::LogType::Warning)) {
    if (entry.message.find("Art/Nowhere") != std::string::npos) ++warnings;
  }
  EXPECT_EQ(warnings, 1);
  // A painting that takes the place of a file is ordinary use and must leave nothing in the log.
  EXPECT_FALSE(log_.Contains("Art/Both"));
  // The library is one shared instance, so the painting would otherwise still be there for later
  // tests.
  Engine::ArtLibrary::Instance().Clear();
}

TEST_F(OffscreenCaptureTest, IndonesianTextDrawsInsideItsRectangleAndSizeMarkupScalesIt) {
  // The rectangles span y 20..60, 170..230 and 250..310. The gaps between them let the checks
  // below tell text that spills out from text in its place.
  Label("Greeting", {90, 40}, {170, 40}, "Selamat datang");
  Label("Big", {90, 200}, {170, 60}, "<size=32>Kamar</size>");
  Label("Small", {90, 280}, {170, 60}, "<size=10>Kamar</size>");
  const CapturedImage image = Capture();
  ASSERT_FALSE(image.empty());

  EXPECT_GT(InkRows(image, 5, 175, 20, 60), 6) << "the greeting shows";
  // The range starts 2 rows above the greeting's rectangle and ends 2 rows below that of the big
  // label.
  EXPECT_EQ(InkRows(image, 0, kWidth, 62, 168), 0) << "nothing between the labels";
  const int big = InkRows(image, 5, 175, 170, 230);
  const int small = InkRows(image, 5, 175, 250, 310);
  EXPECT_GT(small, 2);
  // The sizes differ by 32 / 10 = 3.2. Asking for more than double leaves room for the rounding of
  // glyph heights to whole rows.
  EXPECT_GT(big, small * 2) << "32 against 10 canvas units";
}

TEST_F(OffscreenCaptureTest, WorldTextIsCentredOnItsObject) {
  auto& object = GameObject::Create("Label");
  object.transform().SetPosition({0.0f, -3.0f, 0.0f});
  auto& text = object.AddComponent<Engine::TextMesh>();
  text.SetText("Lantai 1");
  text.SetFontSize(10);
  text.SetAlignment(Engine::TextAlignment::Center);
  // 10 font pixels at 0.1 units each are one world unit, 32 screen pixels.
  const CapturedImage image = Capture();
  ASSERT_FALSE(image.empty());
  // The object's height on the screen is 160 - 3 * 32 = 64, counted from the bottom.
  const int y = static_cast<int>(WorldToPixel({0.0f, -3.0f, 0.0f}).y);
  const int x = kWidth / 2;
  // The ink must lie around the object's own point, 20 rows to either side. More than 10 rows fits
  // text of about 32 pixels and rules out a stray mark.
  EXPECT_GT(InkRows(image, x - 60, x + 60, y - 20, y + 20), 10);
  EXPECT_EQ(InkRows(image, 0, kWidth, y + 25, y + 100), 0);
  EXPECT_EQ(InkRows(image, 0, kWidth, y - 100, y - 25), 0);
  // Columns 0 to 19 must be blank over the full height, so a line pushed too far to the left
  // fails.
  EXPECT_EQ(InkRows(image, 0, x - 70, 0, kHeight), 0) << "centred, not starting at the origin";
}

TEST_F(OffscreenCaptureTest, PngHoldsTheCapturedPixelsAndScreenSizeIsRestored) {
  Square("Red", {0.0f, 0.0f, 0.0f}, Color::Red());
  StepFrame();
  const std::string path = (std::filesystem::path(dataFolder_.Path()) / "shot.png").string();
  CapturedImage image;
  ASSERT_TRUE(capture_.CaptureToPng(kWidth, kHeight, path, &image));
  // The capture draws at 180 x 320, but the game's screen must have its own size again afterwards,
  // or later layout would follow the capture's size.
  EXPECT_EQ(Engine::Screen::Width(), 720);
  EXPECT_EQ(Engine::Screen::Height(), 1280);

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // A loaded PNG may come in another pixel layout; converting it fixes the order to red, green,
  // blue, alpha in memory, four bytes a pixel.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, kWidth);
  EXPECT_EQ(rgba->h, kHeight);
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  for (const Vector2 at : {Vector2{90, 160}, Vector2{10, 10}}) {
    const int x = static_cast<int>(at.x);
    // The file's rows run from the top down while PixelAtScreen counts from the bottom, so y = 10
    // is row 320 - 1 - 10 = 309.
    const int row = kHeight - 1 - static_cast<int>(at.y);
    // Rows are stepped by the surface's pitch, because SDL may pad a row beyond width times 4
    // bytes.
    const std::uint8_t* p = pixels + row * rgba->pitch + x * 4;
    // PNG loses nothing, so the file and the image from the same call must agree exactly, with no
    // tolerance.
    EXPECT_TRUE(Near({p[0], p[1], p[2], p[3]}, image.PixelAtScreen(at.x, at.y), 0));
  }
  EXPECT_TRUE(Near(image.PixelAtScreen(90, 160), Rgb(Color::Red())));
  SDL_FreeSurface(rgba);
}

TEST_F(OffscreenCaptureTest, SizesThatCannotBeDrawnGiveAnEmptyImageAndAnError) {
  // Zero, negative and far too large sizes must each come back as an empty image with an error in
  // the log. The log is cleared for each size so that an earlier error cannot satisfy the check.
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{0, 100}, {100, -1}, {100000, 100}}) {
    log_.Clear();
    EXPECT_TRUE(capture_.Capture(width, height).empty()) << width << "x" << height;
    EXPECT_FALSE(log_.OfType(Engine::LogType::Error).empty());
  }
  // An image that could not be drawn must also make the PNG call report failure.
  EXPECT_FALSE(capture_.CaptureToPng(0, 0, (std::filesystem::path(dataFolder_.Path()) / "none.png").string()));
}

// A full device takes the open and fails the write; a folder that is not there fails the open.
TEST_F(OffscreenCaptureTest, APngThatCannotBeWrittenWholeIsReportedAsAFailure) {
  Square("Red", {0.0f, 0.0f, 0.0f}, Color::Red());
  StepFrame();
  const std::string missing = (std::filesystem::path(dataFolder_.Path()) / "no-folder" / "shot.png").string();
  for (const std::string& path : {std::string("/dev/full"), missing}) {
    SCOPED_TRACE(path);
    log_.Clear();
    EXPECT_FALSE(capture_.CaptureToPng(kWidth, kHeight, path));
    // Exactly one error for each attempt, whether the open or the write fails, and it must name
    // the path.
    ASSERT_EQ(log_.OfType(Engine::LogType::Error).size(), 1u);
    EXPECT_NE(log_.OfType(Engine::LogType::Error)[0].message.find("Capture could not be written to " + path),
              std::string::npos);
  }
}

}  // namespace
