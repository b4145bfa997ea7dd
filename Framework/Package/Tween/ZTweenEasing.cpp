// The ease table of ZTween and the closest-angle rule.
#include <algorithm>
#include <cmath>

#include "Framework/Package/Tween/ZTween.h"

namespace Halvex::Framework::Tween {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// Sets how far the back curves overshoot: with 1.70158 the peak lies about a tenth of the distance
// beyond the end.
constexpr float kBack = 1.70158f;
// This is kBack times 1.525. Each half of the in-out curve spans half the distance, so the larger
// factor is needed to keep the overshoot near a tenth of the whole.
constexpr float kBackInOut = 2.5949094f;
constexpr float kElasticPeriod = 0.3f;
// A quarter of kElasticPeriod. It puts the sine at -1 where its argument is zero, which makes the
// elastic formulas meet their ends.
constexpr float kElasticShift = 0.075f;

// Four parabolas of equal steepness, split at 4/11, 8/11 and 10/11. Each offset moves r to the
// centre of its arc, and the added constant is that arc's lowest point, so neighbours meet at 1.
// For r = 0.5 the second arc gives 7.5625 * 0.04545^2 + 0.75, about 0.766.
float Bounce(float r) {
  constexpr float k = 7.5625f;
  if (r < 0.36363637f) return k * r * r;
  if (r < 0.72727275f) {
    r -= 0.54545456f;
    return k * r * r + 0.75f;
  }
  if (r < 0.90909094f) {
    r -= 0.8181818f;
    return k * r * r + 0.9375f;
  }
  r -= 0.95454544f;
  return k * r * r + 0.984375f;
}

// A circle's height; a ratio carried just past an end would otherwise take the root of a
// negative number.
float Root(float v) { return std::sqrt(std::max(0.0f, v)); }

}  // namespace

const Engine::AnimationCurve& ZTween::shakeAnimationCurve() {
  // Built once, on the first call, and then shared. The first and last keys are 0, so a shake
  // leaves no offset behind: start 10 with amplitude 2 passes 12 at a quarter, 8 at three quarters
  // and rests at 10.
  static const Engine::AnimationCurve curve{{0.0f, 0.0f}, {0.25f, 1.0f}, {0.75f, -1.0f}, {1.0f, 0.0f}};
  return curve;
}

const Engine::AnimationCurve& ZTween::punchAnimationCurve() {
  // The swings alternate around 0 and shrink, from nearly the full amplitude down to 0 at the last
  // key.
  static const Engine::AnimationCurve curve{
      {0.0f, 0.0f},          {0.112586f, 0.9976035f},  {0.3120486f, -0.1720615f},
      {0.4316337f, 0.07030682f}, {0.5524869f, -0.03141804f}, {0.6549395f, 0.003909959f},
      {0.770987f, -0.009817753f}, {0.8838775f, 0.001939224f}, {1.0f, 0.0f}};
  return curve;
}

// Returns an angle that points the same way as `to` but may lie outside 0..360, so that plain
// interpolation from `from` takes the short way. For 350 -> 10 the distances are a = 340, b = 20,
// m = 700, and the result is 370; for 10 -> 350 it is -10.
float ZTween::GetClosestRotation(float from, float to) {
  // Whole turns first, so that 0 -> 720 rests at 0 instead of spinning; the three-way rule
  // below then picks the short way, and an exact half turn never keeps `to`.
  const float turns = std::trunc((to - from) / 360.0f);
  if (turns != 0.0f) to -= turns * 360.0f;
  const float a = std::fabs(to - from);
  const float b = std::fabs(to + 360.0f - from);
  const float m = std::fabs(to - 360.0f - from);
  if (a < b && a < m) return to;
  // Ties end up here or below because the tests are strict: 0 -> 180 has a = m = 180 and gives
  // -180, while 180 -> 0 has a = b = 180 and gives 360.
  if (m < b) return to - 360.0f;
  return to + 360.0f;
}

// The three quad curves take the distance d, unlike the later curves, which take the end value e.
// Passing an end value here would shift the result by s.
float ZTween::CalculateEaseInQuad(float s, float d, float r) { return s + d * r * r; }
float ZTween::CalculateEaseOutQuad(float s, float d, float r) { return s - d * r * (r - 2.0f); }
float ZTween::CalculateEaseInOutQuad(float s, float d, float r) {
  const float t = 2.0f * r;
  if (t < 1.0f) return s + d / 2.0f * t * t;
  // At t = 1 the bracket is -1 and yields s + d / 2, where the first half stops; at t = 2 it is -2
  // and yields s + d.
  return s - d / 2.0f * ((t - 1.0f) * (t - 3.0f) - 1.0f);
}

