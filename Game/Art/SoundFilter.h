#pragma once
// A state-variable filter (trapezoidal form): stays stable up to the Nyquist frequency, so the
// cutoff may glide per sample, and gives its low, band and high outputs at once.
#include <cmath>
#include <numbers>

namespace Halvex::Vadozu::Pyrel::Art {

class SoundFilter {
 public:
  struct Output {
    float low = 0.0f;
    float band = 0.0f;
    float high = 0.0f;
  };

  /// `resonance` is the filter's Q: about 0.7 is flat, higher rings at the cutoff.
  void Set(float cutoff, float resonance, float rate) {
    const float nyquist = rate * 0.49f;
    const float clamped = cutoff < 10.0f ? 10.0f : (cutoff > nyquist ? nyquist : cutoff);
    const float g = std::tan(std::numbers::pi_v<float> * clamped / rate);
    k_ = 1.0f / (resonance > 0.05f ? resonance : 0.05f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  Output Process(float input) {
    const float v3 = input - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, input - k_ * v1 - v2};
  }

 private:
  float k_ = 1.4f;
  float a1_ = 1.0f;
  float a2_ = 0.0f;
  float a3_ = 0.0f;
  float ic1_ = 0.0f;
  float ic2_ = 0.0f;
};

}  // namespace Halvex::Vadozu::Pyrel::Art
