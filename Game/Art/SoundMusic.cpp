/*
 * Composes two music loops from note tables and chord patterns. A score converts beats to seconds
 * and mixes every part into a looped buffer whose length is a whole number of beats, so tails from
 * the last bar ring on over the first. Each piece lays down chords, bass and rhythm bar by bar,
 * adds a melody placed by absolute beat, then normalises once and hands the samples over. Chord
 * and melody pitches are MIDI note numbers.
 */
#include "Game/Art/SoundMusic.h"

#include <array>
#include <cstdint>

#include "Game/Art/SoundBuffer.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

struct Chord {
  float bass;
  std::array<float, 4> notes;
};

/// A melody note: beat, MIDI note, length in beats.
struct Step {
  // Counted from the start of the loop, not of the bar, so beat 9.5 lies in the third bar.
  float beat;
  float note;
  float beats;
};

class Score {
 public:
  // Beats of a whole number of samples, so bars line up exactly with the loop's length.
  Score(int framesPerBeat, int beats, std::uint32_t seed)
      : beat_(static_cast<float>(framesPerBeat) / SoundBuffer::kRate), buffer_(framesPerBeat * beats, true, seed) {}

  // At 15750 samples a beat, one beat is about 0.714 s and beat 2 falls on frame 31500.
  float At(float beat) const { return beat * beat_; }
  float Beats(float beats) const { return beats * beat_; }
  SoundBuffer& buffer() { return buffer_; }

  // The release is added after `beats`, so a note sounds longer than its written length. A
  // brightness of zero bypasses the filter.
  void Note(float beat, float beats, float midi, SoundWave wave, float amplitude, const SoundEnvelope& envelope,
            float brightness = 0.0f, float vibrato = 0.0f) {
    SoundTone tone;
    tone.start = At(beat);
    tone.duration = Beats(beats);
    tone.from = tone.to = SoundBuffer::Midi(midi);
    tone.wave = wave;
    tone.amplitude = amplitude;
    tone.envelope = envelope;
    tone.brightness = brightness;
    tone.vibrato = vibrato;
    buffer_.AddTone(tone);
  }

  void Kick(float beat, float amplitude) { buffer_.AddThump(At(beat), 150.0f, 48.0f, amplitude, 0.07f); }
  // Band-passed noise gives the rattle, and a quieter, short thump the drum's body.
  void Snare(float beat, float amplitude) {
    buffer_.AddNoise({At(beat), 0.02f, amplitude, {0.001f, 0.06f, 0.0f, 0.05f}, 2200.0f, 1800.0f, 0.6f, false});
    buffer_.AddThump(At(beat), 230.0f, 170.0f, amplitude * 0.4f, 0.04f);
  }
  void Hat(float beat, float amplitude) {
    buffer_.AddNoise({At(beat), 0.01f, amplitude, {0.001f, 0.02f, 0.0f, 0.02f}, 7500.0f, 7500.0f, 0.7f, true});
  }

 private:
  float beat_;
  SoundBuffer buffer_;
};

