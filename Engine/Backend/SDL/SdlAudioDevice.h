#pragma once
// Plays what the engine's audio sources play through SDL's sound device. The mixer's voice
// list is main-thread only, so the main thread mixes a little ahead into a ring buffer once
// per frame and the device's callback only drains that ring. Clips made from samples play as
// they are; clips from WAV files are decoded once and kept. Without a sound device the game
// goes on silent after one log line.
#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioLimiter.h"
#include "Engine/Audio/MixerVoice.h"
#include "Engine/Backend/SDL/AudioRingBuffer.h"

namespace Engine {

class AudioClip;

class SdlAudioDevice {
 public:
  static constexpr int kFrequency = 48000;
  static constexpr int kChannels = 2;
  /// Frames mixed ahead of the device: enough to ride out a slow frame, short enough that a
  /// sound starts with little delay.
  static constexpr int kBufferedFrames = 4096;

  SdlAudioDevice();
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  /// Opens the default device and starts it; false, with one warning, when none opens.
  bool Open(int frequency = kFrequency, int channels = kChannels);
  void Close();
  bool isOpen() const { return device_ != 0; }
  /// The device's format once open (samples are 32-bit floats, interleaved).
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

  /// Main thread, once per frame: tops the ring up with what the sources play now.
  void Update();
  /// Mixes `frames` frames of `voices` into `out` in the device's format and moves each voice's
  /// play position on; voices missing from `voices` are forgotten.
  void Mix(const std::vector<MixerVoice>& voices, float* out, int frames);

  /// Device thread: fills `out` with `count` samples from the ring, silence where it ran dry.
  void Pull(float* out, std::size_t count);
  /// Frames the device has taken since it opened, and the loudest sample among them.
  std::uint64_t framesPulled() const { return framesPulled_.load(); }
  float peakPulled() const { return peakPulled_.load(); }

 private:
  struct Cursor {
    std::uint64_t voiceId = 0;
    double frame = 0.0;
    bool seen = false;
  };
  struct Decoded {
    std::vector<float> samples;
    int channels = 0;
    int frequency = 0;
  };
  struct SampleView {
    const float* data = nullptr;
    std::size_t frames = 0;
    int channels = 0;
    int frequency = 0;
  };

  /// The clip's interleaved samples; none for a silent clip or a file that cannot be read.
  SampleView Samples(const AudioClip& clip);
  Cursor& CursorFor(const MixerVoice& voice, int clipFrequency);

  std::uint32_t device_ = 0;
  int frequency_ = kFrequency;
  int channels_ = kChannels;
  bool audioStarted_ = false;
  AudioRingBuffer ring_;
  AudioLimiter limiter_{kFrequency};
  std::vector<float> scratch_;
  std::vector<Cursor> cursors_;
  // Decoded files by path; a file that failed holds no samples, so it is tried once.
  std::unordered_map<std::string, Decoded> decoded_;
  std::atomic<std::uint64_t> framesPulled_{0};
  std::atomic<float> peakPulled_{0.0f};
};

}  // namespace Engine
