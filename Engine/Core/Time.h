#pragma once
#include <cstdint>

namespace Engine {

/// Frame time of the running engine (all zero before it runs).
class Time {
 public:
  /// Scaled seconds of the current frame.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  /// Scaled seconds since start, as of the current frame.
  static double ScaledTime();
  static double UnscaledTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  /// Real seconds since the engine started, read now from its clock.
  static double RealtimeSinceStartup();
  /// Frames begun so far: 1 during the first frame.
  static std::int64_t FrameCount();
};

}  // namespace Engine
