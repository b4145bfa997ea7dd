#pragma once
// The audio package: background tracks by name with stepped fades, effects on a growing pool
// addressed by id, voice clips by name, and per-channel mute flags and volumes kept under
// "_Audio_Setting_". Everything but the settings queries needs Init first.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Audio/AudioSetting.h"
#include "Framework/Package/Audio/AudioType.h"
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Audio {

class AudioDebug;
class AudioPlayer;
class AudioProvider;

class AudioManager : public Core::BaseManager<AudioManager> {
 public:
  AudioManager();
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  bool IsInitialized() const { return _isInitialized; }
  /// Once: reads the saved settings and creates the persistent player object "AudioManager".
  void Init();

  /// The channel's saved flag; false for a value that names no channel.
  bool IsAudioMuted(AudioType type) const;
  void ToggleMuteAudio(AudioType type);
  /// Saves the channel's flag and applies it to every source of the channel.
  void MuteAudio(AudioType type, bool val);
  /// The channel's saved volume; 1 for a value that names no channel.
  float GetVolume(AudioType type) const;
  /// Saves the channel's volume, kept within [0, 1], and applies it to every source of the
  /// channel, the one a fade moves included.
  void SetVolume(AudioType type, float val);

  /// Registers the clip at the resource `path` (none when it is missing) under `name`.
  void LoadAudio(const std::string& name, const std::string& path, AudioType type);
  /// Registers `clip` under `name` in the channel; the first registration of a name stays.
  void LoadAudio(const std::string& name, std::shared_ptr<const Engine::AudioClip> clip, AudioType type);
  /// Stops and forgets every clip and source of the channel.
  void UnloadAll(AudioType type);

  /// Fades the named track in to the saved BGM volume, unless it plays or is not registered.
  void PlayBGM(const std::string& name, float fadeDuration);
  /// Fades the named track out and stops it, when it is registered and playing.
  void StopBGM(const std::string& name, float fadeDuration);
  void StopAllBGM();

  /// The effect's id, to address it later; -1 (no source) when the name is not registered.
  int PlaySFX(const std::string& name, bool isLooping);
  void PlayMultipleSFX(const std::vector<std::string>& nameSFX, bool isLooping);
  /// Ignored for an id that PlaySFX did not return.
  void SetSFXVolume(int sfxID, float val);
  /// Stops every playing effect of the clip registered under the name.
  void StopSFX(const std::string& sfxID);
  /// Ignored for an id that PlaySFX did not return.
  void StopSFX(int sfxID);
  void StopAllSFX();

  void PlayVoice(const std::string& name);
  void StopVoice(const std::string& name);
  void PauseVoice(const std::string& name);
  void ResumeVoice(const std::string& name);
  void StopAllVoice();

  /// Lists the provider and registers its clips; a provider already listed is ignored.
  void RegisterProvider(std::shared_ptr<AudioProvider> provider);
  /// Unlists the provider; its clips stay registered.
  void UnregisterProvider(const std::shared_ptr<AudioProvider>& provider);
  /// Registers the clips of every listed provider again, in list order.
  void RepopulateAudio();

  /// Null before Init.
  AudioPlayer* Player() const { return _player.Get(); }
  const std::vector<std::shared_ptr<AudioProvider>>& Providers() const { return _providerList; }

 private:
  // The live player, or null with a warning naming `operation` when there is none yet.
  AudioPlayer* Ready(const char* operation) const;
  void Save();

  bool _isInitialized = false;
  std::shared_ptr<AudioSetting> _setting;
  Engine::Ref<AudioPlayer> _player;
  std::unique_ptr<AudioDebug> _debug;
  std::vector<std::shared_ptr<AudioProvider>> _providerList;
};

}  // namespace Halvex::Framework::Audio
