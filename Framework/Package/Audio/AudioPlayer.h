#pragma once
// The audio package's scene side: the sources of every channel on one persistent object, the
// effect pool and the background fades. The manager forwards its channel work here.
//
//   Registration   LoadBGM, LoadSFX, LoadVoice, Is...Loaded, UnloadAll...
//   Background     PlayBGM, StopBGM, StopAllBGM, FadeInBGM, FadeOutBGM
//   Effects        PlaySFX, SetSFXVolume, StopSFX, StopAllSFX, GetAvailableSFXPlayer
//   Voices         PlayVoice, StopVoice, PauseVoice, ResumeVoice, StopAllVoice
//   Channels       MuteAudio, SetVolume, CreateAudioSource
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Audio/AudioSetting.h"
#include "Framework/Package/Audio/AudioType.h"

namespace Halvex::Framework::Audio {

class AudioPlayer final : public Engine::Behaviour {
 public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;
  using Source = Engine::Ref<Engine::AudioSource>;
  using Action = std::function<void()>;

  /// A fade moves the volume in this many equal steps, one pause apart.
  static constexpr int kFadeSteps = 10;
  /// What PlaySFX returns for a name that is not registered: no source.
  static constexpr int kNoSource = -1;

  /// `setting` is the manager's record: new sources take its mute flags and volumes.
  explicit AudioPlayer(std::shared_ptr<const AudioSetting> setting);

  /// A looping source holding `clip` under `name`; a null clip or a taken name is ignored.
  void LoadBGM(const std::string& name, Clip clip);
  /// Registers `clip` under `name`, a null clip too; a taken name is ignored.
  void LoadSFX(const std::string& name, Clip clip);
  /// A source holding `clip` under `name`; a null clip or a taken name is ignored.
  void LoadVoice(const std::string& name, Clip clip);
  bool IsBGMLoaded(const std::string& name) const { return bgmPool_.contains(name); }
  bool IsSFXLoaded(const std::string& name) const { return sfxCache_.contains(name); }
  bool IsVoiceLoaded(const std::string& name) const { return voiceCache_.contains(name); }

  /// Starts the named track and fades it in to `volume`, unless it plays or is not registered.
  void PlayBGM(const std::string& name, float volume, float fadeDuration);
  /// Fades the named track out and stops it, when it is registered and playing.
  void StopBGM(const std::string& name, float fadeDuration);
  /// Stops every track at once; a running fade goes on.
  void StopAllBGM();
  /// Raises `source` from 0 to `volume` in kFadeSteps steps over about `fadeDuration` seconds of
  /// game time, ending exactly at `volume`; `onComplete` runs when it gets there.
  void FadeInBGM(Engine::AudioSource& source, float volume, float fadeDuration, Action onComplete = {});
  /// Lowers `source` to 0 in kFadeSteps steps, then stops it and runs `onComplete`.
  void FadeOutBGM(Engine::AudioSource& source, float fadeDuration, Action onComplete = {});

  /// Plays the named effect on the first idle pooled source, adding one when all are busy;
  /// returns that source's id (its position in the pool), or kNoSource for an unknown name.
  int PlaySFX(const std::string& name, bool isLooping);
  /// Ignored for an id outside the pool.
  void SetSFXVolume(int sfxID, float val);
  /// Stops every playing effect source holding the clip registered under `name`.
  void StopSFX(const std::string& name);
  /// Stops that source when it plays; ignored for an id outside the pool.
  void StopSFX(int sfxID);
  void StopAllSFX();
  /// The id of the first pooled source that is not playing, after appending one if none is idle.
  int GetAvailableSFXPlayer();

  // Voice operations act on every voice source holding the named clip; unknown names do nothing.
  void PlayVoice(const std::string& name);
  void StopVoice(const std::string& name);
  void PauseVoice(const std::string& name);
  void ResumeVoice(const std::string& name);
  void StopAllVoice();

  /// The mute state of every source of the channel.
  void MuteAudio(AudioType type, bool val);
  /// The volume of every source of the channel; a background fade-in then ends at `val`.
  void SetVolume(AudioType type, float val);

  void UnloadAllBGM();
  void UnloadAllSFX();
  void UnloadAllVoice();

  /// A new source on this object for the channel: not playing on awake, muted and set to the
  /// volume as the channel's saved values say.
  Engine::AudioSource& CreateAudioSource(AudioType type);

  const std::unordered_map<std::string, Clip>& sfxCache() const { return sfxCache_; }
  const std::vector<Source>& sfxPool() const { return sfxPool_; }
  const std::unordered_map<std::string, Source>& bgmPool() const { return bgmPool_; }
  const std::vector<Source>& voicePool() const { return voicePool_; }
  const std::unordered_map<std::string, Clip>& voiceCache() const { return voiceCache_; }
  /// The running background fade; empty when none runs.
  Engine::RoutineHandle fadeTransition() const { return fade_.running ? fade_.routine : Engine::RoutineHandle{}; }
  const AudioSetting& setting() const { return *setting_; }

 private:
  struct Fade {
    bool running = false;
    bool fadingIn = false;
    Source source;
    float target = 0.0f;  // fade-in only: the volume it ends at, following SetVolume
    Action onComplete;
    Engine::RoutineHandle routine;
    std::uint64_t serial = 0;
  };

  Engine::AudioSource* SfxAt(int sfxID) const;
  // Makes `fade` the running fade and starts its routine, which may end before it returns.
  void StartFade(Fade fade, Engine::Routine routine);
  // Stops the running fade and leaves its track where the fade would have: a track that was
  // fading in at its volume, one that was fading out stopped. The track `next` is about to
  // fade is left as it stands, for that fade to carry on from.
  void CutFade(const Engine::AudioSource* next);
  void FinishFade(std::uint64_t serial);
  Engine::Routine FadeInRoutine(Source source, float pause, std::uint64_t serial);
  Engine::Routine FadeOutRoutine(Source source, float from, float pause, std::uint64_t serial);
  // Stops each source and destroys it; nothing uses a dropped source again.
  static void Drop(const std::vector<Source>& sources);

  std::unordered_map<std::string, Clip> sfxCache_;
  std::vector<Source> sfxPool_;
  std::unordered_map<std::string, Source> bgmPool_;
  std::vector<Source> voicePool_;
  std::unordered_map<std::string, Clip> voiceCache_;
  Fade fade_;
  std::uint64_t lastFadeSerial_ = 0;
  std::shared_ptr<const AudioSetting> setting_;
};

}  // namespace Halvex::Framework::Audio
