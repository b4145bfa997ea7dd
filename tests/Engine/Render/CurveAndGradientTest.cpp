/*
 * Evaluates curves and gradients at chosen times and compares the results with values worked out
 * by hand. Curves blend between keys using the slopes stored in them, and outside the keys they
 * hold or continue the end values; gradients blend colour and alpha from two separate key lists.
 * Both accept keys in any order and sort them by time.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/Gradient.h"

namespace {

using Engine::AnimationCurve;
using Engine::Color;
using Engine::CurveEnd;
using Engine::CurveKey;
using Engine::Gradient;

struct CurveCase {
  float time;
  float expected;
};

// The message names the time, because one call checks a whole table.
void ExpectCurve(const AnimationCurve& curve, const std::vector<CurveCase>& cases) {
  for (const CurveCase& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-6f) << "at " << c.time;
}

TEST(AnimationCurve, ZeroTangentsBlendWithTheSmoothStepAndHoldTheEnds) {
  // v0 + (v1 - v0)(3u^2 - 2u^3) between keys.
  const AnimationCurve shake{{0.0f, 0.0f}, {0.25f, 1.0f}, {0.75f, -1.0f}, {1.0f, 0.0f}};
  // At 0.375, u = (0.375 - 0.25) / 0.5 = 0.25, the blend is 0.1875 - 0.03125 = 0.15625, and 1 - 2
  // * 0.15625 = 0.6875.
  ExpectCurve(shake, {
                         {-1.0f, 0.0f},
                         {0.0f, 0.0f},
                         {0.125f, 0.5f},
                         {0.25f, 1.0f},
                         {0.375f, 0.6875f},
                         {0.5f, 0.0f},
                         {0.875f, -0.5f},
                         {1.0f, 0.0f},
                         {3.0f, 0.0f},
                     });
}

TEST(AnimationCurve, TangentsShapeTheHermiteSegment) {
  // The last two numbers of a key are its incoming and outgoing slope. At u = 0.5 the values alone
  // give 0.5 and the outgoing slope adds 2 * 0.125, which makes 0.75.
  const AnimationCurve eased{CurveKey{0.0f, 0.0f, 0.0f, 2.0f}, CurveKey{1.0f, 1.0f, 0.0f, 0.0f}};
  ExpectCurve(eased, {{0.25f, 0.4375f}, {0.5f, 0.75f}});

  // Slopes scale with the segment's duration: the same shape stretched over two seconds.
  const AnimationCurve stretched{CurveKey{0.0f, 0.0f, 0.0f, 1.0f}, CurveKey{2.0f, 1.0f, 0.0f, 0.0f}};
  ExpectCurve(stretched, {{0.5f, 0.4375f}, {1.0f, 0.75f}});

  const float infinity = std::numeric_limits<float>::infinity();
  // An infinite slope turns the segment into a step: the left value holds until the next key is
  // reached. Put into the formula, it would give infinite or undefined results.
  const AnimationCurve step{CurveKey{0.0f, 1.0f, 0.0f, infinity}, CurveKey{1.0f, 3.0f, 0.0f, 0.0f}};
  ExpectCurve(step, {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.999f, 1.0f}, {1.0f, 3.0f}});
}

TEST(AnimationCurve, ConstantAndLinearCurvesWithClampedOrLinearEnds) {
  ExpectCurve(AnimationCurve::Constant(0.0f, 1.0f, 5.0f), {{-2.0f, 5.0f}, {0.5f, 5.0f}, {4.0f, 5.0f}});

  AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
  ExpectCurve(line, {{-1.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 2.0f}, {3.0f, 4.0f}});
  line.SetEnds(CurveEnd::Linear, CurveEnd::Linear);
  // The slope is 4 / 2 = 2, so one second before the start gives -2 and one second after the end
  // gives 6, where clamped ends gave 0 and 4.
  ExpectCurve(line, {{-1.0f, -2.0f}, {1.0f, 2.0f}, {3.0f, 6.0f}});
}

TEST(AnimationCurve, KeysAreKeptInTimeOrderWithOneKeyPerTime) {
  EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
  ExpectCurve(AnimationCurve{{0.5f, 7.0f}}, {{0.0f, 7.0f}, {9.0f, 7.0f}});

  // The third key repeats the time 1.0 and is dropped. The first one keeps its value 1, so the
  // middle is 0.5; with 9 it would be 4.5.
  AnimationCurve curve{{1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 9.0f}};
  ASSERT_EQ(curve.keyCount(), 2);
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
  // AddKey returns the index of the new key, or -1 when that time is taken, and then leaves the
  // curve unchanged.
  EXPECT_EQ(curve.AddKey(1.0f, 5.0f), -1);
  EXPECT_EQ(curve.AddKey(0.5f, 2.0f), 1);
  EXPECT_NEAR(curve.Evaluate(0.5f), 2.0f, 1e-6f);
  curve.RemoveKey(1);
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
  // Two keys are left, with indices 0 and 1, so 2 is just out of range.
  EXPECT_THROW(curve.RemoveKey(2), std::out_of_range);
}

TEST(Gradient, ColourAndAlphaKeysBlendSeparatelyAndHoldBeyondTheEnds) {
  Gradient gradient;
  // The colour keys' own alpha plays no part.
  gradient.SetKeys({{Color::Blue().WithAlpha(0.2f), 1.0f}, {Color::Red(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
  struct Case {
    float time;
    Color expected;
  };
  // At 0.25 the colour is a quarter of the way from red to blue, while the alpha is already
  // halfway from 1 to 0 because its keys end at 0.5. From there on the alpha stays 0 while the
  // colour goes on changing.
  const std::vector<Case> cases = {
      {-1.0f, {1.0f, 0.0f, 0.0f, 1.0f}}, {0.0f, {1.0f, 0.0f, 0.0f, 1.0f}}, {0.25f, {0.75f, 0.0f, 0.25f, 0.5f}},
      {0.5f, {0.5f, 0.0f, 0.5f, 0.0f}},  {1.0f, {0.0f, 0.0f, 1.0f, 0.0f}}, {2.0f, {0.0f, 0.0f, 1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    const Color got = gradient.Evaluate(c.time);
    EXPECT_NEAR(got.r, c.expected.r, 1e-6f) << "at " << c.time;
    EXPECT_NEAR(got.g, c.expected.g, 1e-6f) << "at " << c.time;
    EXPECT_NEAR(got.b, c.expected.b, 1e-6f) << "at " << c.time;
    EXPECT_NEAR(got.a, c.expected.a, 1e-6f) << "at " << c.time;
  }
}

TEST(Gradient, ADayCycleAndTheDefaults) {
  Gradient day;
  day.SetKeys({{Color::Black(), 0.0f}, {Color::White(), 0.5f}, {Color::Black(), 1.0f}}, {});
  EXPECT_EQ(day.Evaluate(0.75f), (Color{0.5f, 0.5f, 0.5f, 1.0f}));  // no alpha keys: opaque
  EXPECT_EQ(Gradient{}.Evaluate(0.3f), Color::White());
  // The factor is clamped to 1, so 2 gives the end colour and does not overshoot.
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
}

}  // namespace
