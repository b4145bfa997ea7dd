#pragma once
#include <cstdint>

namespace Engine {

/// The engine's random source, one per process; seedable for repeatable runs.
class Random {
 public:
  static void InitState(std::uint32_t seed);
  /// Uniform in [0, 1], both ends included.
  static float Value();
  /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// Uniform float in [min, max], both ends included.
  static float Range(float min, float max);
};

}  // namespace Engine