float ZTween::CalculateEaseInCubic(float s, float e, float r) { return s + (e - s) * r * r * r; }
float ZTween::CalculateEaseOutCubic(float s, float e, float r) {
  // Moves the ratio to -1..0, so the steep part of the cube comes first: r = 0.5 gives -0.125 + 1
  // = 0.875 of the distance.
  const float t = r - 1.0f;
  return s + (e - s) * (t * t * t + 1.0f);
}
float ZTween::CalculateEaseInOutCubic(float s, float e, float r) {
  const float c = e - s;
  const float t = 2.0f * r;
  if (t < 1.0f) return s + c / 2.0f * t * t * t;
  // The second half runs u from -1 to 0. At r = 0.5 both branches give s + c / 2, so the curve has
  // no jump there.
  const float u = t - 2.0f;
  return s + c / 2.0f * (u * u * u + 2.0f);
}

float ZTween::CalculateEaseInQuart(float s, float e, float r) { return s + (e - s) * r * r * r * r; }
float ZTween::CalculateEaseOutQuart(float s, float e, float r) {
  const float t = r - 1.0f;
  // An even power loses the sign of t, hence the subtraction here where the cubic and quint forms
  // add: r = 0.5 gives 1 - 0.0625 = 0.9375 of the distance.
  return s - (e - s) * (t * t * t * t - 1.0f);
}
float ZTween::CalculateEaseInOutQuart(float s, float e, float r) {
  const float c = e - s;
  const float t = 2.0f * r;
  if (t < 1.0f) return s + c / 2.0f * t * t * t * t;
  const float u = t - 2.0f;
  return s - c / 2.0f * (u * u * u * u - 2.0f);
}

float ZTween::CalculateEaseInQuint(float s, float e, float r) { return s + (e - s) * r * r * r * r * r; }
float ZTween::CalculateEaseOutQuint(float s, float e, float r) {
  const float t = r - 1.0f;
  return s + (e - s) * (t * t * t * t * t + 1.0f);
}
float ZTween::CalculateEaseInOutQuint(float s, float e, float r) {
  const float c = e - s;
  const float t = 2.0f * r;
  if (t < 1.0f) return s + c / 2.0f * t * t * t * t * t;
  const float u = t - 2.0f;
  return s + c / 2.0f * (u * u * u * u * u + 2.0f);
}

float ZTween::CalculateEaseInSine(float s, float e, float r) {
  const float c = e - s;
  // The cosine falls from 1 to 0 over a quarter wave, so the distance still missing shrinks slowly
  // at first; r = 0.5 has covered about 0.293.
  return s + c - c * std::cos(r * kHalfPi);
}
float ZTween::CalculateEaseOutSine(float s, float e, float r) { return s + (e - s) * std::sin(r * kHalfPi); }
float ZTween::CalculateEaseInOutSine(float s, float e, float r) {
  return s - (e - s) / 2.0f * (std::cos(r * kPi) - 1.0f);
}

// The exponential curves never reach their far end by themselves (they stop a 1,024th short),
// so the ends are exact.
float ZTween::CalculateEaseInExpo(float s, float e, float r) {
  if (r <= 0.0f) return s;
  // The covered part doubles with each tenth of the ratio: r = 0.5 gives 2^-5, a 32nd of the
  // distance.
  return s + (e - s) * std::exp2(10.0f * (r - 1.0f));
}
float ZTween::CalculateEaseOutExpo(float s, float e, float r) {
  if (r >= 1.0f) return e;
  return s + (e - s) * (1.0f - std::exp2(-10.0f * r));
}
float ZTween::CalculateEaseInOutExpo(float s, float e, float r) {
  if (r <= 0.0f) return s;
  if (r >= 1.0f) return e;
  const float c = e - s;
  // Runs from -1 to 1 and is 0 at the middle, where both branches give s + c / 2.
  const float t = 2.0f * r - 1.0f;
  if (2.0f * r < 1.0f) return s + c / 2.0f * std::exp2(10.0f * t);
  return s + c / 2.0f * (2.0f - std::exp2(-10.0f * t));
}

