/*
 * Builds clips through factories that fill the private fields while the object is still mutable,
 * then hand it out as a shared pointer to const. Clips with known samples or a file get their
 * length at once. A clip with a sample maker starts empty, and the header's accessors call back
 * into MakeSamples when its length or samples are first asked for.
 */
#include "Engine/Audio/AudioClip.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {
// NaN, infinite and negative lengths all become 0.
float ValidLength(float length) { return std::isfinite(length) && length > 0.0f ? length : 0.0f; }

void CheckFormat(const std::string& name, int channels, int frequency) {
  if (channels <= 0 || frequency <= 0) {
    throw std::invalid_argument("AudioClip '" + name + "' needs at least one channel and a positive sample rate");
  }
}
}  // namespace

AudioClip::AudioClip(std::string name, float length, int channels, int frequency)
    : name_(std::move(name)), length_(ValidLength(length)), channels_(channels), frequency_(frequency) {}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, float length) {
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), length, 1, 44100));
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                        int frequency) {
  // Must come first: the next line divides by `channels`, and the error message needs `name`
  // before it is moved away.
  CheckFormat(name, channels, frequency);
  // Whole-number division drops an incomplete last frame: 5 samples in 2 channels count as 2
  // frames.
  const double frames = static_cast<double>(samples.size() / static_cast<std::size_t>(channels));
  std::unique_ptr<AudioClip> clip(new AudioClip(std::move(name), static_cast<float>(frames / frequency), channels, frequency));
  clip->samples_ = std::move(samples);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromSampleMaker(std::string name, std::function<std::vector<float>()> make,
                                                            int channels, int frequency) {
  CheckFormat(name, channels, frequency);
  // The 0 is a placeholder that length() replaces before returning.
  std::unique_ptr<AudioClip> clip(new AudioClip(std::move(name), 0.0f, channels, frequency));
  clip->make_ = std::move(make);
  return clip;
}

// Runs inside Resolve's call_once, so if `make_` throws, the flag stays unset and the next access
// tries again.
void AudioClip::MakeSamples() const {
  samples_ = make_();
  const double frames = static_cast<double>(samples_.size() / static_cast<std::size_t>(channels_));
  length_ = static_cast<float>(frames / frequency_);
}

std::shared_ptr<const AudioClip> AudioClip::FromFile(std::string name, std::string filePath, float length,
                                                     int channels, int frequency) {
  CheckFormat(name, channels, frequency);
  std::unique_ptr<AudioClip> clip(new AudioClip(std::move(name), length, channels, frequency));
  clip->filePath_ = std::move(filePath);
  return clip;
}

}  // namespace Engine
