/*
 * Turns a voice name into a short stretch of babble. The name is parsed into a speaker, and its
 * hash seeds both the noise buffer and the choice of vowels, so each name keeps its own sequence.
 * Every syllable runs a sawtooth through three resonators tuned to a vowel, adds breath noise and
 * shapes the sum with an envelope. A name that cannot be parsed gives an empty vector before a
 * buffer is made.
 */
#include "Game/Art/SoundVoices.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "Game/Art/SoundBuffer.h"
#include "Game/Art/SoundFilter.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

constexpr float kRate = static_cast<float>(SoundBuffer::kRate);

enum class Contour { Rise, Fall, Bounce };

struct Speaker {
  float pitch = 150.0f;
  /// Formant frequencies relative to an adult man's: larger for smaller speakers.
  float size = 1.0f;
  /// Seconds per syllable.
  float syllable = 0.12f;
  // SpeakerFor keeps this between 2 and 4. Make reads vowel index + 1 from a table of 8, so more
  // than 7 would run past its end.
  int syllables = 3;
  Contour contour = Contour::Bounce;
  std::uint32_t seed = 1;
};

struct Vowel {
  float f1;
  float f2;
  float f3;
};
constexpr std::array<Vowel, 5> kVowels = {{
    {730.0f, 1090.0f, 2440.0f},  // a
    {530.0f, 1840.0f, 2480.0f},  // e
    {270.0f, 2290.0f, 3010.0f},  // i
    {570.0f, 840.0f, 2410.0f},   // o
    {300.0f, 870.0f, 2240.0f},   // u
}};

// FNV-1a. The cast to unsigned char keeps bytes above 127 from being sign-extended where char is
// signed.
std::uint32_t Hash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// The whole text must be a number: from_chars has to stop exactly at its end, so "12x" and "" give
// nothing, and neither does "-1".
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<Speaker> SpeakerFor(std::string_view name) {
  Speaker s;
  s.seed = Hash(name);
  std::string_view rest = name;
  std::optional<int> n;
  if (Consume(rest, "owner_")) {
    n = Number(rest);
    s.pitch = 135.0f;
    s.size = 1.0f;
    s.contour = Contour::Bounce;
  } else if (Consume(rest, "staff_")) {
    n = Number(rest);
    s.pitch = 190.0f;
    s.size = 1.1f;
    s.syllable = 0.1f;
    s.contour = Contour::Rise;
  } else if (Consume(rest, "tenant_in_")) {
    // This prefix has to be tried before "tenant_", which would match too and then find no kind in
    // "in_5".
    n = Number(rest);
    if (!n) return std::nullopt;
    // Each special guest gets a voice of its own between a low man's and a child's.
    s.pitch = 110.0f + static_cast<float>((*n * 53) % 220);
    // Size follows pitch: id 5 gives 265 % 220 = 45, so a pitch of 155 and a size of about 1.02.
    s.size = 0.95f + (s.pitch - 110.0f) / 220.0f * 0.35f;
    s.contour = Contour::Rise;
    s.syllables = 3 + *n % 2;
    return s;
  } else if (Consume(rest, "tenant_")) {
    struct Kind {
      std::string_view prefix;
      float pitch;
      float size;
      float syllable;
    };
    static constexpr Kind kKinds[] = {{"boy_", 310.0f, 1.3f, 0.09f}, {"male_", 110.0f, 0.95f, 0.13f},
                                      {"female_", 235.0f, 1.17f, 0.11f}};
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds) {
      if (Consume(rest, k.prefix)) {
        kind = &k;
        break;
      }
    }
    if (kind == nullptr) return std::nullopt;
    if (Consume(rest, "in_")) {
      s.contour = Contour::Rise;
    } else if (Consume(rest, "out_")) {
      s.contour = Contour::Fall;
    } else {
      return std::nullopt;
    }
    n = Number(rest);
    s.pitch = kind->pitch;
    s.size = kind->size;
    s.syllable = kind->syllable;
  } else {
    return std::nullopt;
  }
  if (!n) return std::nullopt;
  // Numbered lines of one speaker: slightly different pitch and length.
  s.pitch *= 1.0f + 0.03f * static_cast<float>(*n % 3 - 1);
  // staff_5 has 5 % 3 = 2, hence a pitch of 190 * 1.03 = 195.7 and 4 syllables.
  s.syllables = 2 + *n % 3;
  return s;
}