std::vector<float> Ambient() {
  // 84 beats a minute: 15750 samples a beat, four bars of four.
  Score score(15750, 16, 301);
  static constexpr std::array<Chord, 4> kChords = {{
      {48.0f, {60.0f, 64.0f, 67.0f, 71.0f}},
      {45.0f, {60.0f, 64.0f, 67.0f, 69.0f}},
      {41.0f, {60.0f, 64.0f, 65.0f, 69.0f}},
      {43.0f, {59.0f, 62.0f, 67.0f, 69.0f}},
  }};
  // A pad chord is held for 3.8 beats, about 2.71 s, and its one-second release reaches some 0.86
  // s into the next bar, so the chords melt together. In the last bar that tail wraps to the start
  // of the loop.
  const SoundEnvelope pad{0.6f, 1.5f, 0.7f, 1.0f};
  const SoundEnvelope bass{0.02f, 0.6f, 0.5f, 0.3f};
  const SoundEnvelope pluck{0.004f, 0.25f, 0.0f, 0.1f};
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& chord = kChords[static_cast<std::size_t>(bar)];
    const float start = 4.0f * static_cast<float>(bar);
    for (const float note : chord.notes) {
      score.Note(start, 3.8f, note, SoundWave::Triangle, 0.12f, pad);
    }
    score.Note(start, 1.8f, chord.bass, SoundWave::Sine, 0.35f, bass);
    // Seven semitones up is a fifth above the root, for the second half of the bar.
    score.Note(start + 2.0f, 1.8f, chord.bass + 7.0f, SoundWave::Sine, 0.25f, bass);
    // A soft arpeggio on the off-beats.
    for (int i = 0; i < 4; ++i) {
      // Since i * 2 modulo 4 is only ever 0 or 2, each bar alternates between two chord notes: 0
      // and 2 in even bars, 1 and 3 in odd ones, an octave up.
      const float note = chord.notes[static_cast<std::size_t>((i * 2 + bar) % 4)] + 12.0f;
      score.Note(start + static_cast<float>(i) + 0.5f, 0.3f, note, SoundWave::Sine, 0.06f, pluck);
    }
  }
  static constexpr Step kMelody[] = {
      {0.0f, 76.0f, 1.5f},  {1.5f, 79.0f, 0.5f},  {2.0f, 76.0f, 1.0f},  {3.0f, 74.0f, 1.0f},
      {4.0f, 72.0f, 2.0f},  {6.0f, 76.0f, 1.0f},  {7.0f, 79.0f, 1.0f},  {8.0f, 81.0f, 1.5f},
      {9.5f, 79.0f, 0.5f},  {10.0f, 77.0f, 1.0f}, {11.0f, 76.0f, 1.0f}, {12.0f, 74.0f, 2.0f},
      {14.0f, 71.0f, 1.0f}, {15.0f, 74.0f, 0.8f},
  };
  const SoundEnvelope lead{0.02f, 0.5f, 0.4f, 0.35f};
  for (const Step& step : kMelody) {
    score.Note(step.beat, step.beats * 0.9f, step.note, SoundWave::Sine, 0.22f, lead, 0.0f, 0.004f);
    // A faint copy an octave higher adds some brightness to the plain sine.
    score.Note(step.beat, step.beats * 0.9f, step.note + 12.0f, SoundWave::Sine, 0.03f, lead);
  }
  // No fade follows, unlike the sound effects: it would leave a dip each time the loop came round.
  score.buffer().Normalize(0.6f);
  return score.buffer().Take();
}

