/*
 * Checks the world-space boxes of sprites and meshes, visibility against a camera, and which
 * sprite a renderer keeps when the registry changes. The fixture fixes the screen size and
 * registers one sprite, and the expected numbers in the sprite tests derive from both. Boxes are
 * read again after transform, flip and vertex changes, so a box kept from before a change would
 * fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRegistry.h"
#include "Engine/Render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector3;

// Compares x and y only; the z values passed in play no part. The tolerance absorbs float rounding
// from scaling and rotation.
void ExpectBox(const Engine::Bounds& box, Vector3 min, Vector3 max) {
  EXPECT_NEAR(box.min().x, min.x, 1e-5f);
  EXPECT_NEAR(box.min().y, min.y, 1e-5f);
  EXPECT_NEAR(box.max().x, max.x, 1e-5f);
  EXPECT_NEAR(box.max().y, max.y, 1e-5f);
}

class RendererBounds : public Testing::EngineFixture {
 protected:
  RendererBounds() {
    Engine::Screen::SetSize(720, 1280);
    // A bed of 150 x 50 pixels at 100 per unit, its pivot at the bottom-left quarter.
    bed = Engine::SpriteRegistry::Instance().Register(
        Engine::Sprite{"bed", "beds", {150.0f, 50.0f}, 100.0f, {0.25f, 0.0f}, std::nullopt});
  }
  std::shared_ptr<const Engine::Sprite> bed;
};

TEST_F(RendererBounds, SpriteBoundsFollowPivotFlipScaleAndPosition) {
  auto& object = Engine::GameObject::Create("Bed");
  auto& renderer = object.AddComponent<Engine::SpriteRenderer>(bed);
  object.transform().SetPosition({2.0f, 1.0f, 0.0f});
  // The sprite is 1.5 x 0.5 units with its pivot 0.375 from the left edge, so x runs from 2 -
  // 0.375 to 2 + 1.125.
  ExpectBox(renderer.bounds(), {1.625f, 1.0f, 0.0f}, {3.125f, 1.5f, 0.0f});

  renderer.SetFlipX(true);  // mirrored about the pivot
  // The longer side now lies left of the pivot: 2 - 1.125 to 2 + 0.375.
  ExpectBox(renderer.bounds(), {0.875f, 1.0f, 0.0f}, {2.375f, 1.5f, 0.0f});

  object.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  // Scaling also works from the pivot, so the flipped extents double: 2 - 2.25 to 2 + 0.75.
  ExpectBox(renderer.bounds(), {-0.25f, 1.0f, 0.0f}, {2.75f, 2.0f, 0.0f});

  object.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  object.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  renderer.SetFlipX(false);
  // A quarter turn about z takes local x to world y and local y to world -x.
  ExpectBox(renderer.bounds(), {1.5f, 0.625f, 0.0f}, {2.0f, 2.125f, 0.0f});
}

TEST_F(RendererBounds, VisibleOnlyWhenEnabledActiveAndInsideTheMainCamerasView) {
  auto& object = Engine::GameObject::Create("Coin");
  auto& coin = object.AddComponent<Engine::SpriteRenderer>(bed);
  EXPECT_FALSE(coin.isVisible());  // no camera

  auto& camera = Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>();
  camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
  camera.SetOrthographicSize(5.0f);  // shows x in [-2.8125, 2.8125] on 720 x 1280
  struct Case {
    float x;
    bool visible;
  };
  // The coin spans x - 0.375 to x + 1.125 and partial overlap counts. At -3.9 its right edge is
  // -2.775, just inside the view; at 4.0 its left edge is 3.625, outside it.
  for (const Case c : std::vector<Case>{{0.0f, true}, {2.8f, true}, {-3.9f, true}, {4.0f, false}, {-4.5f, false}}) {
    object.transform().SetPosition({c.x, 0.0f, 0.0f});
    EXPECT_EQ(coin.isVisible(), c.visible) << "at x " << c.x;
  }
  // At the origin the camera would show the coin, so the disabled component and then the inactive
  // object alone explain the next two results.
  object.transform().SetPosition({});
  coin.SetEnabled(false);
  EXPECT_FALSE(coin.isVisible());
  coin.SetEnabled(true);
  object.SetActive(false);
  EXPECT_FALSE(coin.isVisible());
}

TEST_F(RendererBounds, MeshBoundsAreRecalculatedAndBadTrianglesRejected) {
  auto mesh = std::make_shared<Engine::Mesh>("Sky");
  const std::vector<Vector3> plane = {{-1, 0, 0}, {1, 0, 0}, {-1, 5, 0}, {1, 5, 0}, {-1, 10, 0}, {1, 10, 0}};
  mesh->SetVertices(plane);
  const std::vector<int> triangles = {0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3};
  mesh->SetTriangles(triangles);
  ExpectBox(mesh->bounds(), {-1.0f, 0.0f, 0.0f}, {1.0f, 10.0f, 0.0f});

  // Indices must come in threes and lie within 0 to 5 for six vertices, and colours must match the
  // vertex count. A rejected call leaves the earlier triangles in place.
  EXPECT_THROW(mesh->SetTriangles(std::vector<int>{0, 1}), std::invalid_argument);
  EXPECT_THROW(mesh->SetTriangles(std::vector<int>{0, 1, 6}), std::invalid_argument);
  EXPECT_THROW(mesh->SetTriangles(std::vector<int>{0, -1, 2}), std::invalid_argument);
  EXPECT_THROW(mesh->SetColors(std::vector<Engine::Color>(5)), std::invalid_argument);
  EXPECT_EQ(mesh->triangles(), triangles);

  // Fewer vertices drop what no longer fits them.
  mesh->SetColors(std::vector<Engine::Color>(6, Engine::Color::Blue()));
  mesh->SetVertices(std::vector<Vector3>(plane.begin(), plane.begin() + 4));
  // Indices 4 and 5 now point past the end. The whole list goes, including the two triangles that
  // would still fit, and six colours no longer match four vertices.
  EXPECT_TRUE(mesh->triangles().empty());
  EXPECT_TRUE(mesh->colors().empty());
  ExpectBox(mesh->bounds(), {-1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, 0.0f});

  auto& sky = Engine::GameObject::Create("Sky");
  sky.AddComponent<Engine::MeshFilter>().SetMesh(mesh);
  auto& renderer = sky.AddComponent<Engine::MeshRenderer>();
  sky.transform().SetPosition({10.0f, -2.0f, 0.0f});
  ExpectBox(renderer.bounds(), {9.0f, -2.0f, 0.0f}, {11.0f, 3.0f, 0.0f});
}

TEST_F(RendererBounds, ReplacingARegisteredSpriteLeavesRenderersWithTheOneTheyHold) {
  auto& registry = Engine::SpriteRegistry::Instance();
  auto& renderer = Engine::GameObject::Create("Bed").AddComponent<Engine::SpriteRenderer>(registry.Find("bed"));
  Engine::Sprite redrawn;
  redrawn.name = "bed";
  redrawn.textureName = "beds_v2";
  registry.Register(redrawn);
  // The renderer holds the sprite object itself, not its name, so replacing or removing the entry
  // changes later lookups only.
  EXPECT_EQ(renderer.sprite()->textureName, "beds");
  EXPECT_EQ(registry.Find("bed")->textureName, "beds_v2");
  EXPECT_TRUE(registry.Remove("bed"));
  EXPECT_EQ(registry.Find("bed"), nullptr);
  EXPECT_EQ(renderer.sprite()->textureName, "beds");
  EXPECT_THROW(registry.Register(Engine::Sprite{}), std::invalid_argument);
}

}  // namespace
