// Sound effects: the growing source pool, addressed by the id that playing returns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFixture.h"

namespace {

// Works with one looping candidate and one short clip of half a second, so a test can let an
// effect end by stepping time. Checks address sources by position in the pool, which is also the
// id that PlaySFX returns.
class AudioEffectTest : public Testing::AudioFixture {
 protected:
  // The base set-up has to run first, since the loads below need the audio service it prepares.
  void SetUp() override {
    AudioFixture::SetUp();
    audio().LoadAudio("construction", construction_, AudioType::SFX);
    audio().LoadAudio("tap", tap_, AudioType::SFX);
  }

  // The index of each flag is the id of the effect, and the length is the size the pool has grown
  // to.
  static std::vector<bool> PlayingSources() {
    std::vector<bool> playing;
    for (const auto& source : player().sfxPool()) playing.push_back(source->isPlaying());
    return playing;
  }

  // Kept as members so that tests can compare a source's clip with the very one that was loaded.
  Clip construction_ = Silent("construction");
  Clip tap_ = Silent("tap", 0.5f);
};

TEST_F(AudioEffectTest, IdsArePoolPositionsAndAnIdleSourceIsReusedFirst) {
  EXPECT_EQ(audio().PlaySFX("construction", true), 0);
  EXPECT_EQ(audio().PlaySFX("construction", true), 1);
  audio().StopSFX(0);
  EXPECT_EQ(PlayingSources(), (std::vector<bool>{false, true}));

  // Source 0 was just stopped and is taken before the pool grows. The next call finds 0 and 1 busy
  // and gets a new source, 2.
  EXPECT_EQ(audio().PlaySFX("tap", false), 0);
  EXPECT_EQ(audio().PlaySFX("tap", false), 2) << "every source busy: the pool grows";
  EXPECT_EQ(Effect(2).clip(), tap_);
  EXPECT_FALSE(Effect(2).loop());
  EXPECT_TRUE(Effect(1).loop());

  // A one-shot frees its source when the clip ends; a looping effect holds its own.
  StepSeconds(0.6);
  // After 0.6 s both half-second taps, on 0 and 2, have ended, while the loop on 1 goes on.
  EXPECT_EQ(PlayingSources(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(audio().PlaySFX("tap", false), 0);
  // Idle sources stay in the pool, so the ids already handed out keep their positions.
  EXPECT_EQ(player().sfxPool().size(), 3u);
}

// Mended: an unknown name used to return 0, so a caller that kept the id and stopped it later
// stopped whatever effect source 0 was playing.
TEST_F(AudioEffectTest, AnUnknownNameTakesNoSourceAndItsIdAddressesNone) {
  ASSERT_EQ(audio().PlaySFX("construction", true), 0);
  const int id = audio().PlaySFX("missing", true);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(player().sfxPool().size(), 1u);

  // The pool holds only source 0, so 1 is the first position past the end. Each of these ids must
  // be ignored, not clamped to a source that exists.
  for (const int outside : {id, 1, 99}) {
    SCOPED_TRACE(outside);
    audio().StopSFX(outside);
    audio().SetSFXVolume(outside, 0.2f);
  }
  EXPECT_TRUE(Effect(0).isPlaying());
  EXPECT_EQ(Effect(0).volume(), 1.0f);

  audio().StopSFX("missing");
  EXPECT_TRUE(Effect(0).isPlaying());
}

// Construction sits on sources 0 and 2 with tap between them, so stopping by name must search the
// whole pool and not end at the first match.
TEST_F(AudioEffectTest, StopByNameStopsEverySourceOfThatClipOnly) {
  audio().PlaySFX("construction", true);
  audio().PlaySFX("tap", false);
  audio().PlaySFX("construction", true);
  audio().StopSFX("construction");
  EXPECT_EQ(PlayingSources(), (std::vector<bool>{false, true, false}));

  audio().StopAllSFX();
  EXPECT_EQ(PlayingSources(), (std::vector<bool>{false, false, false}));
}

TEST_F(AudioEffectTest, VolumeOfOneEffectUntilTheChannelVolumeIsSet) {
  const int id = audio().PlaySFX("construction", true);
  audio().PlaySFX("construction", true);
  audio().SetSFXVolume(id, 0.25f);
  EXPECT_EQ(Effect(id).volume(), 0.25f);
  EXPECT_EQ(Effect(1).volume(), 1.0f);

  // The channel volume replaces each source's own volume and does not scale it: 0.25 becomes 0.5,
  // not 0.125.
  audio().SetVolume(AudioType::SFX, 0.5f);
  EXPECT_EQ(Effect(id).volume(), 0.5f);
  EXPECT_EQ(Effect(1).volume(), 0.5f);
}

// The unknown name in the middle uses up no source, so construction gets id 1 and not 2.
TEST_F(AudioEffectTest, PlayMultiplePlaysEachKnownNameInOrder) {
  audio().PlayMultipleSFX({"tap", "missing", "construction"}, false);
  ASSERT_EQ(player().sfxPool().size(), 2u);
  EXPECT_EQ(Effect(0).clip(), tap_);
  EXPECT_EQ(Effect(1).clip(), construction_);
}

TEST_F(AudioEffectTest, ANameWithoutAClipTakesASourceAndSoundsNothing) {
  audio().LoadAudio("gem", "Audio/SFX/gem", AudioType::SFX);  // no such resource
  EXPECT_TRUE(player().IsSFXLoaded("gem"));
  // The id is a real position, not -1, because the name is known. The source stays idle, so the
  // second call is given 0 again, looping or not.
  EXPECT_EQ(audio().PlaySFX("gem", false), 0);
  EXPECT_FALSE(Effect(0).isPlaying());
  EXPECT_EQ(audio().PlaySFX("gem", true), 0);
  EXPECT_FALSE(Effect(0).isPlaying());
}

TEST_F(AudioEffectTest, UnloadingStopsEveryEffectAndStartsTheIdsAgain) {
  audio().PlaySFX("construction", true);
  audio().PlaySFX("construction", true);
  // Taken before unloading, because afterwards the pool has no position 1 to look up.
  Engine::AudioSource& dropped = Effect(1);
  audio().UnloadAll(AudioType::SFX);
  EXPECT_FALSE(dropped.isPlaying());
  EXPECT_TRUE(player().sfxPool().empty());
  // Unloading drops the names along with the sources, so construction is now unknown until it is
  // loaded again.
  EXPECT_EQ(audio().PlaySFX("construction", true), -1);

  audio().LoadAudio("tap", tap_, AudioType::SFX);
  EXPECT_EQ(audio().PlaySFX("tap", true), 0);
}

}  // namespace
