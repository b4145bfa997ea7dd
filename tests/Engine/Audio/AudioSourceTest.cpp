/*
 * Checks how an audio source's playback follows game time: position, looping, pitch, pausing,
 * stopping, one-shots and the effect of disabling its object. The tests put a source on a fresh
 * game object, give it silent clips of known length and step quarter-second frames, then read its
 * state and the mixer's voice list. Silence is enough, since a clip's length and the stepped time
 * decide the results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "support/EngineFixture.h"

namespace {

using Engine::AudioClip;
using Engine::AudioMixer;
using Engine::AudioSource;
using Engine::GameObject;
using Engine::MixerVoice;

// Quarter-second frames keep the stepped times exact.
constexpr double kQuarter = 0.25;

class AudioTest : public Testing::EngineFixture {
 protected:
  // Without a clip argument the source is given null, which is how the tests get one with no main
  // clip to play.
  AudioSource& Source(const std::string& name, std::shared_ptr<const AudioClip> clip = nullptr) {
    AudioSource& source = GameObject::Create(name).AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    return source;
  }
  void Seconds(double seconds) { StepSeconds(seconds, kQuarter); }

  std::shared_ptr<const AudioClip> second_ = AudioClip::Silent("second", 1.0f);
  std::shared_ptr<const AudioClip> half_ = AudioClip::Silent("half", 0.5f);
};

TEST_F(AudioTest, PlaybackPositionFollowsGameTimeAndPitch) {
  struct TimingCase {
    const char* name;
    float clipLength;
    bool loop;
    float pitch;
    double elapsed;
    bool playing;
    float time;
  };
  // The expected time is elapsed time times pitch, wrapped by the length for a loop: 2.5 s in a 1
  // s loop is at 0.5. A clip that does not loop stops on reaching its end and its time returns to
  // 0, so exactly 1.0 already counts as over. An empty loop has nothing to advance through and
  // stays at 0.
  const std::vector<TimingCase> cases = {
      {"half way through", 1.0f, false, 1.0f, 0.5, true, 0.5f},
      {"a quarter before the end", 1.0f, false, 1.0f, 0.75, true, 0.75f},
      {"at its end it has stopped", 1.0f, false, 1.0f, 1.0, false, 0.0f},
      {"long past its end", 1.0f, false, 1.0f, 3.0, false, 0.0f},
      {"a loop wraps around", 1.0f, true, 1.0f, 2.5, true, 0.5f},
      {"double pitch runs twice as fast", 1.0f, false, 2.0f, 0.25, true, 0.5f},
      {"double pitch ends twice as early", 1.0f, false, 2.0f, 0.5, false, 0.0f},
      {"pitch zero holds still", 1.0f, false, 0.0f, 5.0, true, 0.0f},
      {"an empty clip is over at once", 0.0f, false, 1.0f, 0.0, false, 0.0f},
      {"an empty loop keeps playing", 0.0f, true, 1.0f, 1.0, true, 0.0f},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& source = Source(c.name, AudioClip::Silent(c.name, c.clipLength));
    source.SetLoop(c.loop);
    source.SetPitch(c.pitch);
    source.Play();
    Seconds(c.elapsed);
    EXPECT_EQ(source.isPlaying(), c.playing);
    EXPECT_FLOAT_EQ(source.time(), c.time);
    // Removal completes in the frame that follows, so sources do not pile up from case to case.
    Engine::Object::Destroy(source.gameObject());
    StepFrame();
  }
}

TEST_F(AudioTest, PlayStartsAtTheFrameOfTheCallAndStopsItselfWhenTheClipEnds) {
  AudioSource& source = Source("sfx", second_);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
  StepFrame(kQuarter);
  EXPECT_FLOAT_EQ(source.time(), 0.25f);
  // Now at 0.75 s; the next quarter reaches the clip's length of 1 s and ends it.
  StepFrames(2, kQuarter);
  EXPECT_TRUE(source.isPlaying());
  StepFrame(kQuarter);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(AudioMixer::Instance().Voices().empty());

  // Played again it starts over.
  source.Play();
  StepFrame(kQuarter);
  EXPECT_FLOAT_EQ(source.time(), 0.25f);
}

TEST_F(AudioTest, StopPauseUnPauseAndRestart) {
  AudioSource& source = Source("voice", second_);
  source.Play();
  Seconds(0.25);
  source.Pause();
  // A full second passes, more than the clip has left, and the paused source must keep its place.
  Seconds(1.0);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.25f);
  source.UnPause();
  // The 0.25 s from before the pause plus 0.5 s make 0.75.
  Seconds(0.5);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.75f);

  source.Play();  // while playing: from the start
  Seconds(0.25);
  EXPECT_FLOAT_EQ(source.time(), 0.25f);
  source.Pause();
  source.Play();  // while paused: resumes
  // Resuming adds to the 0.25 s already played; a restart would read 0.25 again.
  Seconds(0.25);
  EXPECT_FLOAT_EQ(source.time(), 0.5f);

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(source.time(), 0.0f);

  source.SetTime(0.5f);  // a stopped source starts where it was set
  source.Play();
  Seconds(0.25);
  EXPECT_FLOAT_EQ(source.time(), 0.75f);
  source.SetTime(7.0f);  // past the end: clamped, so it ends now
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  source.SetClip(half_);  // another clip stops the old one
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, GameTimeScaleSpeedsUpAndFreezesPlayback) {
  AudioSource& source = Source("bgm", second_);
  source.SetLoop(true);
  source.Play();
  Engine::Time::SetTimeScale(0.0f);
  // The frames still run, but at scale 0 they do not move playback. At scale 2 the later quarter
  // second counts as 0.5.
  Seconds(2.0);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
  Engine::Time::SetTimeScale(2.0f);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(source.time(), 0.5f);
}

TEST_F(AudioTest, DisabledOrInactiveSourcesDoNotPlay) {
  AudioSource& source = Source("pooled", second_);
  source.SetPlayOnAwake(false);
  source.SetLoop(true);
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());  // deactivating stops it
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(log_.Contains("cannot play on 'pooled'"));
  // Neither the Play from before the deactivation nor the refused one is made up for on
  // activation.
  source.gameObject().SetActive(true);
  EXPECT_FALSE(source.isPlaying());  // no play on awake

  source.SetPlayOnAwake(true);
  // Enabling again counts as waking, so with play on awake set it starts playback without a call
  // to Play.
  source.SetEnabled(false);
  source.SetEnabled(true);
  EXPECT_TRUE(source.isPlaying());

  AudioSource& empty = Source("empty");
  empty.Play();
  empty.PlayOneShot(nullptr);
  EXPECT_FALSE(empty.isPlaying());
  EXPECT_TRUE(log_.Contains("'empty' has no clip to play"));
  EXPECT_TRUE(log_.Contains("PlayOneShot on 'empty' was given no clip"));
}

TEST_F(AudioTest, OneShotsOverlapTheMainClipAndEachEndOnTheirOwn) {
  AudioSource& source = Source("sfx", second_);
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(half_);
  Seconds(0.25);
  // The first one-shot runs from 0 to 0.5 s and this one from 0.25 to 0.75, so the voices go 3, 2,
  // 1 and the looping main clip is left.
  source.PlayOneShot(half_);
  ASSERT_EQ(AudioMixer::Instance().Voices().size(), 3u);
  Seconds(0.25);
  EXPECT_EQ(AudioMixer::Instance().Voices().size(), 2u);  // the first one-shot is over
  Seconds(0.25);
  EXPECT_EQ(AudioMixer::Instance().Voices().size(), 1u);
  EXPECT_TRUE(source.isPlaying());

  // A one-shot alone keeps the source playing until it ends.
  AudioSource& shots = Source("shots");
  shots.PlayOneShot(half_);
  EXPECT_TRUE(shots.isPlaying());
  Seconds(0.5);
  EXPECT_FALSE(shots.isPlaying());

  shots.PlayOneShot(half_);
  source.Stop();
  // Stop must end one-shots as well as a main clip: this source has nothing but a one-shot.
  shots.Stop();
  EXPECT_TRUE(AudioMixer::Instance().Voices().empty());
}

}  // namespace
