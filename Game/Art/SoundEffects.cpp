/*
 * Builds each sound effect on demand from tones, bells, thumps and noise. A name is looked up in a
 * table of builder functions; the chosen builder sizes its own buffer, layers its sounds at fixed
 * times in seconds, and hands it back to be levelled, faded and emptied into the result. Nothing
 * is cached, so every request synthesises the sound again. Sounds that run past a builder's buffer
 * are cut there, which is why the fade comes last.
 */
#include "Game/Art/SoundEffects.h"

#include <functional>
#include <utility>

#include "Game/Art/SoundBuffer.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

using Buffer = SoundBuffer;

float Note(float midi) { return SoundBuffer::Midi(midi); }

// Sustain is zero, so `decay` sets how fast the blip dies and `duration` mainly sets the length of
// the pitch glide.
SoundTone Blip(float start, float duration, float from, float to, SoundWave wave, float amplitude, float decay) {
  SoundTone tone;
  tone.start = start;
  tone.duration = duration;
  tone.from = from;
  tone.to = to;
  tone.wave = wave;
  tone.amplitude = amplitude;
  tone.envelope = {0.003f, decay, 0.0f, 0.02f};
  return tone;
}

/// A brass-like note: a filtered saw that opens as it is blown.
SoundTone Horn(float start, float duration, float midi, float amplitude) {
  SoundTone tone;
  tone.start = start;
  tone.duration = duration;
  tone.from = tone.to = Note(midi);
  tone.wave = SoundWave::Saw;
  tone.amplitude = amplitude;
  tone.envelope = {0.02f, 0.15f, 0.7f, 0.12f};
  // At the sustain level of 0.7 the cutoff settles at 4.5 times the pitch, down from 6 times at
  // the peak of the attack, so the tone is brightest as it starts.
  tone.brightness = 5.0f;
  // The vibrato needs a quarter of a second to reach full depth, so the 0.08 s horn notes hardly
  // waver.
  tone.vibrato = 0.006f;
  return tone;
}

Buffer Tap() {
  Buffer b = Buffer::Seconds(0.12f, 11);
  b.AddTone(Blip(0.0f, 0.08f, 950.0f, 620.0f, SoundWave::Sine, 0.8f, 0.025f));
  b.AddTone(Blip(0.0f, 0.02f, 1900.0f, 1300.0f, SoundWave::Triangle, 0.15f, 0.006f));
  return b;
}

Buffer ButtonClick() {
  Buffer b = Buffer::Seconds(0.1f, 12);
  b.AddTone(Blip(0.0f, 0.05f, 1550.0f, 1450.0f, SoundWave::Triangle, 0.7f, 0.018f));
  b.AddTone(Blip(0.012f, 0.04f, 2300.0f, 2200.0f, SoundWave::Sine, 0.3f, 0.014f));
  // Fields are positional: start, duration, amplitude, envelope, from, to, resonance, highPass.
  // Reordering SoundNoise would change these calls without an error wherever the types still
  // match.
  b.AddNoise({0.0f, 0.01f, 0.3f, {0.001f, 0.004f, 0.0f, 0.005f}, 4000.0f, 4000.0f, 1.5f, false});
  return b;
}

Buffer ButtonCancel() {
  Buffer b = Buffer::Seconds(0.22f, 13);
  b.AddTone(Blip(0.0f, 0.07f, 620.0f, 560.0f, SoundWave::Triangle, 0.7f, 0.04f));
  // Starts as the first blip's gate closes, so the two lower steps overlap only by the 0.02 s
  // release.
  b.AddTone(Blip(0.07f, 0.1f, 470.0f, 380.0f, SoundWave::Triangle, 0.7f, 0.05f));
  return b;
}

Buffer Unlock() {
  Buffer b = Buffer::Seconds(1.1f, 14);
  const float notes[] = {72.0f, 76.0f, 79.0f, 84.0f};
  // The last bell starts at 0.24 s and would ring for just over a second, past the 1.1 s buffer;
  // the rest is dropped and the closing fade hides the cut.
  for (int i = 0; i < 4; ++i) b.AddBell(0.08f * static_cast<float>(i), Note(notes[i]), 0.5f, i == 3 ? 0.35f : 0.18f);
  b.AddNoise({0.24f, 0.5f, 0.08f, {0.05f, 0.2f, 0.0f, 0.2f}, 6000.0f, 9000.0f, 2.0f, true});
  return b;
}

