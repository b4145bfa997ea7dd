// The audio service: saved mute flags and volumes, registration by name, and voices.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "Engine/Storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;
using Halvex::Framework::Audio::AudioManager;
using Halvex::Framework::Audio::AudioPlayer;
using Halvex::Framework::Audio::AudioSetting;
using Halvex::Framework::Audio::AudioType;

// The tests seed and read the stored settings straight through this key, so it has to equal the
// one the service writes under. If the two drifted apart, the HasKey checks for "nothing stored"
// would pass without proving anything.
constexpr const char* kKey = "_Audio_Setting_";
// Kept in ascending enum order, because the per-channel test walks this list and uses other <=
// type to tell which channels it has already changed.
const AudioType kChannels[] = {AudioType::BGM, AudioType::SFX, AudioType::Voice};

class AudioManagerTest : public Testing::AudioFixture {
 protected:
  // One source in each channel.
  void RegisterOneOfEach() {
    audio().LoadAudio("ambient", Silent("ambient"), AudioType::BGM);
    audio().LoadAudio("tap", Silent("tap"), AudioType::SFX);
    // Registering an effect makes no source; the first play does. Without this call the effect
    // pool would stay empty and Effect(0) would throw from at().
    audio().PlaySFX("tap", true);
    audio().LoadAudio("owner_1", Silent("owner_1"), AudioType::Voice);
  }

  // Flattens the three differently shaped pools, one keyed by name and two by index, into plain
  // pointers. They don't own the sources, so a list must not be kept across an unload. A value
  // outside the three channels gives an empty list.
  static std::vector<Engine::AudioSource*> SourcesOf(const AudioPlayer& p, AudioType type) {
    std::vector<Engine::AudioSource*> sources;
    switch (type) {
      case AudioType::BGM:
        for (const auto& [name, source] : p.bgmPool()) sources.push_back(source.Get());
        break;
      case AudioType::SFX:
        for (const auto& source : p.sfxPool()) sources.push_back(source.Get());
        break;
      case AudioType::Voice:
        for (const auto& source : p.voicePool()) sources.push_back(source.Get());
        break;
    }
    return sources;
  }
};

TEST_F(AudioManagerTest, DefaultsAreUnmutedAtFullVolumeAndNothingIsStoredUntilAChange) {
  for (const AudioType type : kChannels) {
    EXPECT_FALSE(audio().IsAudioMuted(type));
    EXPECT_EQ(audio().GetVolume(type), 1.0f);
  }
  // Reading a default must not write it back: the record appears with the first real change.
  EXPECT_FALSE(PlayerPrefs::HasKey(kKey));

  // A value that names no channel reads as the defaults and changes nothing.
  const auto other = static_cast<AudioType>(3);
  audio().MuteAudio(other, true);
  audio().SetVolume(other, 0.2f);
  EXPECT_FALSE(audio().IsAudioMuted(other));
  EXPECT_EQ(audio().GetVolume(other), 1.0f);
  EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
}

TEST_F(AudioManagerTest, EachChannelSettingReachesItsOwnSourcesOnlyAndIsFlushedAtOnce) {
  RegisterOneOfEach();
  for (const AudioType type : kChannels) {
    SCOPED_TRACE(static_cast<int>(type));
    // Taken anew for each channel, so the check below sees just the two calls that follow. One
    // flush for the mute and one for the volume give flushes + 2; a setter that left saving for
    // later would fall short.
    const int flushes = PlayerPrefs::SaveCount();
    audio().MuteAudio(type, true);
    audio().SetVolume(type, 0.4f);
    EXPECT_EQ(PlayerPrefs::SaveCount(), flushes + 2);
    EXPECT_TRUE(audio().IsAudioMuted(type));
    EXPECT_FLOAT_EQ(audio().GetVolume(type), 0.4f);
    for (const AudioType other : kChannels) {
      for (Engine::AudioSource* source : SourcesOf(player(), other)) {
        // Changes pile up as the outer loop advances. In the SFX pass, for example, the BGM and
        // SFX sources are both muted at 0.4, while the voice source must still be unmuted at 1.0.
        // A setting that leaked into a later channel would fail here.
        EXPECT_EQ(source->mute(), other <= type);
        EXPECT_FLOAT_EQ(source->volume(), other <= type ? 0.4f : 1.0f);
      }
    }
  }
  // The loop left SFX muted, so the toggle has to turn it off, both in the record and on the
  // source that already exists.
  audio().ToggleMuteAudio(AudioType::SFX);
  EXPECT_FALSE(audio().IsAudioMuted(AudioType::SFX));
  EXPECT_FALSE(Effect(0).mute());
}

