// The sky as the game scene clones it: its plane follows the template's day gradients by the
// device's hour, its strip of lights is on from 18:00 to 03:30, its scenery takes the night
// tint, and its clouds drift across once and go.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <cmath>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Background/BackgroundBaseRealtime.h"
#include "Game/Background/BackgroundCloud.h"
#include "Game/Background/BackgroundPeriodicLight.h"
#include "Game/Background/BackgroundTemplates.h"
#include "Game/Vorn/VornMain.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Color;
using Halvex::Vadozu::Pyrel::Background::BackgroundBaseRealtime;
using Halvex::Vadozu::Pyrel::Background::BackgroundCloud;
using Halvex::Vadozu::Pyrel::Background::BackgroundPeriodicLight;
using Halvex::Vadozu::Pyrel::Background::BackgroundTemplates;

// 2026-01-01 00:00 UTC; the test runs the device in a UTC zone.
constexpr std::int64_t kMidnight = 1767225600000;

// Compares red, green and blue within 1e-4 and leaves alpha unchecked. `what` names the row or
// object in the failure message, since several calls share one test.
void ExpectColor(const Color& actual, const Color& expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-4) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-4) << what;
}

// A plain channel sum, from 0 to 3 for channels between 0 and 1. It serves only to rank palette
// colors against each other.
float Brightness(const Color& c) { return c.r + c.g + c.b; }

class BackgroundTemplatesTest : public Testing::EngineFixture {
 protected:
  // The order matters: the zone and the templates must be in place before the sky is cloned, and
  // the clock is set to noon first so that its first frames don't depend on the machine's real
  // time.
  BackgroundTemplatesTest() {
    // The third argument overwrites a TZ that is already set, and tzset makes the C library take
    // up the new value. Both affect the whole test process.
    setenv("TZ", "UTC", 1);
    tzset();
    BackgroundTemplates::RegisterAll();
    SetHour(12.0f);
    root_ = &Engine::Instantiate(BackgroundTemplates::SKY_PATH);
    sky_ = root_->GetComponent<BackgroundBaseRealtime>();
    StepFrame();
    StepFrame();  // the scenery and the lights registered on their first frame
  }

  // The device clock at `hour` of the test's day.
  void SetHour(float hour) {
    // Rounds to whole seconds before scaling to milliseconds, which drops the float error of hours
    // such as 17:59: 17.98333 * 3600 becomes exactly 64740 s.
    const auto target = kMidnight + static_cast<std::int64_t>(std::lround(hour * 3600.0f)) * 1000;
    // Passes the gap between the target and the clock's present reading, so hours can be set in
    // any order: going from 23.5 to 3.5 is a shift of minus 20 hours.
    clock_.ShiftUtc(target - Engine::DeviceClock::UtcNowMilliseconds());
  }

  // Collects the game objects and not the light components, because the test reads the on/off
  // state from activeSelf. The pointers don't own anything and hold only while the sky lives.
  std::vector<Engine::GameObject*> Lights() const {
    std::vector<Engine::GameObject*> lights;
    for (const auto& light : sky_->lights) lights.push_back(&light->gameObject());
    return lights;
  }

  Engine::GameObject* root_ = nullptr;
  BackgroundBaseRealtime* sky_ = nullptr;
};

TEST_F(BackgroundTemplatesTest, ThePlaneTakesTheDaysGradientsAtTheDevicesHour) {
  ASSERT_NE(sky_, nullptr);
  ASSERT_NE(sky_->mesh(), nullptr);
  EXPECT_TRUE(sky_->isRealtime);
  struct Case {
    float hour;
  };
  // The hours include midnight, where t is 0, and values between whole hours: 18.5 gives t = 18.5
  // / 24, about 0.771.
  for (const Case& c : std::vector<Case>{{0.0f}, {5.5f}, {12.0f}, {18.5f}, {21.25f}}) {
    SCOPED_TRACE(c.hour);
    SetHour(c.hour);
    StepFrame();
    EXPECT_NEAR(sky_->worldTime, c.hour, 1e-3);
    const float t = c.hour / 24.0f;
    const auto& colors = sky_->mesh()->colors();
    // Two vertices for each of three rows, ordered from the bottom up. A fatal check, because the
    // lines below index up to 5.
    ASSERT_EQ(colors.size(), 6u);
    ExpectColor(colors[0], sky_->gradients.bottom.Evaluate(t), "bottom row");
    ExpectColor(colors[1], sky_->gradients.bottom.Evaluate(t), "bottom row");
    ExpectColor(colors[2], sky_->gradients.middle.Evaluate(t), "middle row");
    ExpectColor(colors[3], sky_->gradients.middle.Evaluate(t), "middle row");
    ExpectColor(colors[4], sky_->gradients.top.Evaluate(t), "top row");
    ExpectColor(colors[5], sky_->gradients.top.Evaluate(t), "top row");
  }

  // The palette: noon is bright, midnight dark, and dusk warmer near the horizon than above.
  const auto& g = sky_->gradients;
  // The gradients run over the day as 0 to 1, so 0.5 is noon and 0 is midnight.
  EXPECT_GT(Brightness(g.top.Evaluate(0.5f)), 2.0f * Brightness(g.top.Evaluate(0.0f)));
  const Color dusk = g.bottom.Evaluate(18.5f / 24.0f);
  EXPECT_GT(dusk.r, dusk.b);
  EXPECT_GT(Brightness(g.monochrome.Evaluate(0.5f)), Brightness(g.monochrome.Evaluate(0.0f)));
}