Buffer CollectMoney() {
  Buffer b = Buffer::Seconds(0.6f, 15);
  // Two quick strikes of a small coin, then its jingle.
  b.AddBell(0.0f, Note(83.0f), 0.5f, 0.08f);
  b.AddBell(0.07f, Note(88.0f), 0.6f, 0.22f);
  for (int i = 0; i < 4; ++i) {
    // The notes alternate between 91 and 93, starting 0.045 s apart.
    b.AddBell(0.14f + 0.045f * static_cast<float>(i), Note(91.0f + static_cast<float>(i % 2) * 2.0f), 0.12f, 0.04f);
  }
  return b;
}

Buffer TierUp() {
  Buffer b = Buffer::Seconds(1.4f, 16);
  const float notes[] = {67.0f, 72.0f, 76.0f};
  for (int i = 0; i < 3; ++i) b.AddTone(Horn(0.11f * static_cast<float>(i), 0.08f, notes[i], 0.35f));
  // The pickup notes fall at 0, 0.11 and 0.22 s, so the chord at 0.33 s lands on the next even
  // step, together with the thump and the noise.
  for (const float note : {72.0f, 76.0f, 79.0f}) b.AddTone(Horn(0.33f, 0.65f, note, 0.25f));
  b.AddThump(0.33f, 140.0f, 60.0f, 0.5f, 0.12f);
  b.AddNoise({0.33f, 0.6f, 0.12f, {0.005f, 0.3f, 0.0f, 0.2f}, 7000.0f, 7000.0f, 0.7f, true});
  return b;
}

Buffer Prestige() {
  Buffer b = Buffer::Seconds(1.95f, 17);
  const float notes[] = {60.0f, 64.0f, 67.0f, 72.0f, 76.0f};
  for (int i = 0; i < 5; ++i) b.AddTone(Horn(0.1f * static_cast<float>(i), 0.08f, notes[i], 0.3f));
  for (const float note : {60.0f, 72.0f, 76.0f, 79.0f, 84.0f}) b.AddTone(Horn(0.5f, 0.95f, note, 0.2f));
  b.AddThump(0.5f, 120.0f, 45.0f, 0.6f, 0.2f);
  // A rising shimmer over the held chord.
  for (int i = 0; i < 10; ++i) {
    // Steps of five semitones modulo 12 give ten different notes within one octave: offsets 0, 5,
    // 10, 3, 8, 1, 6, 11, 4, 9.
    b.AddBell(0.55f + 0.08f * static_cast<float>(i), Note(84.0f + static_cast<float>((i * 5) % 12)), 0.12f, 0.12f);
  }
  b.AddNoise({0.5f, 1.0f, 0.1f, {0.01f, 0.5f, 0.0f, 0.3f}, 8000.0f, 8000.0f, 0.7f, true});
  return b;
}

Buffer GachaStart() {
  Buffer b = Buffer::Seconds(1.5f, 18);
  // A snare roll that grows louder and faster.
  float t = 0.0f;
  while (t < 1.35f) {
    const float gain = 0.2f + 0.6f * t / 1.35f;
    b.AddNoise({t, 0.01f, gain, {0.001f, 0.025f, 0.0f, 0.02f}, 1800.0f, 1800.0f, 0.6f, false});
    b.AddThump(t, 260.0f, 180.0f, gain * 0.3f, 0.02f);
    // The gap shrinks from 0.065 s towards 0.035 s; halfway, at 0.675 s, it is 0.05 s and the gain
    // is 0.5. It stays positive throughout, so the loop ends.
    t += 0.065f - 0.03f * t / 1.35f;
  }
  return b;
}

Buffer GachaEnd() {
  Buffer b = Buffer::Seconds(1.3f, 19);
  b.AddThump(0.0f, 110.0f, 45.0f, 0.7f, 0.15f);
  b.AddNoise({0.0f, 0.9f, 0.4f, {0.002f, 0.35f, 0.0f, 0.3f}, 6500.0f, 5000.0f, 0.7f, true});
  // The bells enter 0.02 s after the thump and finish at about 1.24 s, inside the buffer.
  for (const float note : {65.0f, 69.0f, 72.0f, 77.0f}) b.AddBell(0.02f, Note(note), 0.25f, 0.4f);
  return b;
}

Buffer GachaGet() {
  Buffer b = Buffer::Seconds(0.75f, 20);
  b.AddBell(0.0f, Note(79.0f), 0.5f, 0.15f);
  b.AddBell(0.1f, Note(84.0f), 0.6f, 0.3f);
  // A quiet tone an octave below the second bell gives it body.
  b.AddTone(Blip(0.1f, 0.35f, Note(72.0f), Note(72.0f), SoundWave::Triangle, 0.15f, 0.2f));
  return b;
}