TEST_F(AudioManagerTest, SourcesCreatedLaterTakeTheSavedValues) {
  // The reverse order of the previous test: the settings come first and the sources afterwards, so
  // the values can only arrive when each source is made. Only one value is changed in each of two
  // channels, which shows that mute and volume are carried over separately.
  audio().MuteAudio(AudioType::SFX, true);
  audio().SetVolume(AudioType::Voice, 0.3f);
  RegisterOneOfEach();
  EXPECT_TRUE(Effect(0).mute());
  EXPECT_EQ(Effect(0).volume(), 1.0f);
  EXPECT_FALSE(Track("ambient").mute());
  Engine::AudioSource& voice = *player().voicePool().at(0).Get();
  EXPECT_FALSE(voice.mute());
  EXPECT_FLOAT_EQ(voice.volume(), 0.3f);
  EXPECT_FALSE(voice.playOnAwake());
}

TEST_F(AudioManagerTest, VolumesStayWithinTheSourceRange) {
  struct Case {
    float given;
    float saved;
  };
  // Run in order against one service. The in-range case stands last on purpose, since the NaN
  // check after the loop expects its 0.25 to be the saved value.
  const std::vector<Case> cases = {{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    audio().SetVolume(AudioType::BGM, c.given);
    EXPECT_EQ(audio().GetVolume(AudioType::BGM), c.saved);
  }
  // NaN compares false with both ends of the range, so an ordinary clamp may let it through. The
  // call has to be ignored and the previous volume kept.
  audio().SetVolume(AudioType::BGM, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(audio().GetVolume(AudioType::BGM), 0.25f);
}

TEST_F(AudioManagerTest, SettingsAreStoredAsOneRecordAndComeBackAfterARestart) {
  audio().MuteAudio(AudioType::SFX, true);
  audio().SetVolume(AudioType::BGM, 0.5f);
  audio().SetVolume(AudioType::Voice, 0.25f);
  // An exact text match: it pins the key order, the decimal point in 1.0, and that fields never
  // set, such as muteBGM, are written with their defaults. Changing any of these changes the
  // format of settings already stored on devices.
  EXPECT_EQ(PlayerPrefs::GetString(kKey), R"({"muteBGM":false,"muteSFX":true,"muteVoice":false,)"
                                          R"("volumeBGM":0.5,"volumeSFX":1.0,"volumeVoice":0.25})");

  // A new process: the store file is opened again and a new service reads it.
  PlayerPrefs::Close();
  AudioManager restarted;
  restarted.Init();
  EXPECT_FALSE(restarted.IsAudioMuted(AudioType::BGM));
  EXPECT_TRUE(restarted.IsAudioMuted(AudioType::SFX));
  EXPECT_EQ(restarted.GetVolume(AudioType::BGM), 0.5f);
  EXPECT_EQ(restarted.GetVolume(AudioType::SFX), 1.0f);
  EXPECT_EQ(restarted.GetVolume(AudioType::Voice), 0.25f);

  restarted.LoadAudio("tap", Silent("tap"), AudioType::SFX);
  restarted.PlaySFX("tap", false);
  // The getters above show that the record was read; this shows that a source made after the
  // restart is given the restored mute as well.
  EXPECT_TRUE(restarted.Player()->sfxPool().at(0)->mute());
  restarted.LoadAudio("ambient", Silent("ambient"), AudioType::BGM);
  restarted.PlayBGM("ambient", 1.0f);
  // Steps past the one-second fade so that the volume has settled on its target, which must be the
  // restored 0.5 and not 1.0.
  StepSeconds(1.2);
  EXPECT_EQ(restarted.Player()->bgmPool().at("ambient")->volume(), 0.5f) << "fades in to the restored volume";
}

TEST_F(AudioManagerTest, AnUnreadableStoredRecordIsKeptAsideAndTheDefaultsServe) {
  // The JSON breaks off in the middle of a value, as a write cut short would leave it.
  PlayerPrefs::SetString(kKey, "{\"muteBGM\":tru");
  AudioManager restarted;
  restarted.Init();
  EXPECT_FALSE(restarted.IsAudioMuted(AudioType::BGM));
  // The damaged text is kept unchanged under a second key, so it can still be looked at after the
  // defaults have taken over. The key ends in a UTC time, so this exact name depends on where the
  // test clock stands.
  EXPECT_EQ(PlayerPrefs::GetString(std::string(kKey) + ".corrupt-20260101T000000Z"), "{\"muteBGM\":tru");
}

TEST_F(AudioManagerTest, InitCreatesOnePersistentPlayerObject) {
  AudioPlayer* first = audio().Player();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().Name(), "AudioManager");
  EXPECT_TRUE(audio().IsInitialized());
  // Init may be called again: the same player must come back, since a second one would leave the
  // sources of the first playing beside it.
  audio().Init();
  EXPECT_EQ(audio().Player(), first);
  audio().MuteAudio(AudioType::Voice, true);
  EXPECT_TRUE(first->setting().muteVoice) << "the player reads the manager's record";
  EXPECT_EQ(runtime().FindObjectsOfType<AudioPlayer>().size(), 1u);
  // Compared by address, because it must be that very scene and not one like it.
  EXPECT_EQ(&first->gameObject().scene(), &runtime().persistentScene());
}

// Before Init nothing is registered or played, and a change cannot overwrite what is stored.
TEST_F(AudioManagerTest, BeforeInitNothingPlaysAndNothingStoredIsOverwritten) {
  // Differs from the defaults in muteBGM and volumeBGM, so if the defaults were written over it,
  // the comparison below would show it.
  const std::string stored = R"({"muteBGM":true,"muteSFX":false,"muteVoice":false,)"
                             R"("volumeBGM":0.5,"volumeSFX":1.0,"volumeVoice":1.0})";
  PlayerPrefs::SetString(kKey, stored);
  AudioManager fresh;
  fresh.MuteAudio(AudioType::SFX, true);
  fresh.SetVolume(AudioType::SFX, 0.1f);
  fresh.LoadAudio("tap", Silent("tap"), AudioType::SFX);
  // -1 stands for "no source"; valid ids are indexes into the effect pool, starting at 0.
  EXPECT_EQ(fresh.PlaySFX("tap", false), -1);
  fresh.PlayBGM("ambient", 1.0f);
  EXPECT_EQ(fresh.Player(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetString(kKey), stored);

  fresh.Init();
  EXPECT_TRUE(fresh.IsAudioMuted(AudioType::BGM));
  // The mute asked for before Init is dropped, not queued: the stored false wins. The clip offered
  // before Init is likewise not registered later.
  EXPECT_FALSE(fresh.IsAudioMuted(AudioType::SFX));
  EXPECT_FALSE(fresh.Player()->IsSFXLoaded("tap"));
}

TEST_F(AudioManagerTest, RegistrationKeepsTheFirstClipOfAName) {
  struct Case {
    AudioType type;
    std::size_t sourcesAfter;  // new sources made for the two registrations
  };
  // The second registration of a name must add nothing. Tracks and voices get their source on
  // registration, so two calls leave one new source; effects get theirs when played, so the count
  // does not move.
  for (const Case c : std::vector<Case>{{AudioType::BGM, 1}, {AudioType::SFX, 0}, {AudioType::Voice, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Measured again for each channel, because all sources sit on the one player object and those
    // of earlier cases are still there.
    const std::size_t before = player().gameObject().GetComponents<Engine::AudioSource>().size();
    const Clip first = Silent("first");
    audio().LoadAudio("clip", first, c.type);
    audio().LoadAudio("clip", Silent("second"), c.type);
    EXPECT_EQ(player().gameObject().GetComponents<Engine::AudioSource>().size(), before + c.sourcesAfter);
    switch (c.type) {
      case AudioType::BGM: EXPECT_EQ(Track("clip").clip(), first); break;
      case AudioType::SFX: EXPECT_EQ(player().sfxCache().at("clip"), first); break;
      case AudioType::Voice: EXPECT_EQ(player().voiceCache().at("clip"), first); break;
    }
  }
  // A name is per channel.
  EXPECT_TRUE(player().IsBGMLoaded("clip"));
  EXPECT_TRUE(player().IsSFXLoaded("clip"));
  EXPECT_TRUE(player().IsVoiceLoaded("clip"));
}

TEST_F(AudioManagerTest, ClipsLoadByResourcePathAndAMissingTrackOrVoiceIsNotRegistered) {
  const Clip ambient = Silent("ambient");
  Engine::AudioResources::Register("Audio/BGM/ambient", ambient);
  audio().LoadAudio("ambient", "Audio/BGM/ambient", AudioType::BGM);
  // Clips are shared pointers, so this compares identity: the very clip registered under the path,
  // not another with the same name.
  EXPECT_EQ(Track("ambient").clip(), ambient);
  EXPECT_TRUE(Track("ambient").loop());

  // Neither path has a clip registered, so the lookup finds nothing. Storing the name with an
  // empty clip would block it for good, because the first clip of a name is the one kept.
  audio().LoadAudio("fever", "Audio/BGM/fever", AudioType::BGM);
  audio().LoadAudio("owner_1", "Audio/Voice/owner_1", AudioType::Voice);
  EXPECT_FALSE(player().IsBGMLoaded("fever"));
  EXPECT_FALSE(player().IsVoiceLoaded("owner_1"));
  // So the name is still free for a real clip.
  audio().LoadAudio("fever", Silent("fever"), AudioType::BGM);
  EXPECT_TRUE(player().IsBGMLoaded("fever"));
}

// A voice name leads to a clip, and a command then acts on the sources that hold that clip. Two
// names sharing one clip therefore start, pause and stop together, whichever of them is given.
TEST_F(AudioManagerTest, VoicesPlayPauseResumeAndStopByName) {
  const Clip welcome = Silent("welcome", 3.0f);
  audio().LoadAudio("tenant_in_3", welcome, AudioType::Voice);
  audio().LoadAudio("tenant_in_4", welcome, AudioType::Voice);  // the same clip: both act together
  audio().LoadAudio("owner_1", Silent("owner_1", 3.0f), AudioType::Voice);
  const auto& pool = player().voicePool();
  ASSERT_EQ(pool.size(), 3u);
  // Reads the pool afresh on every call, in registration order: tenant_in_3, tenant_in_4, owner_1.
  // The indexes are valid only after the size check above.
  auto playing = [&] { return std::vector<bool>{pool[0]->isPlaying(), pool[1]->isPlaying(), pool[2]->isPlaying()}; };

  audio().PlayVoice("tenant_in_3");
  EXPECT_EQ(playing(), (std::vector<bool>{true, true, false}));
  StepSeconds(1.0);
  audio().PlayVoice("tenant_in_4");  // already playing: not restarted
  // A restart would put the time back near 0. The tolerance allows for time moving in whole
  // frames.
  EXPECT_NEAR(pool[0]->time(), 1.0f, 0.05f);

  audio().PauseVoice("tenant_in_3");
  EXPECT_EQ(playing(), (std::vector<bool>{false, false, false}));
  // A second passes while paused. The time must still read about 1.0 after resuming, not 2.0, and
  // the three-second clip is long enough not to end by itself meanwhile.
  StepSeconds(1.0);
  audio().ResumeVoice("tenant_in_3");
  EXPECT_NEAR(pool[0]->time(), 1.0f, 0.05f);
  EXPECT_EQ(playing(), (std::vector<bool>{true, true, false}));

  audio().PlayVoice("owner_1");
  // Stopping by the second name also stops the source of the first, while owner_1, with a clip of
  // its own, plays on.
  audio().StopVoice("tenant_in_4");
  EXPECT_EQ(playing(), (std::vector<bool>{false, false, true}));
  // Unknown names are ignored and must leave the playing voice alone.
  audio().PlayVoice("missing");
  audio().StopVoice("missing");
  audio().StopAllVoice();
  EXPECT_EQ(playing(), (std::vector<bool>{false, false, false}));

  audio().UnloadAll(AudioType::Voice);
  EXPECT_TRUE(player().voicePool().empty());
  EXPECT_FALSE(player().IsVoiceLoaded("owner_1"));
}

}  // namespace