std::vector<float> Fever() {
  // 147 beats a minute: 9000 samples a beat, eight bars of four.
  Score score(9000, 32, 302);
  static constexpr std::array<Chord, 4> kChords = {{
      {50.0f, {62.0f, 66.0f, 69.0f, 74.0f}},
      {45.0f, {61.0f, 64.0f, 69.0f, 73.0f}},
      {47.0f, {62.0f, 66.0f, 71.0f, 74.0f}},
      {43.0f, {62.0f, 67.0f, 71.0f, 74.0f}},
  }};
  const SoundEnvelope stab{0.005f, 0.08f, 0.3f, 0.05f};
  const SoundEnvelope bass{0.005f, 0.1f, 0.6f, 0.04f};
  const SoundEnvelope arp{0.003f, 0.06f, 0.2f, 0.03f};
  for (int bar = 0; bar < 8; ++bar) {
    // The four chords are played twice over the eight bars.
    const Chord& chord = kChords[static_cast<std::size_t>(bar % 4)];
    const float start = 4.0f * static_cast<float>(bar);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float beat = start + 0.5f * static_cast<float>(eighth);
      // The bass jumps between the root on the beat and its octave on the off-beat.
      score.Note(beat, 0.4f, chord.bass + (eighth % 2 == 0 ? 0.0f : 12.0f), SoundWave::Square, 0.22f, bass, 3.0f);
      if (eighth % 2 == 1) {
        for (int i = 0; i < 3; ++i) {
          // Only the first three chord notes are stabbed; the fourth is left to the arpeggio.
          score.Note(beat, 0.25f, chord.notes[static_cast<std::size_t>(i)], SoundWave::Saw, 0.09f, stab, 4.0f);
        }
      }
      // The hat falls a sixteenth after each eighth, between the bass notes, and is louder after
      // the off-beats.
      score.Hat(beat + 0.25f, eighth % 2 == 0 ? 0.12f : 0.18f);
    }
    for (int beat = 0; beat < 4; ++beat) {
      score.Kick(start + static_cast<float>(beat), 0.55f);
      // Beats count from zero, so the snare falls on the second and fourth of the bar, on top of
      // the kick.
      if (beat % 2 == 1) score.Snare(start + static_cast<float>(beat), 0.45f);
    }
    // The second half lifts the sparkling arpeggio by an octave.
    const float lift = bar < 4 ? 12.0f : 24.0f;
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
      static constexpr int kOrder[] = {0, 1, 2, 3, 2, 1, 2, 3};
      const float note = chord.notes[static_cast<std::size_t>(kOrder[sixteenth % 8])] + lift;
      // The gate of 0.15 beats plus the release takes about 0.09 s of the 0.102 s step, so the
      // notes stay separate.
      score.Note(start + 0.25f * static_cast<float>(sixteenth), 0.15f, note, SoundWave::Pulse, 0.06f, arp, 2.0f);
    }
  }
  static constexpr Step kMelody[] = {
      {0.0f, 78.0f, 1.0f},   {1.0f, 81.0f, 0.5f},   {1.5f, 83.0f, 0.5f},   {2.0f, 81.0f, 2.0f},
      {4.0f, 76.0f, 1.0f},   {5.0f, 78.0f, 0.5f},   {5.5f, 81.0f, 0.5f},   {6.0f, 76.0f, 2.0f},
      {8.0f, 78.0f, 1.0f},   {9.0f, 83.0f, 1.0f},   {10.0f, 86.0f, 1.5f},  {11.5f, 83.0f, 0.5f},
      {12.0f, 83.0f, 1.0f},  {13.0f, 81.0f, 1.0f},  {14.0f, 79.0f, 2.0f},  {16.0f, 81.0f, 1.5f},
      {17.5f, 83.0f, 0.5f},  {18.0f, 85.0f, 2.0f},  {20.0f, 88.0f, 1.0f},  {21.0f, 85.0f, 1.0f},
      {22.0f, 81.0f, 2.0f},  {24.0f, 83.0f, 1.0f},  {25.0f, 86.0f, 1.0f},  {26.0f, 90.0f, 2.0f},
      {28.0f, 86.0f, 1.0f},  {29.0f, 83.0f, 1.0f},  {30.0f, 81.0f, 1.0f},  {31.0f, 78.0f, 0.75f},
  };
  const SoundEnvelope lead{0.01f, 0.2f, 0.6f, 0.08f};
  for (const Step& step : kMelody) {
    // Notes are gated at 85 percent of their length so repeated pitches are struck anew; a
    // half-beat note closes after about 0.17 s and its release overlaps the next.
    score.Note(step.beat, step.beats * 0.85f, step.note, SoundWave::Square, 0.13f, lead, 4.0f, 0.006f);
  }
  score.buffer().Normalize(0.65f);
  return score.buffer().Take();
}

}  // namespace

// Names are matched exactly and an unknown one gives an empty vector. A known one synthesises the
// whole loop on every call, 252000 samples for ambient and 288000 for fever, so callers should
// keep the result.
std::vector<float> SoundMusic::Make(std::string_view name) {
  if (name == "ambient") return Ambient();
  if (name == "fever") return Fever();
  return {};
}

}  // namespace Halvex::Vadozu::Pyrel::Art
