#pragma once
// A mono sample buffer that sounds are mixed into: tones (oscillator, pitch glide, envelope,
// optional low-pass), bells and filtered noise bursts. A looped buffer wraps what runs past its
// end onto its start, so a music loop joins itself without a click.
#include <cstdint>
#include <utility>
#include <vector>

namespace Halvex::Vadozu::Pyrel::Art {

enum class SoundWave { Sine, Triangle, Square, Saw, Pulse };

/// Attack, then a fall towards `sustain` with the time constant `decay`, held while the note
/// sounds, then a linear `release`. Seconds; sustain is a level in [0, 1].
struct SoundEnvelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.0f;
  float release = 0.05f;
};

struct SoundTone {
  float start = 0.0f;
  /// Seconds from the start to the release.
  float duration = 0.1f;
  /// Hz at the start and at the release; the pitch glides between them on a log scale.
  float from = 440.0f;
  float to = 440.0f;
  SoundWave wave = SoundWave::Sine;
  float amplitude = 0.5f;
  SoundEnvelope envelope;
  /// Depth as a fraction of the pitch, and its rate in Hz.
  float vibrato = 0.0f;
  float vibratoRate = 5.0f;
  /// Low-pass cutoff as a multiple of the pitch, opening with the envelope; 0 leaves it open.
  float brightness = 0.0f;
};

struct SoundNoise {
  float start = 0.0f;
  float duration = 0.1f;
  float amplitude = 0.5f;
  SoundEnvelope envelope;
  /// Band-pass centre gliding from `from` to `to` Hz; resonance is its Q.
  float from = 2000.0f;
  float to = 2000.0f;
  float resonance = 0.7f;
  /// Takes the high-pass output instead of the band-pass one.
  bool highPass = false;
};

class SoundBuffer {
 public:
  static constexpr int kRate = 22050;

  /// `frames` samples of silence; a looped buffer wraps writes past its end.
  SoundBuffer(int frames, bool looped, std::uint32_t seed);
  static SoundBuffer Seconds(float seconds, std::uint32_t seed);

  int Frames() const { return static_cast<int>(samples_.size()); }
  static int FrameOf(float seconds);
  std::vector<float>& samples() { return samples_; }

  void AddTone(const SoundTone& tone);
  /// A struck bell or chime: a few inharmonic partials, the higher ones dying faster.
  void AddBell(float start, float frequency, float amplitude, float decay);
  void AddNoise(const SoundNoise& noise);
  /// A drum: a sine falling from `from` to `to` Hz with a short decay.
  void AddThump(float start, float from, float to, float amplitude, float decay);

  /// Scales every sample so the loudest reaches `peak` (a silent buffer stays silent).
  void Normalize(float peak);
  /// Fades the last `seconds` to silence, so a sound cut at the buffer's end does not click.
  void FadeOut(float seconds);
  /// Hands the samples over, leaving the buffer empty.
  std::vector<float> Take() { return std::move(samples_); }

  /// Hz of a MIDI note number (69 is A at 440 Hz).
  static float Midi(float note);
  /// sin(2 pi x), for `x` of zero or more cycles.
  static float Sine(double x) {
    // An odd polynomial after folding onto a quarter cycle: its error is far below what a
    // 16-bit output could carry, at a fraction of the library's cost.
    double q = x - static_cast<double>(static_cast<long long>(x));
    if (q >= 0.5) q -= 1.0;
    if (q > 0.25) q = 0.5 - q;
    if (q < -0.25) q = -0.5 - q;
    const double r = 6.283185307179586 * q;
    const double r2 = r * r;
    return static_cast<float>(r * (1.0 + r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 / 362880.0)))));
  }
  /// One cycle of `wave` at `phase` in [0, 1).
  static float WaveAt(SoundWave wave, double phase) {
    switch (wave) {
      case SoundWave::Sine:
        return Sine(phase);
      case SoundWave::Triangle:
        return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
      case SoundWave::Square:
        return phase < 0.5 ? 0.7f : -0.7f;
      case SoundWave::Saw:
        return static_cast<float>(0.6 * (2.0 * phase - 1.0));
      case SoundWave::Pulse:
        return phase < 0.25 ? 0.6f : -0.2f;
    }
    return 0.0f;
  }
  /// Uniform in [-1, 1].
  float NextNoise();

 private:
  /// Adds samples one after another from a frame on, wrapping in a looped buffer.
  struct Cursor {
    float* data;
    int frames;
    int index;
    bool looped;
    void Add(float value) {
      if (index >= 0 && index < frames) data[index] += value;
      if (++index >= frames && looped) index = 0;
    }
  };
  Cursor At(int frame);

  std::vector<float> samples_;
  bool looped_ = false;
  std::uint32_t noise_ = 1;
};

}  // namespace Halvex::Vadozu::Pyrel::Art
