#include "Engine/Audio/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Closer to unity than this the gain is unity: a limited burst leaves no lasting trace.
constexpr float kUnitySnap = 1e-4f;
}  // namespace

AudioLimiter::AudioLimiter(int frequency)
    : keep_(std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(frequency, 1))))) {}

void AudioLimiter::Process(float* samples, std::size_t frames, int channels) {
  if (channels <= 0) return;
  const auto width = static_cast<std::size_t>(channels);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    float* at = samples + frame * width;
    float peak = 0.0f;
    for (std::size_t c = 0; c < width; ++c) {
      // A voice that went wrong must not poison the device with a NaN.
      if (!std::isfinite(at[c])) at[c] = 0.0f;
      peak = std::max(peak, std::abs(at[c]));
    }
    if (reduction_ > 0.0f) {
      reduction_ *= keep_;
      if (reduction_ < kUnitySnap) reduction_ = 0.0f;
    }
    if (peak * (1.0f - reduction_) > kCeiling) reduction_ = 1.0f - kCeiling / peak;
    if (reduction_ == 0.0f) continue;
    const float gain = 1.0f - reduction_;
    for (std::size_t c = 0; c < width; ++c) at[c] *= gain;
  }
}

}  // namespace Engine
