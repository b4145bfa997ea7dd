/*
 * Checks the SDL audio device along two routes. Some tests open it on SDL's dummy driver and let
 * it pull sound in real time; others pass the mixer's voices straight to Mix and inspect the
 * samples, so no device is opened. Sources are started through Playing and reach the device by way
 * of the one AudioMixer instance. Since that mixer is shared, tests that loop over cases destroy
 * their source and step a frame before the next case.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Backend/SDL/SdlAudioDevice.h"
#include "Engine/Core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::SdlAudioDevice;

std::shared_ptr<const AudioClip> Tone(float seconds, int frequency = 48000) {
  // The length is cut to whole samples, and the clip is mono, so one sample is one frame: 0.5
  // seconds at 48000 gives 24000.
  std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(frequency)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = 0.8f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / static_cast<float>(frequency));
  }
  return AudioClip::FromSamples("tone", std::move(samples), 1, frequency);
}

std::shared_ptr<const AudioClip> Constant(float value, int frames, int frequency = 48000) {
  return AudioClip::FromSamples("constant", std::vector<float>(static_cast<std::size_t>(frames), value), 1, frequency);
}

class SdlAudioDeviceTest : public Testing::EngineFixture {
 protected:
  // Runs before a test body can open a device, because SDL looks at this variable when audio
  // starts. The last argument replaces a value already set in the environment.
  SdlAudioDeviceTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  AudioSource& Playing(std::shared_ptr<const AudioClip> clip, bool loop, float volume = 1.0f) {
    auto& source = Engine::GameObject::Create("Speaker").AddComponent<AudioSource>();
    // With play-on-awake off, playback is left to the explicit Play below, made once clip, loop
    // and volume are in place.
    source.SetPlayOnAwake(false);
    source.SetClip(std::move(clip));
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.Play();
    return source;
  }

  // Runs frames, topping the device up after each, until it has taken `frames` frames.
  bool Feed(SdlAudioDevice& device, std::uint64_t frames) {
    // The round limit makes a device that never pulls fail instead of hang: 400 rounds of at least
    // 5 ms are about two seconds. The delay is needed because the driver consumes sound in real
    // time, not in engine frames.
    for (int i = 0; i < 400 && device.framesPulled() < frames; ++i) {
      StepFrame();
      device.Update();
      SDL_Delay(5);
    }
    return device.framesPulled() >= frames;
  }
};

TEST_F(SdlAudioDeviceTest, DummyDevicePullsThePlayingClipAndSilenceWhenMuted) {
  struct MuteCase {
    bool mute;
    bool audible;
  };
  for (const MuteCase c : {MuteCase{false, true}, MuteCase{true, false}}) {
    SCOPED_TRACE(c.mute ? "muted" : "playing");
    AudioSource& source = Playing(Tone(1.0f), true);
    source.SetMute(c.mute);
    StepFrame();
    SdlAudioDevice device;
    ASSERT_TRUE(device.Open());
    EXPECT_EQ(device.channels(), 2);
    ASSERT_TRUE(Feed(device, SdlAudioDevice::kBufferedFrames * 2)) << "the dummy device never pulled";
    // The tone peaks at 0.8, so 0.5 leaves room for sampling and mixing, while a muted source has
    // to give exact zero.
    if (c.audible) {
      EXPECT_GT(device.peakPulled(), 0.5f);
    } else {
      EXPECT_EQ(device.peakPulled(), 0.0f);
    }
    device.Close();
    Engine::Object::Destroy(source.gameObject());
    StepFrame();
  }
}

TEST_F(SdlAudioDeviceTest, MixFollowsVolumeLoopAndTheClipsEnd) {
  struct MixCase {
    const char* what;
    int clipFrames;
    bool loop;
    float volume;
    // Expected left-channel value at a few output frames.
    std::vector<std::pair<int, float>> expected;
  };
  // Each clip holds 0.5 throughout, so a sounding frame is 0.5 times the volume, or 0.25 at volume
  // 0.5. The 100-frame clip is over by frame 150 unless it loops, in which case frame 150 plays
  // clip frame 50 again.
  const std::vector<MixCase> cases = {
      {"volume scales", 4800, false, 0.5f, {{0, 0.25f}, {100, 0.25f}}},
      {"a short clip ends in silence", 100, false, 1.0f, {{50, 0.5f}, {150, 0.0f}, {400, 0.0f}}},
      {"a short loop goes on", 100, true, 1.0f, {{50, 0.5f}, {150, 0.5f}, {400, 0.5f}}},
      {"muted by volume", 4800, true, 0.0f, {{0, 0.0f}, {300, 0.0f}}},
  };
  for (const MixCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Mixed at once, so the voice stands at the clip's start.
    AudioSource& source = Playing(Constant(0.5f, c.clipFrames), c.loop, c.volume);
    SdlAudioDevice device;
    // The fill value lies far outside the audio range, so a frame that Mix leaves unwritten fails
    // the check. Silence has to be written too.
    std::vector<float> out(512 * 2, -7.0f);
    device.Mix(Engine::AudioMixer::Instance().Voices(), out.data(), 512);
    for (const auto& [frame, value] : c.expected) {
      // Output is interleaved stereo: frame 150 is at index 300 on the left and 301 on the right.
      // A mono clip has to reach both sides equally.
      EXPECT_NEAR(out[static_cast<std::size_t>(frame) * 2], value, 1e-4f) << "frame " << frame;
      EXPECT_NEAR(out[static_cast<std::size_t>(frame) * 2 + 1], value, 1e-4f) << "right, frame " << frame;
    }
    Engine::Object::Destroy(source.gameObject());
    StepFrame();
  }
}

TEST_F(SdlAudioDeviceTest, SuccessiveMixesContinueTheClip) {
  // A ramp shows where each mix picks up.
  std::vector<float> ramp(48000);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 48000.0f;
  Playing(AudioClip::FromSamples("ramp", std::move(ramp), 1, 48000), false);
  StepFrame();
  SdlAudioDevice device;
  std::vector<float> first(256 * 2), second(256 * 2);
  const auto& voices = Engine::AudioMixer::Instance().Voices();
  device.Mix(voices, first.data(), 256);
  // No frame is stepped between the two calls, so the position in the clip has to advance through
  // mixing alone.
  device.Mix(voices, second.data(), 256);
  // Compares the last left sample of the first mix with the first of the second, which should be
  // one ramp step apart. Starting over would give about -255/48000, far outside the tolerance.
  EXPECT_NEAR(second[0] - first[255 * 2], 1.0f / 48000.0f, 1e-6f) << "no jump between mixes";
}

TEST_F(SdlAudioDeviceTest, ManyLoudTapsAtOnceAreTurnedDownNotClipped) {
  // Twelve taps at once, each a loud tone of its own pitch: their sum reaches about eight
  // times full scale.
  std::vector<float> sum(4800, 0.0f);
  for (int voice = 0; voice < 12; ++voice) {
    const float hertz = 300.0f + 55.0f * static_cast<float>(voice);
    std::vector<float> samples(4800);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = 0.8f * std::sin(2.0f * 3.14159265f * hertz * static_cast<float>(i) / 48000.0f);
      // Keeps the plain, unlimited sum as the reference for the sign check below. The pitches run
      // from 300 to 905 Hz.
      sum[i] += samples[i];
    }
    Playing(AudioClip::FromSamples("tap", std::move(samples), 1, 48000), false);
  }
  // Makes sure the input really overloads the output; otherwise the checks below would pass
  // without any turning down.
  ASSERT_GT(*std::max_element(sum.begin(), sum.end()), 5.0f);
  SdlAudioDevice device;
  std::vector<float> out(4800 * 2);
  device.Mix(Engine::AudioMixer::Instance().Voices(), out.data(), 4800);
  int atFullScale = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (std::abs(out[i]) >= 1.0f) ++atFullScale;
    const float expected = sum[i / 2];
    // Halving the index maps both channels to their frame in the sum. Frames where the sum is
    // almost zero are skipped, since rounding could settle their sign either way.
    if (std::abs(expected) > 1e-3f) EXPECT_EQ(out[i] > 0.0f, expected > 0.0f) << "sample " << i << " flipped";
  }
  EXPECT_EQ(atFullScale, 0) << "of " << out.size() << " samples";
  EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.9f) << "loud stays loud";
}

TEST_F(SdlAudioDeviceTest, WithoutADeviceTheGameGoesOnSilentAfterOneWarning) {
  // Replaces the dummy driver set by the fixture's constructor, which sets it again for the next
  // test.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Playing(Tone(0.5f), true);
  SdlAudioDevice device;
  EXPECT_FALSE(device.Open());
  EXPECT_FALSE(device.isOpen());
  device.Update();
  StepFrame();
  // Counted after Open, Update and a further frame, so a warning repeated by the later calls would
  // fail here.
  EXPECT_EQ(log_.OfType(Engine::LogType::Warning).size(), 1u);
  EXPECT_EQ(device.framesPulled(), 0u);
}

}  // namespace
