#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

/// A sound: its name and length, and either sample data, a file a back end decodes, or
/// nothing (a silent clip that still takes its time, as tests use). Clips are shared and never
/// change; sources and tables match them by identity.
class AudioClip {
 public:
  /// Silence lasting `length` seconds.
  static std::shared_ptr<const AudioClip> Silent(std::string name, float length);
  /// Interleaved samples in [-1, 1]. The factories with a format throw std::invalid_argument
  /// for fewer than one channel or a sample rate that is not positive.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                      int frequency);
  /// Samples made by `make` when the clip is first played or read, not before: a game that
  /// synthesises its sounds need not wait for all of them before it takes input.
  static std::shared_ptr<const AudioClip> FromSampleMaker(std::string name, std::function<std::vector<float>()> make,
                                                          int channels, int frequency);
  /// A sound file that the back end reads, of known length and format.
  static std::shared_ptr<const AudioClip> FromFile(std::string name, std::string filePath, float length, int channels,
                                                   int frequency);

  const std::string& Name() const { return name_; }
  /// Seconds.
  float length() const {
    Resolve();
    return length_;
  }
  int channels() const { return channels_; }
  /// Sample frames per second.
  int frequency() const { return frequency_; }
  /// Empty unless the clip was made from samples.
  const std::vector<float>& sampleData() const {
    Resolve();
    return samples_;
  }
  /// Empty unless the clip comes from a file.
  const std::string& filePath() const { return filePath_; }

 private:
  AudioClip(std::string name, float length, int channels, int frequency);
  /// Runs the sample maker once, if the clip has one.
  void Resolve() const {
    if (make_) std::call_once(made_, [this] { MakeSamples(); });
  }
  void MakeSamples() const;

  std::string name_;
  mutable float length_ = 0.0f;
  int channels_ = 1;
  int frequency_ = 44100;
  mutable std::vector<float> samples_;
  std::string filePath_;
  std::function<std::vector<float>()> make_;
  mutable std::once_flag made_;
};

}  // namespace Engine
