/*
 * Mixes synthesised sounds into one array of float samples. Tones and noise bursts each walk an
 * envelope sample by sample, shape an oscillator or filtered noise with it, and add the result
 * through a cursor that either wraps or drops what falls outside. Bells and thumps are only
 * presets built on the tone path. Because everything is added, layers may sum past 1 until the
 * buffer is normalised, so levels are settled after the last sound is mixed.
 */
#include "Game/Art/SoundBuffer.h"

#include <algorithm>
#include <cmath>

#include "Game/Art/SoundFilter.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {
// Serves EnvelopeWalk; inside SoundBuffer's own members the name kRate finds the class's integer
// constant first.
constexpr float kRate = static_cast<float>(SoundBuffer::kRate);
constexpr double kSecondsPerFrame = 1.0 / SoundBuffer::kRate;

/// Walks an envelope one sample at a time: the fall is a running product, not an exp per sample.
class EnvelopeWalk {
 public:
  // Attack and release last at least one frame, so Next never divides by zero. A decay of 0.1 s
  // gives a step of exp(-1/2205), which brings the fall to about 0.37 after 2205 samples.
  EnvelopeWalk(const SoundEnvelope& envelope, float gate)
      : envelope_(envelope),
        attackFrames_(std::max(1, SoundBuffer::FrameOf(envelope.attack))),
        gateFrames_(SoundBuffer::FrameOf(gate)),
        releaseFrames_(std::max(1, SoundBuffer::FrameOf(envelope.release))),
        fallStep_(envelope.decay > 0.0f ? std::exp(-1.0f / (envelope.decay * kRate)) : 0.0f) {}

  // Must be called once per sample, in order, since the level depends on the steps before it.
  float Next() {
    const int i = frame_++;
    if (i < gateFrames_) {
      if (i < attackFrames_) {
        held_ = static_cast<float>(i) / static_cast<float>(attackFrames_);
      } else {
        held_ = envelope_.sustain + (1.0f - envelope_.sustain) * fall_;
        fall_ *= fallStep_;
      }
      return held_;
    }
    // The release starts from the last held level, so a note let go during its attack fades from
    // where it had got to instead of jumping.
    const float after = 1.0f - static_cast<float>(i - gateFrames_) / static_cast<float>(releaseFrames_);
    return after > 0.0f ? held_ * after : 0.0f;
  }

 private:
  SoundEnvelope envelope_;
  int attackFrames_;
  int gateFrames_;
  int releaseFrames_;
  float fallStep_;
  float fall_ = 1.0f;
  float held_ = 0.0f;
  int frame_ = 0;
};
}  // namespace

// At least one frame keeps the modulo in At valid, and a zero seed is replaced because the
// xorshift in NextNoise would stay at zero for good.
SoundBuffer::SoundBuffer(int frames, bool looped, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(std::max(frames, 1)), 0.0f), looped_(looped), noise_(seed == 0 ? 1u : seed) {}

SoundBuffer SoundBuffer::Seconds(float seconds, std::uint32_t seed) { return SoundBuffer(FrameOf(seconds), false, seed); }

