/*
 * Draws engine random numbers from one shared Mersenne Twister, created on first use with a
 * clock-based seed and restarted by InitState.
 */
#include "Engine/Core/Random.h"

#include <chrono>
#include <random>

namespace Engine {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(static_cast<std::uint32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}
// 2^24 steps keep every result exactly representable as a float, 1 included.
constexpr std::uint32_t kSteps = 1u << 24;
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

float Random::Value() {
  std::uniform_int_distribution<std::uint32_t> steps(0, kSteps);
  return static_cast<float>(steps(Generator())) / static_cast<float>(kSteps);
}

int Random::Range(int minInclusive, int maxExclusive) {
  // Returning early also keeps maxExclusive - 1 from overflowing and the distribution's bounds in
  // order; Range(0, 3) passes 0 and 2 and yields 0, 1 or 2.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> values(minInclusive, maxExclusive - 1);
  return values(Generator());
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace Engine
