/*
 * Checks the list of voices that the audio mixer offers while sources play. Each test builds game
 * objects with an audio source, drives them with play, pause, stop and one-shot calls, steps
 * frames and then reads the list back. The mixer is one shared instance, so the tests tell voices
 * apart by position, source and id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::AudioClip;
using Engine::AudioMixer;
using Engine::AudioSource;
using Engine::GameObject;
using Engine::MixerVoice;

class MixerTest : public Testing::EngineFixture {
 protected:
  AudioSource& Source(const std::string& name) { return GameObject::Create(name).AddComponent<AudioSource>(); }
  const std::vector<MixerVoice>& Voices() { return AudioMixer::Instance().Voices(); }

  std::shared_ptr<const AudioClip> music_ = AudioClip::Silent("ambient", 60.0f);
  std::shared_ptr<const AudioClip> tap_ = AudioClip::Silent("tap", 0.4f);
};

TEST_F(MixerTest, VolumeAndMuteReachTheListAsEffectiveVolume) {
  struct VolumeCase {
    const char* name;
    float volume;
    bool mute;
    float oneShotScale;
    float mainVolume;
    float oneShotVolume;
  };
  const std::vector<VolumeCase> cases = {
      {"full", 1.0f, false, 1.0f, 1.0f, 1.0f},
      {"lowered", 0.4f, false, 0.5f, 0.4f, 0.2f},
      {"muted", 0.8f, true, 1.0f, 0.0f, 0.0f},
      {"above one is clamped", 1.7f, false, 3.0f, 1.0f, 1.0f},
      {"below zero is clamped", -0.5f, false, -1.0f, 0.0f, 0.0f},
  };
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& source = Source(c.name);
    source.SetClip(music_);
    source.SetLoop(true);
    source.SetPitch(1.5f);
    source.Play();
    // The one-shot's volume is the source volume times its own scale, kept within 0 to 1: 0.4 and
    // 0.5 give 0.2, while 1.7 and 3.0 give 1.0. Volume and mute are set after both starts, so they
    // must reach voices that are already playing.
    source.PlayOneShot(tap_, c.oneShotScale);
    source.SetVolume(c.volume);
    source.SetMute(c.mute);
    StepFrame();
    const std::vector<MixerVoice>& voices = Voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip, music_.get());
    EXPECT_FALSE(voices[0].oneShot);
    EXPECT_TRUE(voices[0].loop);
    EXPECT_FLOAT_EQ(voices[0].volume, c.mainVolume);
    EXPECT_FLOAT_EQ(voices[0].pitch, 1.5f);
    EXPECT_EQ(voices[0].mute, c.mute);
    EXPECT_NEAR(voices[0].time, 1.5 * kFrameSeconds, 1e-6);
    EXPECT_EQ(voices[1].clip, tap_.get());
    EXPECT_TRUE(voices[1].oneShot);
    EXPECT_FLOAT_EQ(voices[1].volume, c.oneShotVolume);
    EXPECT_EQ(voices[1].source, &source);
    // Empties the list for the next case, which expects exactly two voices again.
    source.Stop();
  }
}

TEST_F(MixerTest, VoicesKeepTheirIdWhilePlayingAndLeaveWhenSilenced) {
  AudioSource& bgm = Source("bgm");
  bgm.SetClip(music_);
  bgm.Play();
  AudioSource& sfx = Source("sfx");
  sfx.SetClip(tap_);
  sfx.Play();
  StepFrame();
  ASSERT_EQ(Voices().size(), 2u);
  const auto bgmId = Voices()[0].id;
  EXPECT_NE(bgmId, Voices()[1].id);

  bgm.Pause();
  StepFrame();
  ASSERT_EQ(Voices().size(), 1u);  // paused voices are not mixed
  EXPECT_EQ(Voices()[0].source, &sfx);
  bgm.UnPause();
  StepFrame();
  EXPECT_EQ(Voices()[0].id, bgmId);  // a resumed voice goes on as itself

  bgm.Play();  // a restart is a new voice
  // Read without a frame in between, so the restart must show in the list at once.
  EXPECT_NE(Voices()[0].id, bgmId);

  sfx.gameObject().SetActive(false);
  EXPECT_EQ(Voices().size(), 1u);
  Engine::Object::Destroy(bgm.gameObject());
  // Destroy takes effect with the next frame: the source still counts here and is gone after
  // StepFrame.
  const std::size_t sources = AudioMixer::Instance().SourceCount();
  StepFrame();
  EXPECT_EQ(AudioMixer::Instance().SourceCount(), sources - 1);
  EXPECT_TRUE(Voices().empty());
}

}  // namespace
