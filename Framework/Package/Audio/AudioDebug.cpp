/*
 * Wires one toggle and one slider per channel to the audio service's getters and setters, so the
 * page holds no values of its own and a change made through it is also saved by the service.
 */
#include "Framework/Package/Audio/AudioDebug.h"

#include <string>

#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Audio {

void AudioDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  AudioManager& audio = Core::QVR::Audio();
  const std::string tab(kTab);
  struct Channel {
    AudioType type;
    const char* mute;
    const char* volume;
  };
  const Channel channels[] = {
      {AudioType::BGM, "Toggle Mute BGM", "Set BGM Volume"},
      {AudioType::SFX, "Toggle Mute SFX", "Set SFX Volume"},
      {AudioType::Voice, "Toggle Mute VoiceOver", "Set VoiceOver Volume"},
  };
  for (const Channel& channel : channels) {
    // Copied so the callbacks hold it by value: the channel table is local and ends with Init,
    // while they may run long after.
    const AudioType type = channel.type;
    debug.AddToggle(
        channel.mute, tab, [&audio, type] { return audio.IsAudioMuted(type); },
        [&audio, type](bool value) { audio.MuteAudio(type, value); });
    debug.AddSlider(
        channel.volume, tab, [&audio, type] { return audio.GetVolume(type); },
        [&audio, type](float value) { audio.SetVolume(type, value); }, 0.0f, 1.0f);
  }
}

}  // namespace Halvex::Framework::Audio
