// The sky over the device's time of day: its colour rows, the night tint of scenery and the
// lights that are on from 18:00 to 03:30.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <memory>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Background/BackgroundBaseRealtime.h"
#include "Game/Background/BackgroundPeriodicLight.h"
#include "Game/Background/BackgroundRealtimeTinted.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Color;
using Engine::Gradient;
using Halvex::Vadozu::Pyrel::Background::BackgroundBaseRealtime;
using Halvex::Vadozu::Pyrel::Background::BackgroundPeriodicLight;
using Halvex::Vadozu::Pyrel::Background::BackgroundRealtimeTinted;

// Black at midnight to white at the next midnight, so the colour at t reads back as t.
Gradient Ramp(float alphaAtEnd = 1.0f) {
  Gradient gradient;
  gradient.SetKeys({{Color{0, 0, 0, 1}, 0.0f}, {Color{1, 1, 1, 1}, 1.0f}}, {{1.0f, 0.0f}, {alphaAtEnd, 1.0f}});
  return gradient;
}

class BackgroundSkyTest : public Testing::EngineFixture {
 protected:
  BackgroundSkyTest() {
    Engine::GameObject& object = Engine::GameObject::Create("Sky");
    object.AddComponent<Engine::MeshFilter>();
    sky_ = &object.AddComponent<BackgroundBaseRealtime>();
    sky_->gradients.top = Ramp();
    sky_->gradients.middle = Ramp();
    sky_->gradients.bottom = Ramp();
    sky_->gradients.monochrome = Ramp(0.5f);
    sky_->isRealtime = false;
  }

  BackgroundBaseRealtime* sky_ = nullptr;
};

TEST_F(BackgroundSkyTest, LightsAreOnFromSixInTheEveningToHalfPastThree) {
  Engine::GameObject& lamp = Engine::GameObject::Create("Lamp");
  lamp.AddComponent<BackgroundPeriodicLight>();
  StepFrame();
  struct Case {
    float hour;
    bool on;
  };
  for (const Case& c : std::vector<Case>{{18.0f, true}, {23.9f, true}, {0.0f, true}, {3.5f, true},
                                         {3.0f + 31.0f / 60.0f, false}, {12.0f, false}, {17.99f, false}}) {
    sky_->worldTime = c.hour;
    StepFrame();
    EXPECT_EQ(lamp.activeSelf(), c.on) << c.hour;
  }
}

TEST_F(BackgroundSkyTest, TheClockSetsTheHourUnlessTheSkyIsHeld) {
  sky_->isRealtime = true;
  // The device's local time: 2026-01-01 20:30 in a UTC zone.
  setenv("TZ", "UTC", 1);
  tzset();
  clock_.ShiftUtc(1767299400000 - Engine::DeviceClock::UtcNowMilliseconds());
  StepFrame();
  EXPECT_FLOAT_EQ(sky_->worldTime, 20.5f);
  sky_->isRealtime = false;
  sky_->worldTime = 12.0f;
  StepFrame();
  ASSERT_NE(sky_->mesh(), nullptr);
  const auto& colors = sky_->mesh()->colors();
  ASSERT_EQ(colors.size(), 6u);
  for (const Color& c : colors) EXPECT_NEAR(c.r, 0.5f, 1e-3) << "noon is halfway through the day";
}

TEST_F(BackgroundSkyTest, ScenerysTintKeepsTheSpritesAlphaOrTakesTheGradients) {
  Engine::GameObject& both = Engine::GameObject::Create("Sign");
  auto& sprite = both.AddComponent<Engine::SpriteRenderer>();
  sprite.SetColor({1, 1, 1, 0.8f});
  auto& signMesh = both.AddComponent<Engine::MeshRenderer>();
  signMesh.SetSharedMaterial(std::make_shared<Engine::Material>());
  both.AddComponent<BackgroundRealtimeTinted>();
  Engine::GameObject& meshOnly = Engine::GameObject::Create("Hill");
  auto& hill = meshOnly.AddComponent<Engine::MeshRenderer>();
  hill.SetSharedMaterial(std::make_shared<Engine::Material>());
  meshOnly.AddComponent<BackgroundRealtimeTinted>();

  sky_->worldTime = 12.0f;  // the tint ramp gives grey 0.5 with alpha 0.75 at noon
  StepFrame();
  StepFrame();
  EXPECT_NEAR(sprite.color().r, 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(sprite.color().a, 0.8f);
  EXPECT_FLOAT_EQ(signMesh.sharedMaterial()->color().a, 0.8f) << "the sprite's alpha on the material too";
  EXPECT_NEAR(hill.sharedMaterial()->color().r, 0.5f, 1e-3);
  EXPECT_NEAR(hill.sharedMaterial()->color().a, 0.75f, 1e-3) << "no sprite: the gradient's own alpha";
}

}  // namespace