int SoundBuffer::FrameOf(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

SoundBuffer::Cursor SoundBuffer::At(int frame) {
  const int frames = Frames();
  if (looped_) {
    // With 1000 frames, 1003 becomes 3 and -5 becomes 995; the remainder of a negative number is
    // negative, hence the extra step.
    frame %= frames;
    if (frame < 0) frame += frames;
  }
  return {samples_.data(), frames, frame, looped_};
}

float SoundBuffer::NextNoise() {
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

void SoundBuffer::AddTone(const SoundTone& tone) {
  const SoundEnvelope& env = tone.envelope;
  const float length = tone.duration + std::max(env.release, 0.0f);
  const int first = FrameOf(tone.start);
  const int count = FrameOf(length);
  const double ratio = tone.from > 0.0f ? static_cast<double>(tone.to) / tone.from : 1.0;
  Cursor out = At(first);
  SoundFilter filter;
  EnvelopeWalk envelope(env, tone.duration);
  const int glideFrames = std::max(1, FrameOf(tone.duration));
  // Multiplying by this once per frame reaches `to` at the release. From 950 to 620 Hz the halfway
  // pitch is about 767 Hz, the geometric mean.
  const double glideStep = std::pow(ratio, 1.0 / glideFrames);
  const double vibratoStep = tone.vibratoRate * kSecondsPerFrame;
  const int vibratoFrames = FrameOf(0.25f);
  double frequency = tone.from;
  double phase = 0.0;
  double vibratoPhase = 0.0;
  for (int i = 0; i < count; ++i) {
    const float level = envelope.Next();
    if (i < glideFrames) frequency *= glideStep;
    double now = frequency;
    if (tone.vibrato > 0.0f) {
      // The vibrato fades in so short notes stay steady.
      const double depth = tone.vibrato * std::min(1.0, static_cast<double>(i) / vibratoFrames);
      vibratoPhase += vibratoStep;
      now *= 1.0 + depth * Sine(vibratoPhase);
    }
    phase += now * kSecondsPerFrame;
    // One subtraction is enough to stay within the cycle while the pitch is below the sample rate.
    if (phase >= 1.0) phase -= 1.0;
    float value = WaveAt(tone.wave, phase);
    // At level 0 the cutoff sits on the pitch; at level 1 a brightness of 5 puts it at six times
    // the pitch.
    if (tone.brightness > 0.0f) {
      // The cutoff follows every 16 samples: smooth to the ear, and cheaper than per sample.
      if (i % 16 == 0) filter.Set(static_cast<float>(now) * (1.0f + tone.brightness * level), 0.8f, kRate);
      value = filter.Process(value).low;
    }
    out.Add(value * level * tone.amplitude);
  }
}

void SoundBuffer::AddBell(float start, float frequency, float amplitude, float decay) {
  struct Partial {
    float ratio;
    float gain;
    float life;
  };
  static constexpr Partial kPartials[] = {{1.0f, 1.0f, 1.0f}, {2.76f, 0.35f, 0.45f}, {5.4f, 0.15f, 0.25f}};
  for (const Partial& partial : kPartials) {
    const float pitch = frequency * partial.ratio;
    // Partials above about 9922 Hz would come too close to the Nyquist limit and alias. A 2093 Hz
    // bell loses its 5.4 partial, near 11300 Hz.
    if (pitch >= kRate * 0.45f) continue;
    SoundTone tone;
    tone.start = start;
    tone.duration = decay * partial.life * 3.0f;
    tone.from = tone.to = pitch;
    tone.amplitude = amplitude * partial.gain;
    tone.envelope = {0.002f, decay * partial.life, 0.0f, 0.02f};
    AddTone(tone);
  }
}

void SoundBuffer::AddNoise(const SoundNoise& noise) {
  const SoundEnvelope& env = noise.envelope;
  const int first = FrameOf(noise.start);
  const int count = FrameOf(noise.duration + std::max(env.release, 0.0f));
  const double ratio = noise.from > 0.0f ? static_cast<double>(noise.to) / noise.from : 1.0;
  Cursor cursor = At(first);
  SoundFilter filter;
  EnvelopeWalk envelope(env, noise.duration);
  const int glideFrames = std::max(1, FrameOf(noise.duration));
  for (int i = 0; i < count; ++i) {
    if (i % 16 == 0) {
      const double glide = std::min(static_cast<double>(i) / glideFrames, 1.0);
      filter.Set(static_cast<float>(noise.from * std::pow(ratio, glide)), noise.resonance, kRate);
    }
    // Draws from the buffer's own noise state, so the same seed and the same order of calls give
    // the same samples.
    const SoundFilter::Output out = filter.Process(NextNoise());
    const float value = noise.highPass ? out.high : out.band;
    cursor.Add(value * envelope.Next() * noise.amplitude);
  }
}

void SoundBuffer::AddThump(float start, float from, float to, float amplitude, float decay) {
  SoundTone tone;
  tone.start = start;
  tone.duration = decay * 4.0f;
  tone.from = from;
  tone.to = to;
  tone.amplitude = amplitude;
  tone.envelope = {0.002f, decay, 0.0f, 0.01f};
  AddTone(tone);
}

void SoundBuffer::FadeOut(float seconds) {
  // The final sample is scaled to zero; a count of zero skips the loop and its division.
  const int count = std::min(FrameOf(seconds), Frames());
  for (int i = 0; i < count; ++i) {
    samples_[static_cast<std::size_t>(Frames() - 1 - i)] *= static_cast<float>(i) / static_cast<float>(count);
  }
}

float SoundBuffer::Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

void SoundBuffer::Normalize(float peak) {
  float loudest = 0.0f;
  for (const float value : samples_) loudest = std::max(loudest, std::abs(value));
  // Silence has no peak to scale from, and dividing by it would fail.
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& value : samples_) value *= scale;
}

}  // namespace Halvex::Vadozu::Pyrel::Art
