// Background tracks: stepped fades over frames, one fade at a time, and what a cut fade leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFixture.h"

namespace {

class AudioBackgroundTest : public Testing::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    audio().LoadAudio("ambient", Silent("ambient"), AudioType::BGM);
    audio().LoadAudio("fever", Silent("fever"), AudioType::BGM);
  }

  // Plays `name` with a fade of no length, which still takes a frame per step.
  void Playing(const std::string& name) {
    audio().PlayBGM(name, 0.0f);
    StepFrames(12);
    ASSERT_TRUE(Track(name).isPlaying());
    ASSERT_FALSE(Fading());
  }

  // The volume in the middle of each pause of a two-second fade, that is at 0.1 s, 0.3 s, ...
  // 1.9 s after it started; the first sample is taken at once.
  std::vector<float> MidPauseVolumes(const Engine::AudioSource& source) {
    std::vector<float> volumes{source.volume()};
    StepSeconds(0.1);
    for (int i = 0; i < 10; ++i) {
      volumes.push_back(source.volume());
      if (i < 9) StepSeconds(0.2);
    }
    return volumes;
  }
};

TEST_F(AudioBackgroundTest, FadeInRisesInTenStepsToExactlyTheSavedVolume) {
  struct Case {
    float saved;
  };
  // Tenths added one by one fall just short of some volumes and take an eleventh step past
  // them: 0.9 would end at 0.99, 0.75 at 0.825.
  for (const Case c : std::vector<Case>{{1.0f}, {0.7f}, {0.9f}, {0.75f}}) {
    SCOPED_TRACE(c.saved);
    audio().StopAllBGM();
    StepSeconds(2.5);  // any fade of the previous case has finished
    audio().SetVolume(AudioType::BGM, c.saved);
    Engine::AudioSource& ambient = Track("ambient");

    audio().PlayBGM("ambient", 2.0f);
    EXPECT_TRUE(ambient.isPlaying());
    EXPECT_TRUE(Fading());
    const std::vector<float> volumes = MidPauseVolumes(ambient);
    // At once the first step; each later one 0.2 s after the previous.
    EXPECT_FLOAT_EQ(volumes[0], c.saved * 0.1f);
    for (int k = 1; k <= 10; ++k) EXPECT_FLOAT_EQ(volumes[static_cast<std::size_t>(k)], c.saved * 0.1f * k) << k;
    EXPECT_TRUE(Fading()) << "the fade ends at its check 2 s after the call";

    StepSeconds(0.2);
    EXPECT_FALSE(Fading());
    EXPECT_EQ(ambient.volume(), c.saved);
    EXPECT_TRUE(ambient.isPlaying());
    EXPECT_TRUE(ambient.loop());
  }
}

TEST_F(AudioBackgroundTest, FadeOutFallsInTenStepsThenStopsTheTrack) {
  audio().SetVolume(AudioType::BGM, 0.8f);
  Playing("ambient");
  Engine::AudioSource& ambient = Track("ambient");
  ASSERT_FLOAT_EQ(ambient.volume(), 0.8f);

  audio().StopBGM("ambient", 2.0f);
  const std::vector<float> volumes = MidPauseVolumes(ambient);
  for (int k = 0; k <= 10; ++k) {
    const int steps = k == 0 ? 1 : k;
    EXPECT_FLOAT_EQ(volumes[static_cast<std::size_t>(k)], 0.8f * (10 - steps) / 10.0f) << k;
  }
  EXPECT_TRUE(ambient.isPlaying()) << "stopped only by the fade's last check";

  StepSeconds(0.2);
  EXPECT_FALSE(ambient.isPlaying());
  EXPECT_FALSE(Fading());
  EXPECT_EQ(ambient.volume(), 0.0f);
  // The saved volume is untouched: the next fade-in climbs to it again.
  EXPECT_FLOAT_EQ(audio().GetVolume(AudioType::BGM), 0.8f);
}

TEST_F(AudioBackgroundTest, PlayAndStopChangeNothingOutsideTheirState) {
  audio().PlayBGM("missing", 1.0f);
  audio().StopBGM("missing", 1.0f);
  audio().StopBGM("fever", 1.0f);  // registered, not playing
  EXPECT_FALSE(Fading());
  EXPECT_FALSE(Track("fever").isPlaying());

  Playing("ambient");
  Track("ambient").SetVolume(0.6f);
  audio().PlayBGM("ambient", 1.0f);  // already playing: no restart from silence
  EXPECT_FALSE(Fading());
  EXPECT_FLOAT_EQ(Track("ambient").volume(), 0.6f);
}

TEST_F(AudioBackgroundTest, SavedVolumeOfZeroEndsTheFadeAtOnceWithTheTrackPlaying) {
  audio().SetVolume(AudioType::BGM, 0.0f);
  audio().PlayBGM("ambient", 2.0f);
  EXPECT_FALSE(Fading());
  EXPECT_TRUE(Track("ambient").isPlaying());
  EXPECT_EQ(Track("ambient").volume(), 0.0f);
}

