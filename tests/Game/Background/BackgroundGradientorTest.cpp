// The sky variant that gathers its scenery and lights itself: what stands in the scene when it is
// created is tinted and switched once (never listed twice when it registers on its own first
// frame), and the plane waits for the first late frame that finds the mesh component.
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Background/BackgroundGradientor.h"
#include "Game/Background/BackgroundPeriodicLight.h"
#include "Game/Background/BackgroundRealtimeTinted.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Color;
using Halvex::Vadozu::Pyrel::Background::BackgroundGradientor;
using Halvex::Vadozu::Pyrel::Background::BackgroundPeriodicLight;
using Halvex::Vadozu::Pyrel::Background::BackgroundRealtimeTinted;

Engine::Gradient Flat(Color color) {
  Engine::Gradient gradient;
  gradient.SetKeys({{color, 0.0f}, {color, 1.0f}}, {{color.a, 0.0f}, {color.a, 1.0f}});
  return gradient;
}

class BackgroundGradientorTest : public Testing::EngineFixture {};

TEST_F(BackgroundGradientorTest, GathersTheSceneOnceAndBuildsItsPlaneWhenItFindsItsMesh) {
  Engine::GameObject& house = Engine::GameObject::Create("House");
  auto& sprite = house.AddComponent<Engine::SpriteRenderer>();
  sprite.SetColor({1, 1, 1, 0.5f});
  house.AddComponent<BackgroundRealtimeTinted>();
  Engine::GameObject& lamp = Engine::GameObject::Create("Lamp");
  lamp.AddComponent<BackgroundPeriodicLight>();

  Engine::GameObject& object = Engine::GameObject::Create("Sky");
  auto& sky = object.AddComponent<BackgroundGradientor>();
  sky.gradients.top = Flat({0, 0, 1, 1});
  sky.gradients.middle = Flat({0, 1, 0, 1});
  sky.gradients.bottom = Flat({1, 0, 0, 1});
  sky.gradients.monochrome = Flat({0.2f, 0.3f, 0.4f, 1});
  sky.isRealtime = false;
  sky.worldTime = 12.0f;
  EXPECT_EQ(sky.monochromes.size(), 1u);
  EXPECT_EQ(sky.lights.size(), 1u);

  // No mesh component yet: nothing is tinted or switched.
  StepFrame();
  EXPECT_FLOAT_EQ(sprite.color().r, 1.0f);
  EXPECT_EQ(sky.monochromes.size(), 1u);
  EXPECT_EQ(sky.lights.size(), 1u);

  object.AddComponent<Engine::MeshFilter>();
  StepFrame();  // finds the component and builds the plane
  ASSERT_NE(sky.mesh(), nullptr);
  EXPECT_EQ(object.GetComponent<Engine::MeshFilter>()->mesh(), sky.mesh());
  StepFrame();
  ASSERT_EQ(sky.mesh()->colors().size(), 6u);
  EXPECT_FLOAT_EQ(sky.mesh()->colors()[0].r, 1.0f);  // bottom row
  EXPECT_FLOAT_EQ(sky.mesh()->colors()[2].g, 1.0f);  // middle row
  EXPECT_FLOAT_EQ(sky.mesh()->colors()[5].b, 1.0f);  // top row
  EXPECT_FLOAT_EQ(sprite.color().r, 0.2f);
  EXPECT_FLOAT_EQ(sprite.color().a, 0.5f);
  EXPECT_FALSE(lamp.activeSelf());  // noon
}

}  // namespace