TEST_F(BackgroundTemplatesTest, ItCoversEveryPageBehindTheComplex) {
  // The root's x is taken as the plane's left edge, not its center, so the right edge is one full
  // width further on.
  const float left = root_->transform().position().x;
  const float right = left + sky_->SIZE.x;
  const float lastBuildingEnd =
      Halvex::Vadozu::Pyrel::Vorn::VornMain::BUILDING_WIDTH * BackgroundTemplates::DEFAULT_BUILDING_ROWS;
  // The street runs 10.36 past the outer pages, and the pages sit inside their buildings.
  EXPECT_LT(left, -10.36f);
  // The right side needs the same 10.36 margin, measured from the end of the last default
  // building.
  EXPECT_GT(right, lastBuildingEnd + 10.36f);
  EXPECT_GT(root_->transform().position().z, 0.0f) << "behind the complex";
}

TEST_F(BackgroundTemplatesTest, TheStripsLightsAreOnFromSixInTheEveningToHalfPastThree) {
  // Fetched once, before the hours change, so the same objects are checked both while lit and
  // while switched off.
  const std::vector<Engine::GameObject*> lights = Lights();
  // One light every 3.08 units along the strip, starting 0.76 in.
  const int expected = static_cast<int>(std::ceil((sky_->SIZE.x - 0.76f) / 3.08f));
  // Counts the positions 0.76 + 3.08 * i that fall short of the strip's width. A width of 10.76
  // would give ceil(10 / 3.08) = 4 lights, at 0.76, 3.84, 6.92 and 10.0.
  ASSERT_EQ(static_cast<int>(lights.size()), expected);
  struct Case {
    float hour;
    bool on;
  };
  // The cases close in on both ends of a span that crosses midnight: 17:59 is off and 18:00 on,
  // 3:30 is still on and 3:31 off. A plain "start <= hour <= end" test would fail on 23.5 and 3.5.
  for (const Case& c : std::vector<Case>{{12.0f, false}, {17.0f + 59.0f / 60.0f, false}, {18.0f, true},
                                         {23.5f, true}, {3.5f, true}, {3.0f + 31.0f / 60.0f, false}}) {
    SCOPED_TRACE(c.hour);
    SetHour(c.hour);
    StepFrame();
    for (const Engine::GameObject* light : lights) EXPECT_EQ(light->activeSelf(), c.on);
  }
}

TEST_F(BackgroundTemplatesTest, SceneryTakesTheNightTint) {
  Engine::Transform* hillsAt = root_->transform().Find("Hills");
  ASSERT_NE(hillsAt, nullptr);
  Engine::GameObject* hills = &hillsAt->gameObject();
  EXPECT_EQ(sky_->monochromes.size(), 3u);
  SetHour(0.0f);
  StepFrame();
  // Midnight is the gradient's start, so the expected tint is read at 0 and no color is written
  // into the test.
  const Color night = sky_->gradients.monochrome.Evaluate(0.0f);
  for (const char* name : {"Skyline", "Ground"}) {
    Engine::Transform* at = root_->transform().Find(name);
    ASSERT_NE(at, nullptr) << name;
    ExpectColor(at->gameObject().GetComponent<Engine::SpriteRenderer>()->color(), night, name);
  }
  // The hills are drawn by a mesh renderer, so their tint is looked up on the shared material,
  // while the two sprites carry it in their own color.
  ExpectColor(hills->GetComponent<Engine::MeshRenderer>()->sharedMaterial()->color(), night, "hills material");
}

TEST_F(BackgroundTemplatesTest, CloudsDriftAcrossOnceAndGo) {
  // Held through Ref because the clouds are destroyed while the test runs: a Ref then tests false,
  // where a raw pointer would dangle.
  std::vector<Engine::Ref<BackgroundCloud>> clouds;
  for (BackgroundCloud* cloud : root_->GetComponentsInChildren<BackgroundCloud>()) clouds.emplace_back(cloud);
  ASSERT_EQ(static_cast<int>(clouds.size()), BackgroundTemplates::CLOUD_COUNT);
  const float start = clouds.front()->transform().localPosition().x;
  StepSeconds(10.0, 0.5);
  // Must still be alive here, since the next line reads its position.
  ASSERT_TRUE(clouds.front());
  EXPECT_GT(clouds.front()->transform().localPosition().x, start) << "drifting right";
  // With the 10 seconds above, 410 simulated seconds in all, by which time each cloud must be gone
  // and none may have started over.
  StepSeconds(400.0, 0.5);
  for (const auto& cloud : clouds) EXPECT_FALSE(cloud) << "gone once its drift has played";
}

}  // namespace
