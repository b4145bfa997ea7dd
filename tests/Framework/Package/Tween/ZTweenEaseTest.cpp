// The ease table against the textbook easing formulas (double precision), with the constants
// the table fixes: back 1.70158 (in-out 1.70158 x 1.525), elastic period 0.3 shifted by a
// quarter period in all three elastic eases, bounce 7.5625 over 2.75.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "Framework/Package/Tween/ZTween.h"

namespace {

using Halvex::Framework::Tween::ZTween;
using Halvex::Framework::Tween::ZTweenEaseType;
using E = ZTweenEaseType;

constexpr double kPi = std::numbers::pi;

// Four parabolas with the same curvature, each lower in height than the last. Every bounce touches
// 1 where the pieces meet: at t = 1/2.75 the first gives 7.5625 / 7.5625 = 1, and at t = 1 the
// last gives 0.015625 + 0.984375 = 1.
double OutBounce(double t) {
  const double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
  if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
  return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

// Only the oscillation; the callers supply the decay. The shift of 0.075 is a quarter of the
// period 0.3, so Elastic(0) is -1 and the ease-out formula starts at -1 + 1 = 0.
double Elastic(double t) { return std::sin((t - 0.075) * 2 * kPi / 0.3); }

// Shapes work on the unit span; the test scales them by start + (end - start) * shape(t).
struct EaseCase {
  E type;
  std::function<double(double)> shape;  // progress from 0 to 1 for t from 0 to 1
};

// c2 is 2.5949095 and is used only by the in-out back ease.
const double c1 = 1.70158, c2 = 1.70158 * 1.525;

// Built once on first use and shared by several tests. NOT_USED and SIZE are expected to behave as
// linear. SHAKE and PUNCH are absent because they return to the start value and do not run to the
// end; they have their own test.
const std::vector<EaseCase>& Cases() {
  static const std::vector<EaseCase> cases = {
      {E::LINEAR, [](double t) { return t; }},
      {E::NOT_USED, [](double t) { return t; }},
      {E::SIZE, [](double t) { return t; }},
      {E::EASE_IN_QUAD, [](double t) { return t * t; }},
      {E::EASE_OUT_QUAD, [](double t) { return 1 - (1 - t) * (1 - t); }},
      {E::EASE_IN_OUT_QUAD, [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }},
      {E::EASE_IN_CUBIC, [](double t) { return t * t * t; }},
      {E::EASE_OUT_CUBIC, [](double t) { return 1 - std::pow(1 - t, 3); }},
      {E::EASE_IN_OUT_CUBIC, [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
      {E::EASE_IN_QUART, [](double t) { return std::pow(t, 4); }},
      {E::EASE_OUT_QUART, [](double t) { return 1 - std::pow(1 - t, 4); }},
      {E::EASE_IN_OUT_QUART, [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }},
      {E::EASE_IN_QUINT, [](double t) { return std::pow(t, 5); }},
      {E::EASE_OUT_QUINT, [](double t) { return 1 - std::pow(1 - t, 5); }},
      {E::EASE_IN_OUT_QUINT,
       [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }},
      {E::EASE_IN_SINE, [](double t) { return 1 - std::cos(t * kPi / 2); }},
      {E::EASE_OUT_SINE, [](double t) { return std::sin(t * kPi / 2); }},
      {E::EASE_IN_OUT_SINE, [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
      {E::EASE_IN_EXPO, [](double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }},
      {E::EASE_OUT_EXPO, [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
      {E::EASE_IN_OUT_EXPO,
       [](double t) {
         // The formula alone would give 1/2048 at 0 and miss 1 by as much, so both ends are
         // returned as they are.
         if (t == 0 || t == 1) return t;
         return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
       }},
      {E::EASE_IN_CIRC, [](double t) { return 1 - std::sqrt(1 - t * t); }},
      {E::EASE_OUT_CIRC, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
      {E::EASE_IN_OUT_CIRC,
       [](double t) {
         return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
       }},
      {E::EASE_IN_BOUNCE, [](double t) { return 1 - OutBounce(1 - t); }},
      {E::EASE_OUT_BOUNCE, [](double t) { return OutBounce(t); }},
      {E::EASE_IN_OUT_BOUNCE,
       [](double t) { return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; }},
      {E::EASE_IN_BACK, [](double t) { return (c1 + 1) * t * t * t - c1 * t * t; }},
      {E::EASE_OUT_BACK, [](double t) { return 1 + (c1 + 1) * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2); }},
      {E::EASE_IN_OUT_BACK,
       [](double t) {
         return t < 0.5 ? (std::pow(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                        : (std::pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
       }},
      {E::EASE_IN_ELASTIC,
       [](double t) { return t == 0 || t == 1 ? t : -std::pow(2, 10 * (t - 1)) * Elastic(t - 1); }},
      {E::EASE_OUT_ELASTIC,
       [](double t) { return t == 0 || t == 1 ? t : std::pow(2, -10 * t) * Elastic(t) + 1; }},
      {E::EASE_IN_OUT_ELASTIC,
       [](double t) {
         // The decaying sine does not reach the ends exactly, so they are set directly.
         if (t == 0 || t == 1) return t;
         // Maps the run to -1..1 with the middle at 0. There Elastic is -1, so the first half
         // arrives at 0.5 and the second leaves from 1 - 0.5 = 0.5.
         const double u = 2 * t - 1;
         return t < 0.5 ? -0.5 * std::pow(2, 10 * u) * Elastic(u) : 1 + 0.5 * std::pow(2, -10 * u) * Elastic(u);
       }},
      {E::EASE_SPRING,
       [](double t) {
         // The factor (1 - t) to the 2.2 removes the swing at t = 1, where the result is exactly
         // 1. Beyond 1 its base is negative and the power is NaN, so this formula is valid only
         // inside the run.
         return (t + std::sin(kPi * t * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2)) * (1 + 1.2 * (1 - t));
       }},
  };
  return cases;
}

// Failure messages show the ease as its enum number.
std::string Name(E type) { return std::to_string(static_cast<int>(type)); }

TEST(ZTweenEaseTest, EveryEaseFollowsItsFormulaAcrossTheRun) {
  // Unit span to the 1e-6 tolerance, then a shifted, reversed span (float rounding scales
  // with the span).
  struct Span {
    float start, end;
    double tolerance;
  };
  for (const Span span : {Span{0.0f, 1.0f, 1e-6}, Span{2.0f, -3.0f, 5e-6}}) {
    for (const EaseCase& c : Cases()) {
      for (int i = 0; i <= 64; ++i) {
        // Sixty-fourths are exact in both float and double, so the formula and the tested code get
        // the same t.
        const double t = i / 64.0;
        const double expected = span.start + (span.end - span.start) * c.shape(t);
        const float got =
            ZTween::Ease(c.type, span.start, span.end, span.end - span.start, static_cast<float>(t));
        EXPECT_NEAR(got, expected, span.tolerance) << "ease " << Name(c.type) << " at " << t;
      }
    }
  }
}

TEST(ZTweenEaseTest, EveryEaseStartsAndEndsExactlyOnItsValuesAndIsContinuousThere) {
  for (const EaseCase& c : Cases()) {
    // The start must match to the last bit, while the end may miss by 1e-6, about two float steps
    // at 7.
    EXPECT_EQ(ZTween::Ease(c.type, 2.0f, 7.0f, 5.0f, 0.0f), 2.0f) << Name(c.type);
    EXPECT_NEAR(ZTween::Ease(c.type, 2.0f, 7.0f, 5.0f, 1.0f), 7.0f, 1e-6) << Name(c.type);
    // Near the ends the value is near the end values: no jump into or out of the run (the
    // circ eases are steepest there, with a square-root slope).
    EXPECT_NEAR(ZTween::Ease(c.type, 2.0f, 7.0f, 5.0f, 1e-6f), 2.0f, 0.02) << Name(c.type);
    // In the worst case, a circ ease, a step of 1e-6 moves the value by the square root of 2e-6,
    // about 0.0014. Times the span of 5 that is 0.007, well within 0.02.
    EXPECT_NEAR(ZTween::Ease(c.type, 2.0f, 7.0f, 5.0f, 1.0f - 1e-6f), 7.0f, 0.02) << Name(c.type);
  }
  // The exponential eases as printed stop a 1,024th short of their far end.
  EXPECT_EQ(ZTween::CalculateEaseInExpo(0.0f, 1024.0f, 0.0f), 0.0f);
  // A span of 1024 turns the missing 1,024th into a whole unit: without special handling this
  // would be 1023.
  EXPECT_EQ(ZTween::CalculateEaseOutExpo(0.0f, 1024.0f, 1.0f), 1024.0f);
  EXPECT_EQ(ZTween::CalculateEaseInOutExpo(0.0f, 1024.0f, 0.0f), 0.0f);
  EXPECT_EQ(ZTween::CalculateEaseInOutExpo(0.0f, 1024.0f, 1.0f), 1024.0f);
}

TEST(ZTweenEaseTest, BackEasesOvershootByAboutATenth) {
  // The starting values lie outside the range of the curves, so the first sample replaces highest
  // and lowest.
  float highest = -1.0f, lowest = 2.0f, crossing = 0.0f;
  for (int i = 0; i <= 10000; ++i) {
    const float r = i / 10000.0f;
    highest = std::max(highest, ZTween::CalculateEaseOutBack(0.0f, 1.0f, r));
    const float in = ZTween::CalculateEaseInBack(0.0f, 1.0f, r);
    lowest = std::min(lowest, in);
    // Keeps the last ratio at which the curve is below its start. It turns positive at 1.70158 /
    // 2.70158, about 0.62985, and the samples are 1e-4 apart.
    if (in < 0.0f) crossing = r;
  }
  EXPECT_NEAR(highest, 1.1000041, 1e-5);
  EXPECT_NEAR(lowest, -0.1000041, 1e-5);
  EXPECT_NEAR(crossing, 0.6298, 2e-4);  // below the start until r is about 0.63
  EXPECT_NEAR(ZTween::CalculateEaseOutBack(0.0f, 1.0f, 0.5f), 1.0 + 0.25 * (2.70158 * -0.5 + 1.70158), 1e-6);
}

// Outside 0..1 some textbook formulas take the root of a negative number or a fractional power of
// one, so they cannot serve as a reference here. The test asks only for a number, not for a
// certain value.
TEST(ZTweenEaseTest, RatiosPastTheEndsNeverGiveNaN) {
  for (const EaseCase& c : Cases()) {
    for (const float r : {-0.25f, 1.25f}) {
      EXPECT_FALSE(std::isnan(ZTween::Ease(c.type, 0.0f, 1.0f, 1.0f, r))) << Name(c.type) << " at " << r;
    }
  }
}

TEST(ZTweenEaseTest, ShakeAndPunchSwingAroundTheStartByTheAmplitude) {
  struct Probe {
    E type;
    float r;
    double expected;
  };
  // Zero-tangent Hermite blend between the keys: v0 + (v1 - v0)(3u^2 - 2u^3).
  const auto hermite = [](double t0, double v0, double t1, double v1, double t) {
    const double u = (t - t0) / (t1 - t0);
    return v0 + (v1 - v0) * (3 * u * u - 2 * u * u * u);
  };
  const std::vector<Probe> probes = {
      {E::SHAKE, 0.0f, 5.0},
      {E::SHAKE, 0.25f, 7.0},
      {E::SHAKE, 0.5f, 5.0},
      {E::SHAKE, 0.75f, 3.0},
      {E::SHAKE, 1.0f, 5.0},
      {E::SHAKE, 0.125f, 5.0 + 2.0 * hermite(0, 0, 0.25, 1, 0.125)},
      {E::PUNCH, 0.0f, 5.0},
      {E::PUNCH, 0.112586f, 5.0 + 2.0 * 0.9976035},
      {E::PUNCH, 0.2f, 5.0 + 2.0 * hermite(0.112586, 0.9976035, 0.3120486, -0.1720615, 0.2)},
      {E::PUNCH, 1.0f, 5.0},
  };
  for (const Probe& p : probes) {
    // The end value given at creation is the amplitude; the difference plays no part.
    EXPECT_NEAR(ZTween::Ease(p.type, 5.0f, 2.0f, 123.0f, p.r), p.expected, 1e-5) << Name(p.type) << " at " << p.r;
  }
}

// The result is the start plus the signed short way, not an angle brought into 0..360, so a tween
// can run straight to it. From 350 to 10 the difference of -340 becomes 20, which gives 370.
TEST(ZTweenEaseTest, ClosestRotationTakesTheShortWayAndUnwindsWholeTurns) {
  struct Case {
    float from, to, expected;
  };
  // Whole turns are dropped: 0 to -700 leaves 20, and 90 to 1170 is three full turns, so it stays
  // at 90. For a half turn both ways are equally long and the one away from the given target is
  // taken.
  const std::vector<Case> cases = {
      {350.0f, 10.0f, 370.0f}, {10.0f, 350.0f, -10.0f}, {10.0f, 20.0f, 20.0f},
      {0.0f, 180.0f, -180.0f},  // an exact half turn never keeps the target
      {180.0f, 0.0f, 360.0f},   {0.0f, 720.0f, 0.0f},   {0.0f, -700.0f, 20.0f},
      {0.0f, 540.0f, -180.0f},  {90.0f, 1170.0f, 90.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ZTween::GetClosestRotation(c.from, c.to), c.expected) << c.from << " -> " << c.to;
  }
}

}  // namespace