Buffer GachaSpecial() {
  Buffer b = Buffer::Seconds(1.7f, 21);
  SoundTone sweep = Blip(0.0f, 0.5f, Note(72.0f), Note(96.0f), SoundWave::Triangle, 0.2f, 1.0f);
  // Blip's envelope would die away during the climb; full sustain keeps the two-octave sweep level
  // until its release ends at 0.55 s, just as the chord strikes.
  sweep.envelope = {0.05f, 1.0f, 1.0f, 0.05f};
  b.AddTone(sweep);
  for (int i = 0; i < 8; ++i) b.AddBell(0.06f * static_cast<float>(i), Note(84.0f + 2.0f * static_cast<float>(i)), 0.12f, 0.08f);
  for (const float note : {72.0f, 76.0f, 79.0f, 83.0f, 88.0f}) b.AddBell(0.55f, Note(note), 0.3f, 0.5f);
  b.AddNoise({0.55f, 0.8f, 0.12f, {0.01f, 0.4f, 0.0f, 0.3f}, 9000.0f, 9000.0f, 0.7f, true});
  return b;
}

Buffer GachaLevelUp() {
  Buffer b = Buffer::Seconds(1.0f, 22);
  const float notes[] = {67.0f, 71.0f, 74.0f, 79.0f, 83.0f, 86.0f};
  for (int i = 0; i < 6; ++i) {
    b.AddTone(Blip(0.06f * static_cast<float>(i), 0.06f, Note(notes[i]), Note(notes[i]), SoundWave::Square, 0.2f, 0.06f));
  }
  // Six notes 0.06 s apart put this bell on the next step, at 0.36 s.
  b.AddBell(0.36f, Note(91.0f), 0.4f, 0.3f);
  return b;
}

Buffer Construction() {
  Buffer b = Buffer::Seconds(0.85f, 23);
  // Three hammer blows on wood: a low knock, a short crack of noise and a faint ring.
  for (int i = 0; i < 3; ++i) {
    const float t = 0.22f * static_cast<float>(i);
    b.AddThump(t, 330.0f, 150.0f, 0.6f, 0.035f);
    b.AddNoise({t, 0.015f, 0.5f, {0.001f, 0.015f, 0.0f, 0.02f}, 1200.0f, 900.0f, 1.2f, false});
    // The pitch is given directly in Hz and rises by 40 at each blow, so the three do not sound
    // identical.
    b.AddBell(t, 1250.0f + 40.0f * static_cast<float>(i), 0.06f, 0.05f);
  }
  return b;
}

Buffer Gem() {
  Buffer b = Buffer::Seconds(0.8f, 24);
  const float notes[] = {88.0f, 95.0f, 91.0f, 100.0f, 96.0f};
  for (int i = 0; i < 5; ++i) b.AddBell(0.055f * static_cast<float>(i), Note(notes[i]), 0.3f, 0.12f);
  b.AddTone(Blip(0.0f, 0.4f, Note(84.0f), Note(96.0f), SoundWave::Sine, 0.12f, 0.3f));
  return b;
}

const std::vector<std::pair<std::string_view, std::function<Buffer()>>>& Table() {
  // Built once, on the first call. The keys view string literals, which live as long as the
  // program; a key made from a temporary string would dangle.
  static const std::vector<std::pair<std::string_view, std::function<Buffer()>>> table = {
      {"tap", Tap},
      {"button_click", ButtonClick},
      {"button_cancel", ButtonCancel},
      {"unlock", Unlock},
      {"collect_money", CollectMoney},
      {"tier_up", TierUp},
      {"prestige", Prestige},
      {"gacha_start", GachaStart},
      {"gacha_end", GachaEnd},
      {"gacha_get", GachaGet},
      {"gacha_special", GachaSpecial},
      {"gacha_levelup", GachaLevelUp},
      {"construction", Construction},
      {"gem", Gem},
  };
  return table;
}

}  // namespace

std::vector<float> SoundEffects::Make(std::string_view name) {
  for (const auto& [effect, make] : Table()) {
    if (effect != name) continue;
    Buffer buffer = make();
    // Levelling comes first so the fade can only lower samples, keeping the peak at or below 0.8.
    buffer.Normalize(0.8f);
    buffer.FadeOut(0.01f);
    return buffer.Take();
  }
  return {};
}

}  // namespace Halvex::Vadozu::Pyrel::Art