// A fade started while another runs cuts it; the cut track must not stay at the level the cut
// fade had reached.
TEST_F(AudioBackgroundTest, StoppingOneTrackAndStartingAnotherLeavesTheFirstStopped) {
  Playing("ambient");
  audio().StopBGM("ambient", 0.5f);
  audio().PlayBGM("fever", 0.5f);

  EXPECT_FALSE(Track("ambient").isPlaying());
  EXPECT_TRUE(Track("fever").isPlaying());
  StepSeconds(1.0);
  EXPECT_FALSE(Track("ambient").isPlaying());
  EXPECT_EQ(Track("fever").volume(), 1.0f);
  EXPECT_FALSE(Fading());

  // And back, as the boost ends: the first track starts again and the second stops.
  audio().StopBGM("fever", 0.25f);
  audio().PlayBGM("ambient", 0.25f);
  StepSeconds(0.5);
  EXPECT_FALSE(Track("fever").isPlaying());
  EXPECT_TRUE(Track("ambient").isPlaying());
  EXPECT_EQ(Track("ambient").volume(), 1.0f);
}

TEST_F(AudioBackgroundTest, ACutFadeInLeavesItsTrackAtTheSavedVolume) {
  audio().SetVolume(AudioType::BGM, 0.9f);
  audio().PlayBGM("ambient", 2.0f);
  StepSeconds(0.5);
  ASSERT_LT(Track("ambient").volume(), 0.9f);

  audio().PlayBGM("fever", 2.0f);
  EXPECT_TRUE(Track("ambient").isPlaying());
  EXPECT_EQ(Track("ambient").volume(), 0.9f);
  EXPECT_FLOAT_EQ(Track("fever").volume(), 0.09f);
}

TEST_F(AudioBackgroundTest, StoppingATrackWhileItFadesInFadesOutFromWhereItStands) {
  audio().PlayBGM("ambient", 2.0f);
  StepSeconds(0.5);  // three steps: 0.3
  ASSERT_FLOAT_EQ(Track("ambient").volume(), 0.3f);

  audio().StopBGM("ambient", 2.0f);
  EXPECT_FLOAT_EQ(Track("ambient").volume(), 0.27f) << "no jump to the full volume first";
  StepSeconds(2.1);
  EXPECT_FALSE(Track("ambient").isPlaying());
  EXPECT_FALSE(Fading());
}

TEST_F(AudioBackgroundTest, StartingATrackThatAlreadyPlaysLeavesTheRunningFadeOutAlone) {
  Playing("ambient");
  Playing("fever");
  audio().StopBGM("ambient", 1.0f);
  audio().PlayBGM("fever", 1.0f);

  EXPECT_TRUE(Fading());
  StepSeconds(1.1);
  EXPECT_FALSE(Track("ambient").isPlaying());
  EXPECT_TRUE(Track("fever").isPlaying());
  EXPECT_EQ(Track("fever").volume(), 1.0f);
}

TEST_F(AudioBackgroundTest, VolumeSetDuringAFadeInIsWhereTheFadeEnds) {
  audio().PlayBGM("ambient", 2.0f);
  StepSeconds(0.5);
  audio().SetVolume(AudioType::BGM, 0.5f);
  EXPECT_EQ(Track("ambient").volume(), 0.5f);

  StepSeconds(0.2);
  EXPECT_FALSE(Fading());
  StepSeconds(2.0);
  EXPECT_EQ(Track("ambient").volume(), 0.5f);
}

TEST_F(AudioBackgroundTest, StopAllStopsEveryTrackAtOnce) {
  Playing("ambient");
  Playing("fever");
  audio().StopAllBGM();
  EXPECT_FALSE(Track("ambient").isPlaying());
  EXPECT_FALSE(Track("fever").isPlaying());

  // Then unloading forgets the tracks: playing a name again does nothing.
  audio().UnloadAll(AudioType::BGM);
  EXPECT_TRUE(player().bgmPool().empty());
  audio().PlayBGM("ambient", 1.0f);
  EXPECT_FALSE(Fading());
  audio().LoadAudio("ambient", Silent("ambient 2"), AudioType::BGM);
  EXPECT_EQ(Track("ambient").clip()->Name(), "ambient 2");
}

TEST_F(AudioBackgroundTest, FadesFollowGameTimeAndTheCompletionActionRunsAtTheEnd) {
  int completions = 0;
  runtime().SetTimeScale(0.0f);
  Engine::AudioSource& ambient = Track("ambient");
  ambient.Play();
  player().FadeInBGM(ambient, 1.0f, 1.0f, [&] { ++completions; });
  StepSeconds(5.0);
  EXPECT_FLOAT_EQ(ambient.volume(), 0.1f) << "paused game time holds the fade";

  runtime().SetTimeScale(1.0f);
  StepSeconds(1.1);
  EXPECT_EQ(ambient.volume(), 1.0f);
  EXPECT_EQ(completions, 1);
}

}  // namespace
