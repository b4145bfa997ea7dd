#pragma once
// Keeps a mix of many voices inside full scale. Below the ceiling the samples pass untouched;
// a frame that would pass it lowers the gain at once, just enough, for every channel alike, and
// the gain then returns to unity over the release time. So a burst of loud taps comes out
// quieter instead of clipped flat or wrapped, and a quiet mix is never touched.
#include <cstddef>

namespace Engine {

class AudioLimiter {
 public:
  /// The loudest sample the limiter lets out, a little under full scale.
  static constexpr float kCeiling = 0.98f;
  /// Seconds for the gain to come back most of the way (about 63 %) after a peak.
  static constexpr float kReleaseSeconds = 0.08f;

  explicit AudioLimiter(int frequency = 48000);

  /// Limits `frames` interleaved frames of `channels` channels in place.
  void Process(float* samples, std::size_t frames, int channels);
  /// The gain applied to the last frame processed: 1 when nothing was limited.
  float gain() const { return 1.0f - reduction_; }

 private:
  // The gain is kept as its distance below unity, which decays by a factor per frame: a float
  // gain creeping up to 1 would stall short of it.
  float reduction_ = 0.0f;
  /// The share of the reduction that remains after one frame.
  float keep_;
};

}  // namespace Engine
