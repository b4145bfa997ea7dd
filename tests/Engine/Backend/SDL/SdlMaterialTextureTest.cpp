// Which texture a material shows: its main texture, else its first named slot that holds one,
// for meshes and for sprites that name no texture of their own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Backend/SDL/OffscreenCapture.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/ArtLibrary.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using Pixel = std::array<std::uint8_t, 4>;

// One world unit is 32 pixels and the origin the centre pixel, as the camera below shows it.
constexpr int kWidth = 180;
constexpr int kHeight = 320;
// Tied to the fixture's camera: an orthographic size of 5 is half the height of the view, so 10
// units cover 320 pixels, 32 to a unit. If the height or the camera's size changes, this must
// follow, or the samples land beside the shapes.
constexpr float kPixelsPerUnit = 32.0f;

Engine::ArtImage Solid(std::array<std::uint8_t, 4> rgba) {
  Engine::ArtImage image(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) image.SetPixel(x, y, rgba);
  }
  return image;
}

::testing::AssertionResult Near(const Pixel& actual, const Pixel& expected) {
  // Alpha is left out: the loop ends after red, green and blue. A channel may be off by up to 6,
  // while the three test colours differ from each other by more than 200 in at least one channel,
  // so none can pass for another.
  for (int i = 0; i < 3; ++i) {
    if (std::abs(static_cast<int>(actual[i]) - static_cast<int>(expected[i])) > 6) {
      return ::testing::AssertionFailure() << "got (" << int(actual[0]) << ", " << int(actual[1]) << ", "
                                           << int(actual[2]) << "), expected (" << int(expected[0]) << ", "
                                           << int(expected[1]) << ", " << int(expected[2]) << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

constexpr Pixel kRed{230, 20, 20, 255};
constexpr Pixel kBlue{20, 20, 230, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

class SdlMaterialTextureTest : public Testing::EngineFixture {
 protected:
  SdlMaterialTextureTest() {
    // SDL picks its driver when video starts, so the name is set before anything is drawn; the
    // dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::Screen::SetSize(kWidth, kHeight);
    auto& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    eye.AddComponent<Engine::Camera>().SetOrthographicSize(5.0f);
    // Materials refer to textures by these names. The functions that make the images capture
    // nothing, so they stay valid after the fixture is gone.
    Engine::ArtLibrary::Instance().Register("test_red", [] { return Solid(kRed); });
    Engine::ArtLibrary::Instance().Register("test_blue", [] { return Solid(kBlue); });
  }

  // A one-unit textured quad at `at`.
  static Engine::MeshRenderer& Quad(const std::string& name, Vector3 at) {
    auto mesh = std::make_shared<Engine::Mesh>();
    // Bottom left, top left, top right, bottom right; the uv list below follows the same order,
    // and the two triangles share the diagonal from corner 0 to corner 2.
    const std::vector<Vector3> vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    const std::vector<Engine::Vector2> uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    auto& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    object.AddComponent<Engine::MeshFilter>().SetMesh(mesh);
    return object.AddComponent<Engine::MeshRenderer>();
  }

  // A one-unit sprite naming no texture, so its material decides.
  static Engine::SpriteRenderer& BareSprite(const std::string& name, Vector3 at) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    sprite->size = {100.0f, 100.0f};
    auto& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    return object.AddComponent<Engine::SpriteRenderer>(sprite);
  }

  // Steps from the centre pixel by 32 per unit and ignores depth. World (-2, 2) gives 90 - 64 = 26
  // across and 160 + 64 = 224 up; y is added, not subtracted, because screen y grows upwards here.
  Pixel At(const Engine::CapturedImage& image, Vector3 world) const {
    return image.PixelAtScreen(kWidth * 0.5f + world.x * kPixelsPerUnit, kHeight * 0.5f + world.y * kPixelsPerUnit);
  }

  Engine::CapturedImage Capture() {
    // The frame runs first, so the picture shows the scene as it stands after the step. The size
    // must stay the one At() computes with.
    StepFrame();
    return capture_.Capture(kWidth, kHeight);
  }

  Engine::OffscreenCapture capture_;
};

TEST_F(SdlMaterialTextureTest, AMaterialWithoutAMainTextureShowsItsFirstFilledSlot) {
  struct Case {
    const char* name;
    const char* mainTexture;
    std::vector<std::pair<const char*, const char*>> slots;
    bool sprite;
    Pixel expected;
  };
  const std::vector<Case> cases = {
      {"slot only", "", {{"_Texture", "test_red"}}, false, kRed},
      {"main wins over a slot", "test_blue", {{"_Texture", "test_red"}}, false, kBlue},
      {"a cleared slot is passed over", "", {{"_Old", ""}, {"_Texture", "test_blue"}}, false, kBlue},
      {"no texture at all draws the bare tint", "", {}, false, kWhite},
      {"a sprite naming no texture takes the slot", "", {{"_Texture", "test_red"}}, true, kRed},
  };
  std::vector<Vector3> places;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // Five places to a row, one unit apart, and 1.5 units down for the next row: case 3 sits at
    // (1, 2), a sixth case would sit at (-2, 0.5). Neighbours touch, but the samples are taken at
    // the centres, 16 pixels from an edge.
    const Vector3 at{-2.0f + 1.0f * static_cast<float>(i % 5), 2.0f - 1.5f * static_cast<float>(i / 5), 0.0f};
    places.push_back(at);
    auto material = std::make_shared<Engine::Material>(c.name);
    if (*c.mainTexture != '\0') material->SetMainTexture(c.mainTexture);
    for (const auto& [slot, texture] : c.slots) material->SetTexture(slot, texture);
    // The casts give both branches one type; a sprite renderer and a mesh renderer have none in
    // common that the conditional could choose by itself.
    Engine::Renderer& renderer = c.sprite ? static_cast<Engine::Renderer&>(BareSprite(c.name, at))
                                          : static_cast<Engine::Renderer&>(Quad(c.name, at));
    renderer.SetSharedMaterial(std::move(material));
  }
  const Engine::CapturedImage image = Capture();
  ASSERT_FALSE(image.empty());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_TRUE(Near(At(image, places[i]), cases[i].expected)) << cases[i].name;
}

TEST_F(SdlMaterialTextureTest, ASlotChangedBetweenFramesIsDrawnAtOnce) {
  auto material = std::make_shared<Engine::Material>("Wall");
  material->SetTexture("_Texture", "test_red");
  // Two renderers sharing the material both follow it.
  Quad("Left", {-1.0f, 0.0f, 0.0f}).SetSharedMaterial(material);
  Quad("Right", {1.0f, 0.0f, 0.0f}).SetSharedMaterial(material);
  const Engine::CapturedImage before = Capture();
  EXPECT_TRUE(Near(At(before, {-1.0f, 0.0f, 0.0f}), kRed));
  // Only the material is touched: both renderers still hold the same pointer, so a picture that
  // reused the texture found for the first frame would stay red.
  material->SetTexture("_Texture", "test_blue");
  const Engine::CapturedImage after = Capture();
  EXPECT_TRUE(Near(At(after, {-1.0f, 0.0f, 0.0f}), kBlue));
  EXPECT_TRUE(Near(At(after, {1.0f, 0.0f, 0.0f}), kBlue));
}

}  // namespace