/// The pitch multiple at `x` in [0, 1] of a syllable `index` of `count`.
float Melody(const Speaker& s, int index, int count, float x) {
  // A lone syllable counts as the end of the line, which also avoids dividing by zero.
  const float along = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 1.0f;
  const bool last = index == count - 1;
  switch (s.contour) {
    case Contour::Rise:
      // With three syllables the starting values are 0.95, 1.0 and 1.05, and the last one glides
      // on to 1.35.
      return 0.95f + 0.1f * along + (last ? 0.3f * x : 0.0f);
    case Contour::Fall:
      return 1.15f - 0.15f * along - (last ? 0.2f * x : 0.0f);
    case Contour::Bounce:
      return (index % 2 == 0 ? 1.0f : 1.18f) + (last ? -0.1f * x : 0.0f);
  }
  return 1.0f;
}

}  // namespace

std::vector<float> SoundVoices::Make(std::string_view name) {
  const std::optional<Speaker> found = SpeakerFor(name);
  if (!found) return {};
  const Speaker& s = *found;
  const float gap = s.syllable * 0.25f;
  const float length = static_cast<float>(s.syllables) * (s.syllable + gap) + 0.05f;
  SoundBuffer buffer = SoundBuffer::Seconds(length, s.seed);
  std::vector<float>& out = buffer.samples();

  std::uint32_t pick = s.seed;
  std::array<int, 8> vowels{};
  for (int& vowel : vowels) {
    pick = pick * 1664525u + 1013904223u;
    // The upper bits are used because the lowest bits of such a generator repeat after a short
    // cycle.
    vowel = static_cast<int>((pick >> 16) % kVowels.size());
  }

  std::array<SoundFilter, 3> formants;
  SoundFilter breath;
  breath.Set(3000.0f * s.size, 0.6f, kRate);
  double phase = 0.0;
  const int syllableFrames = SoundBuffer::FrameOf(s.syllable);
  const int stride = SoundBuffer::FrameOf(s.syllable + gap);
  for (int index = 0; index < s.syllables; ++index) {
    const Vowel& from = kVowels[static_cast<std::size_t>(vowels[static_cast<std::size_t>(index)])];
    const Vowel& to = kVowels[static_cast<std::size_t>(vowels[static_cast<std::size_t>(index + 1)])];
    const int first = index * stride;
    for (int i = 0; i < syllableFrames && first + i < buffer.Frames(); ++i) {
      const float x = static_cast<float>(i) / static_cast<float>(syllableFrames);
      // i restarts at 0, so the filters are tuned to a syllable's own vowel before its first
      // sample passes through them.
      if (i % 32 == 0) {
        // The mouth moves from one vowel towards the next as the syllable sounds.
        const float m = x * 0.6f;
        formants[0].Set((from.f1 + (to.f1 - from.f1) * m) * s.size, 6.0f, kRate);
        formants[1].Set((from.f2 + (to.f2 - from.f2) * m) * s.size, 8.0f, kRate);
        formants[2].Set((from.f3 + (to.f3 - from.f3) * m) * s.size, 10.0f, kRate);
      }
      const float wobble = 1.0f + 0.015f * SoundBuffer::Sine(6.0 * i / kRate);
      // The phase is accumulated, not computed from i, because the pitch changes from sample to
      // sample and a recomputed phase would jump.
      phase += s.pitch * Melody(s, index, s.syllables, x) * wobble / kRate;
      if (phase >= 1.0) phase -= 1.0;
      const float source = SoundBuffer::WaveAt(SoundWave::Saw, phase) + 0.05f * buffer.NextNoise();
      const float voiced = formants[0].Process(source).band + 0.6f * formants[1].Process(source).band +
                           0.3f * formants[2].Process(source).band;
      const float aspirate = 0.04f * breath.Process(buffer.NextNoise()).band;
      // Rises over the first 12 percent and falls over the last 25: x = 0.06 and x = 0.875 both
      // give 0.5. Starting from zero avoids a click.
      const float envelope = std::min({1.0f, x / 0.12f, (1.0f - x) / 0.25f});
      out[static_cast<std::size_t>(first + i)] += (voiced + aspirate) * envelope;
    }
  }
  buffer.Normalize(0.75f);
  buffer.FadeOut(0.01f);
  return buffer.Take();
}

}  // namespace Halvex::Vadozu::Pyrel::Art
