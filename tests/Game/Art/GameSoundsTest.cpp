/*
 * Listens to the game's synthesised clips by arithmetic instead of by ear: helpers turn the raw
 * samples into loudness, peak, sign-change rate and pitch, and the tests compare those figures
 * with bounds or with each other. The fixture empties the shared audio store and registers the
 * generators afresh for each test. One test goes through the store and the audio player, as the
 * game does; the others mostly call `GameSounds::Make` directly, so they judge newly made clips.
 * Thresholds between two clips are ratios, which leaves room to retune a sound as long as the
 * contrast stays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioResources.h"
#include "Engine/Core/GameObject.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Audio/AudioPlayer.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Art/GameSounds.h"
#include "Game/Database/DatabaseMain.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::AudioClip;
using Engine::AudioResources;
using Halvex::Framework::Core::QVR;
using Halvex::Vadozu::Pyrel::Art::GameSounds;
using Halvex::Vadozu::Pyrel::Database::DatabaseMain;

// Returns a reference into the clip, so the caller has to keep the `shared_ptr` alive for as long
// as it reads the samples.
const std::vector<float>& Samples(const std::shared_ptr<const AudioClip>& clip) { return clip->sampleData(); }

// A missing clip is recorded as a failure and still returned as null, so callers test the result
// before they touch its samples.
std::shared_ptr<const AudioClip> Made(const std::string& path) {
  auto clip = GameSounds::Make(path);
  if (!clip) ADD_FAILURE() << "no sound for " << path;
  return clip;
}

float Rms(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  // Clamping lets the default SIZE_MAX mean "to the end". An empty range gives 0 instead of a
  // division by zero; {0.3, -0.4} gives sqrt(0.25 / 2), about 0.35.
  to = std::min(to, samples.size());
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (const float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

/// Sign changes a second: higher for a higher, brighter sound.
float CrossingRate(const std::shared_ptr<const AudioClip>& clip) {
  const std::vector<float>& s = Samples(clip);
  int crossings = 0;
  // Zero counts as positive, so -0.1, 0, 0.1 is one crossing, not two. A pure 440 Hz tone crosses
  // about 880 times a second.
  for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f) ? 1 : 0;
  return static_cast<float>(crossings) / clip->length();
}

/// The fundamental of the loudest stretch of `samples` in [from, to), by autocorrelation.
float PitchIn(const std::vector<float>& samples, std::size_t from, std::size_t to, int rate) {
  constexpr std::size_t kWindow = 1024;
  std::size_t best = from;
  float loudest = -1.0f;
  // Windows overlap, moving on 128 samples at a time. A range shorter than one window never enters
  // the loop, and `best` stays at `from`.
  for (std::size_t start = from; start + kWindow <= to; start += 128) {
    const float level = Rms(samples, start, start + kWindow);
    if (level > loudest) {
      loudest = level;
      best = start;
    }
  }
  // The lags searched cover 70 to 500 Hz: 44 to 315 samples at 22050 Hz, 88 to 630 at 44100 Hz.
  // They must stay below kWindow, or the division by `kWindow - shift` breaks.
  const int minLag = rate / 500;
  const int maxLag = rate / 70;
  // The extra slot past maxLag stays 0, so the later comparison with `shift + 1` has a neighbour
  // to read at the last lag.
  std::vector<double> scores(static_cast<std::size_t>(maxLag) + 2, 0.0);
  double top = 0.0;
  for (int lag = minLag; lag <= maxLag; ++lag) {
    const std::size_t shift = static_cast<std::size_t>(lag);
    double score = 0.0;
    for (std::size_t i = best; i + shift < std::min(best + kWindow, samples.size()); ++i) {
      score += static_cast<double>(samples[i]) * samples[i + shift];
    }
    // A longer lag leaves fewer pairs inside the window, so the sum is averaged over the pairs;
    // otherwise short lags would win by count alone.
    scores[shift] = score / static_cast<double>(kWindow - shift);
    top = std::max(top, scores[shift]);
  }
  // The shortest lag that nearly matches the best one: a period's multiples match as well.
  int bestLag = maxLag;
  for (int lag = minLag; lag <= maxLag; ++lag) {
    const std::size_t shift = static_cast<std::size_t>(lag);
    // The second condition waits for the score to stop rising. For a 220 Hz tone at 22050 Hz the
    // peak is at lag 100, but lag 93 already passes the 0.9 mark and would read as 237 Hz.
    if (scores[shift] >= 0.9 * top && scores[shift] >= scores[shift + 1]) {
      bestLag = lag;
      break;
    }
  }
  return static_cast<float>(rate) / static_cast<float>(bestLag);
}

// The single loudest window decides the pitch of the whole clip; it is not an average over its
// length.
float Pitch(const std::shared_ptr<const AudioClip>& clip) {
  return PitchIn(Samples(clip), 0, Samples(clip).size(), clip->frequency());
}

class GameSoundsTest : public Testing::EngineFixture {
 protected:
  GameSoundsTest() {
    // These statics outlive a test. The store is emptied before registering, because registering
    // keeps clips that were already made.
    DatabaseMain::isLoaded = false;
    AudioResources::Clear();
    GameSounds::RegisterAll();
  }
  void TearDown() override {
    DatabaseMain::isLoaded = false;
    AudioResources::Clear();
    EngineFixture::TearDown();
  }
};

TEST_F(GameSoundsTest, EveryClipTheGameLoadsIsSynthesisedOnceAndKept) {
  DatabaseMain& database = Engine::GameObject::Create("Database").AddComponent<DatabaseMain>();
  database.LoadAudio();
  EXPECT_FALSE(log_.Contains("has no clip"));
  auto& player = *QVR::Audio().Player();
  EXPECT_TRUE(player.IsBGMLoaded("ambient"));
  EXPECT_TRUE(player.IsBGMLoaded("fever"));
  // Voices such as owner_5 are looked up as effects too; only the two loops count as BGM.
  for (const char* name : {"tap", "gem", "gacha_special", "owner_5", "tenant_female_out_3", "tenant_in_30"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(player.IsSFXLoaded(name));
  }

  // Registering again keeps the clips already made.
  std::vector<std::shared_ptr<const AudioClip>> loaded;
  for (const std::string& path : DatabaseMain::AudioPaths()) loaded.push_back(AudioResources::Load(path));
  GameSounds::RegisterAll();
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    SCOPED_TRACE(DatabaseMain::AudioPaths()[i]);
    ASSERT_NE(loaded[i], nullptr);
    EXPECT_FALSE(Samples(loaded[i]).empty());
    // This compares pointers, so a clip synthesised again with identical samples would still fail.
    EXPECT_EQ(AudioResources::Load(DatabaseMain::AudioPaths()[i]), loaded[i]);
  }
}

TEST_F(GameSoundsTest, EveryClipIsAudibleBoundedAndOfASensibleLength) {
  for (const std::string& path : DatabaseMain::AudioPaths()) {
    SCOPED_TRACE(path);
    const auto clip = Made(path);
    if (!clip) continue;
    const std::vector<float>& s = Samples(clip);
    // The name is what follows the last slash: "Audio/SFX/button_click" gives "button_click".
    EXPECT_EQ(clip->Name(), path.substr(path.rfind('/') + 1));
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_TRUE(clip->frequency() == 22050 || clip->frequency() == 44100);
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v) && std::abs(v) <= 1.0f; }));
    // The two floors catch different faults: a lone spike passes the peak but not the RMS, and an
    // evenly faint clip the reverse.
    EXPECT_GT(Rms(s), 0.02f);
    EXPECT_GT(Peak(s), 0.3f);
    if (path.starts_with("Audio/BGM/")) {
      EXPECT_GE(clip->length(), 8.0f);
      EXPECT_LE(clip->length(), 16.0f);
    } else {
      EXPECT_GE(clip->length(), 0.05f);
      EXPECT_LT(clip->length(), 2.0f);
      // Effects start and end at rest, so they do not click in or out.
      EXPECT_LT(std::abs(s.front()), 0.05f);
      EXPECT_LT(std::abs(s.back()), 0.01f);
    }
  }
  // Unknown names give null, and the folder is part of the name: "tap" is an effect, so asking for
  // it under BGM finds nothing.
  EXPECT_EQ(GameSounds::Make("Audio/SFX/missing"), nullptr);
  EXPECT_EQ(GameSounds::Make("Audio/Voice/tenant_robot_in_1"), nullptr);
  EXPECT_EQ(GameSounds::Make("Audio/Voice/owner_x"), nullptr);
  EXPECT_EQ(GameSounds::Make("Audio/BGM/tap"), nullptr);
}

TEST_F(GameSoundsTest, MusicLoopsJoinWithoutAClick) {
  for (const char* path : {"Audio/BGM/ambient", "Audio/BGM/fever"}) {
    SCOPED_TRACE(path);
    const auto clip = Made(path);
    if (!clip) continue;
    const std::vector<float>& s = Samples(clip);
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // When a loop repeats, the last sample is followed by the first, so this difference is the
    // step heard at the join.
    const float join = std::abs(s.front() - s.back());
    EXPECT_LE(join, largestStep);
    // Nor larger than the steps of the 10 ms on either side of it, where a cut-off note would show.
    const std::size_t near = static_cast<std::size_t>(clip->frequency() / 100);
    float nearStep = 0.0f;
    for (std::size_t i = 1; i < near; ++i) {
      // The first term walks forward from the start, the second backward from the end: i = 1 takes
      // the last two samples.
      nearStep = std::max({nearStep, std::abs(s[i] - s[i - 1]), std::abs(s[s.size() - i] - s[s.size() - i - 1])});
    }
    EXPECT_LE(join, nearStep);
    // Sound runs through the join: the loop does not fade out and in again there.
    const std::size_t tenth = static_cast<std::size_t>(clip->frequency() / 10);
    EXPECT_GT(Rms(s, s.size() - tenth), 0.2f * Rms(s));
    EXPECT_GT(Rms(s, 0, tenth), 0.2f * Rms(s));
  }
  // The fever loop is the brighter one.
  const auto ambient = Made("Audio/BGM/ambient");
  const auto fever = Made("Audio/BGM/fever");
  ASSERT_TRUE(ambient && fever);
  EXPECT_GT(CrossingRate(fever), 1.2f * CrossingRate(ambient));
}

TEST_F(GameSoundsTest, SpeakersAndButtonsSoundApart) {
  // Tenant kinds differ in pitch: a boy above a woman above a man, greeting or leaving.
  for (const char* way : {"in", "out"}) {
    SCOPED_TRACE(way);
    const std::string stem = std::string("Audio/Voice/tenant_");
    const auto boy = Made(stem + "boy_" + way + "_1");
    const auto female = Made(stem + "female_" + way + "_1");
    const auto male = Made(stem + "male_" + way + "_1");
    if (!boy || !female || !male) continue;
    // Together the two margins put the boy at least 1.61 times above the man: with a man at 120
    // Hz, the woman must exceed 168 Hz and the boy 193 Hz.
    EXPECT_GT(Pitch(boy), 1.15f * Pitch(female));
    EXPECT_GT(Pitch(female), 1.4f * Pitch(male));
  }
  // A greeting ends higher than it starts; a farewell ends lower.
  for (const auto& [path, rises] : std::vector<std::pair<std::string, bool>>{
           {"Audio/Voice/tenant_male_in_2", true}, {"Audio/Voice/tenant_male_out_2", false},
           {"Audio/Voice/tenant_female_in_1", true}, {"Audio/Voice/tenant_female_out_1", false}}) {
    SCOPED_TRACE(path);
    const auto clip = Made(path);
    if (!clip) continue;
    const std::vector<float>& s = Samples(clip);
    // Only the outer thirds are compared, so the middle of the phrase may bend either way.
    const float start = PitchIn(s, 0, s.size() / 3, clip->frequency());
    const float end = PitchIn(s, s.size() * 2 / 3, s.size(), clip->frequency());
    EXPECT_EQ(end > start, rises) << start << " Hz to " << end << " Hz";
  }

  const auto click = Made("Audio/SFX/button_click");
  const auto cancel = Made("Audio/SFX/button_cancel");
  ASSERT_TRUE(click && cancel);
  EXPECT_GT(CrossingRate(click), 1.5f * CrossingRate(cancel));

  // No two voices or effects are the same sound.
  std::set<std::vector<float>> seen;
  for (const std::string& path : DatabaseMain::AudioPaths()) {
    if (path.starts_with("Audio/BGM/")) continue;
    const auto clip = Made(path);
    ASSERT_TRUE(clip);
    // The set orders whole sample vectors, so only an exact duplicate is refused; voices that
    // merely resemble each other pass.
    EXPECT_TRUE(seen.insert(Samples(clip)).second) << path;
  }
}

}  // namespace
