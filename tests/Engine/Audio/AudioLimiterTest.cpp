#include "Engine/Audio/AudioLimiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

using Engine::AudioLimiter;

constexpr int kRate = 48000;
constexpr float kPi = 3.14159265f;

// `frames` stereo frames of a sine of `amplitude` at `hertz`, the right channel a half-period
// behind, so that the two channels peak at different frames.
std::vector<float> Sine(float amplitude, float hertz, std::size_t frames) {
  std::vector<float> samples(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const float phase = 2.0f * kPi * hertz * static_cast<float>(i) / kRate;
    samples[i * 2] = amplitude * std::sin(phase);
    samples[i * 2 + 1] = amplitude * std::sin(phase + 0.5f * kPi);
  }
  return samples;
}

TEST(AudioLimiterTest, AQuietMixPassesUntouched) {
  for (const float amplitude : {0.1f, 0.5f, 0.97f}) {
    SCOPED_TRACE(amplitude);
    const std::vector<float> in = Sine(amplitude, 440.0f, 4800);
    std::vector<float> out = in;
    AudioLimiter limiter(kRate);
    limiter.Process(out.data(), 4800, 2);
    EXPECT_EQ(out, in);
    EXPECT_EQ(limiter.gain(), 1.0f);
  }
}

TEST(AudioLimiterTest, ALoudMixStaysUnderFullScaleWithItsShapeAndSigns) {
  struct Case {
    const char* what;
    std::vector<float> in;
  };
  std::vector<float> square(9600);
  for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 2 / 60) % 2 == 0 ? 6.0f : -6.0f;
  const std::vector<Case> cases = {
      {"a sine four times full scale", Sine(4.0f, 440.0f, 4800)},
      {"a square wave six times full scale", square},
      {"a sine just over full scale", Sine(1.2f, 220.0f, 4800)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<float> out = c.in;
    AudioLimiter limiter(kRate);
    limiter.Process(out.data(), out.size() / 2, 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
      ASSERT_LE(std::abs(out[i]), AudioLimiter::kCeiling + 1e-6f) << "sample " << i;
      // Turned down, never wrapped round nor flipped.
      ASSERT_TRUE(c.in[i] == 0.0f || (out[i] > 0.0f) == (c.in[i] > 0.0f)) << "sample " << i;
    }
    // Once the gain has settled, the loudest samples come out near the ceiling, not squashed.
    float peak = 0.0f;
    for (std::size_t i = out.size() / 2; i < out.size(); ++i) peak = std::max(peak, std::abs(out[i]));
    EXPECT_GT(peak, 0.9f);
  }
}

TEST(AudioLimiterTest, TheGainComesBackToUnityAfterABurst) {
  AudioLimiter limiter(kRate);
  std::vector<float> burst = Sine(3.0f, 440.0f, 480);
  limiter.Process(burst.data(), 480, 2);
  EXPECT_LT(limiter.gain(), 0.4f);

  // A second of a quiet tone later the mix is untouched again.
  std::vector<float> quiet = Sine(0.3f, 440.0f, 48000);
  limiter.Process(quiet.data(), 48000, 2);
  EXPECT_EQ(limiter.gain(), 1.0f);
  const std::vector<float> tail = Sine(0.3f, 440.0f, 4800);
  std::vector<float> out = tail;
  limiter.Process(out.data(), 4800, 2);
  EXPECT_EQ(out, tail);
}

}  // namespace