float ZTween::CalculateEaseInCirc(float s, float e, float r) { return s - (e - s) * (Root(1.0f - r * r) - 1.0f); }
float ZTween::CalculateEaseOutCirc(float s, float e, float r) {
  const float t = r - 1.0f;
  return s + (e - s) * Root(1.0f - t * t);
}
float ZTween::CalculateEaseInOutCirc(float s, float e, float r) {
  const float c = e - s;
  const float t = 2.0f * r;
  if (t < 1.0f) return s - c / 2.0f * (Root(1.0f - t * t) - 1.0f);
  const float u = t - 2.0f;
  return s + c / 2.0f * (Root(1.0f - u * u) + 1.0f);
}

float ZTween::CalculateEaseInBounce(float s, float e, float r) {
  const float c = e - s;
  // The out bounce mirrored in time and in value, so the small hops come first and the last arc
  // lands on e.
  return s + c - Bounce(1.0f - r) * c;
}
float ZTween::CalculateEaseOutBounce(float s, float e, float r) { return s + (e - s) * Bounce(r); }
float ZTween::CalculateEaseInOutBounce(float s, float e, float r) {
  const float c = e - s;
  // Each half replays a full bounce at double speed and half height. Bounce(0) is 0, so both
  // halves meet at s + c / 2.
  if (r < 0.5f) return s + (c - Bounce(1.0f - 2.0f * r) * c) / 2.0f;
  return s + c / 2.0f + Bounce(2.0f * r - 1.0f) * c / 2.0f;
}

float ZTween::CalculateEaseInBack(float s, float e, float r) {
  // The last factor is negative until r reaches kBack / (kBack + 1), about 0.63, so the value
  // first moves away from e, behind s.
  return s + (e - s) * r * r * ((kBack + 1.0f) * r - kBack);
}
float ZTween::CalculateEaseOutBack(float s, float e, float r) {
  const float t = r - 1.0f;
  return s + (e - s) * (t * t * ((kBack + 1.0f) * t + kBack) + 1.0f);
}
float ZTween::CalculateEaseInOutBack(float s, float e, float r) {
  const float c = e - s;
  const float t = 2.0f * r;
  if (t < 1.0f) return s + c / 2.0f * t * t * ((kBackInOut + 1.0f) * t - kBackInOut);
  const float u = t - 2.0f;
  return s + c / 2.0f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
}

float ZTween::CalculateEaseInElastic(float s, float e, float r) {
  // At r = 0 the formula alone would be about a 2,048th of the distance off, so the start is
  // returned exactly.
  if (r == 0.0f) return s;
  if (r == 1.0f) return e;
  const float c = e - s;
  const float t = r - 1.0f;
  // One swing takes 0.3 of the ratio, while the power of two doubles the swing with each tenth.
  return s - c * std::exp2(10.0f * t) * std::sin((t - kElasticShift) * kTwoPi / kElasticPeriod);
}
float ZTween::CalculateEaseOutElastic(float s, float e, float r) {
  if (r == 0.0f) return s;
  if (r == 1.0f) return e;
  const float c = e - s;
  return s + c + c * std::exp2(-10.0f * r) * std::sin((r - kElasticShift) * kTwoPi / kElasticPeriod);
}
float ZTween::CalculateEaseInOutElastic(float s, float e, float r) {
  if (r == 0.0f) return s;
  if (2.0f * r == 2.0f) return e;
  const float c = e - s;
  const float t = 2.0f * r - 1.0f;
  // At r = 0.5 this angle is a negative quarter turn with sine -1, so both branches give s + c /
  // 2.
  const float a = (t - kElasticShift) * kTwoPi / kElasticPeriod;
  if (2.0f * r < 1.0f) return s - c / 2.0f * std::exp2(10.0f * t) * std::sin(a);
  return s + c + c / 2.0f * std::exp2(-10.0f * t) * std::sin(a);
}

float ZTween::CalculateEaseSpring(float s, float e, float r) {
  // Beyond 1 the base 1 - q would be negative, and std::pow with the exponent 2.2 would return
  // NaN. At q = 1 the wobble vanishes and the result is e.
  const float q = std::clamp(r, 0.0f, 1.0f);
  const float shaped =
      (q + std::sin(kPi * q * (0.2f + 2.5f * q * q * q)) * std::pow(1.0f - q, 2.2f)) * (1.0f + 1.2f * (1.0f - q));
  return s + (e - s) * shaped;
}

float ZTween::CalculateTweenOnAnimationCurve(float start, float diff, float r, const Engine::AnimationCurve& curve) {
  return start + curve.Evaluate(r) * diff;
}

