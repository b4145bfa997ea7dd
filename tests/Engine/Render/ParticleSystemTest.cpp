#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

// Four particles a second living one second each, stepped in quarter seconds: exactly one
// birth per frame, and each particle lives four frames.
class Particles : public Testing::EngineFixture {
 protected:
  Particles() : dust(Engine::GameObject::Create("Dust").AddComponent<Engine::ParticleSystem>(1.0f, 4.0f, 10)) {}
  Engine::ParticleSystem& dust;
};

TEST_F(Particles, LiveCountFollowsTheRateAndLifetimeFrameByFrame) {
  ASSERT_TRUE(dust.isPlaying());  // plays from the start by default
  struct Step {
    const char* what;
    void (*action)(Engine::ParticleSystem&);
    std::vector<int> counts;  // after each quarter-second frame
  };
  const std::vector<Step> steps = {
      {"filling up", nullptr, {1, 2, 3, 4, 4, 4}},
      {"stopped: the live ones run out", [](auto& p) { p.Stop(); }, {3, 2, 1, 0, 0}},
      {"emitted while stopped", [](auto& p) { p.Emit(3); }, {3, 3, 3, 0}},
      {"playing again", [](auto& p) { p.Play(); }, {1, 2, 3, 4, 4}},
      {"stopped and cleared", [](auto& p) { p.Stop(true); }, {0, 0}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.action != nullptr) step.action(dust);
    std::vector<int> counts;
    for (std::size_t i = 0; i < step.counts.size(); ++i) {
      StepFrame(0.25);
      counts.push_back(dust.particleCount());
    }
    EXPECT_EQ(counts, step.counts);
  }
  EXPECT_FALSE(dust.IsAlive());
}

TEST_F(Particles, FractionalRatesCarryOverAndTheCapHolds) {
  dust.Stop(true);
  dust.SetRate(2.0f);  // one birth every other frame
  dust.SetLifetime(10.0f);
  dust.Play();
  std::vector<int> counts;
  for (int i = 0; i < 6; ++i) {
    StepFrame(0.25);
    counts.push_back(dust.particleCount());
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 2, 3}));

  dust.Emit(100);
  EXPECT_EQ(dust.particleCount(), 10);
  StepFrame(60.0);  // a stalled frame retires everyone and births at most the cap
  EXPECT_EQ(dust.particleCount(), 10);
  dust.SetMaxParticles(4);
  EXPECT_EQ(dust.particleCount(), 4);
}

TEST_F(Particles, ASystemThatDoesNotPlayOnWakeStaysQuiet) {
  auto& object = Engine::GameObject::Create("Shout");
  object.SetActive(false);
  auto& shout = object.AddComponent<Engine::ParticleSystem>(0.5f, 8.0f, 5);
  shout.SetPlayOnAwake(false);
  object.SetActive(true);
  StepFrames(4, 0.25);
  EXPECT_FALSE(shout.isPlaying());
  EXPECT_EQ(shout.particleCount(), 0);
  shout.Emit(1);
  StepFrame(0.25);
  EXPECT_EQ(shout.particleCount(), 1);
  StepFrame(0.25);
  EXPECT_EQ(shout.particleCount(), 0);
}

}  // namespace