// Needs d = e - s, because the quads and the straight line use d while the rest work from e. A
// mismatch would make curves end at different values.
float ZTween::Ease(ZTweenEaseType easeType, float s, float e, float d, float r) {
  switch (easeType) {
    case ZTweenEaseType::EASE_OUT_QUAD: return CalculateEaseOutQuad(s, d, r);
    case ZTweenEaseType::EASE_IN_QUAD: return CalculateEaseInQuad(s, d, r);
    case ZTweenEaseType::EASE_IN_OUT_QUAD: return CalculateEaseInOutQuad(s, d, r);
    case ZTweenEaseType::EASE_IN_CUBIC: return CalculateEaseInCubic(s, e, r);
    case ZTweenEaseType::EASE_OUT_CUBIC: return CalculateEaseOutCubic(s, e, r);
    case ZTweenEaseType::EASE_IN_OUT_CUBIC: return CalculateEaseInOutCubic(s, e, r);
    case ZTweenEaseType::EASE_IN_QUART: return CalculateEaseInQuart(s, e, r);
    case ZTweenEaseType::EASE_OUT_QUART: return CalculateEaseOutQuart(s, e, r);
    case ZTweenEaseType::EASE_IN_OUT_QUART: return CalculateEaseInOutQuart(s, e, r);
    case ZTweenEaseType::EASE_IN_QUINT: return CalculateEaseInQuint(s, e, r);
    case ZTweenEaseType::EASE_OUT_QUINT: return CalculateEaseOutQuint(s, e, r);
    case ZTweenEaseType::EASE_IN_OUT_QUINT: return CalculateEaseInOutQuint(s, e, r);
    case ZTweenEaseType::EASE_IN_SINE: return CalculateEaseInSine(s, e, r);
    case ZTweenEaseType::EASE_OUT_SINE: return CalculateEaseOutSine(s, e, r);
    case ZTweenEaseType::EASE_IN_OUT_SINE: return CalculateEaseInOutSine(s, e, r);
    case ZTweenEaseType::EASE_IN_EXPO: return CalculateEaseInExpo(s, e, r);
    case ZTweenEaseType::EASE_OUT_EXPO: return CalculateEaseOutExpo(s, e, r);
    case ZTweenEaseType::EASE_IN_OUT_EXPO: return CalculateEaseInOutExpo(s, e, r);
    case ZTweenEaseType::EASE_IN_CIRC: return CalculateEaseInCirc(s, e, r);
    case ZTweenEaseType::EASE_OUT_CIRC: return CalculateEaseOutCirc(s, e, r);
    case ZTweenEaseType::EASE_IN_OUT_CIRC: return CalculateEaseInOutCirc(s, e, r);
    case ZTweenEaseType::EASE_IN_BOUNCE: return CalculateEaseInBounce(s, e, r);
    case ZTweenEaseType::EASE_OUT_BOUNCE: return CalculateEaseOutBounce(s, e, r);
    case ZTweenEaseType::EASE_IN_OUT_BOUNCE: return CalculateEaseInOutBounce(s, e, r);
    case ZTweenEaseType::EASE_IN_BACK: return CalculateEaseInBack(s, e, r);
    case ZTweenEaseType::EASE_OUT_BACK: return CalculateEaseOutBack(s, e, r);
    case ZTweenEaseType::EASE_IN_OUT_BACK: return CalculateEaseInOutBack(s, e, r);
    case ZTweenEaseType::EASE_IN_ELASTIC: return CalculateEaseInElastic(s, e, r);
    case ZTweenEaseType::EASE_OUT_ELASTIC: return CalculateEaseOutElastic(s, e, r);
    case ZTweenEaseType::EASE_IN_OUT_ELASTIC: return CalculateEaseInOutElastic(s, e, r);
    case ZTweenEaseType::EASE_SPRING: return CalculateEaseSpring(s, e, r);
    // The amplitude is the end value given at creation.
    case ZTweenEaseType::SHAKE: return CalculateTweenOnAnimationCurve(s, e, r, shakeAnimationCurve());
    case ZTweenEaseType::PUNCH: return CalculateTweenOnAnimationCurve(s, e, r, punchAnimationCurve());
    // Reached by LINEAR, and also by NOT_USED and SIZE, which have no case above.
    default: return s + r * d;
  }
}

}  // namespace Halvex::Framework::Tween
