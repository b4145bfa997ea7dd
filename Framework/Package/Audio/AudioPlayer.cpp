/*
 * Plays the three channels on AudioSource components of one game object. A background track has a
 * looping source under its name; effects borrow an idle source from a pool that grows on demand,
 * its index serving as the id; voices get a source each and are found by clip. One fade runs at a
 * time: StartFade records it in fade_ under a serial, and it ends through either CutFade or
 * FinishFade.
 */
#include "Framework/Package/Audio/AudioPlayer.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/GameObject.h"

namespace Halvex::Framework::Audio {

using Engine::AudioSource;

AudioPlayer::AudioPlayer(std::shared_ptr<const AudioSetting> setting) : setting_(std::move(setting)) {
  if (!setting_) setting_ = std::make_shared<AudioSetting>();
}

// Registration

void AudioPlayer::LoadBGM(const std::string& name, Clip clip) {
  // Tested before the source is made, or a refused call would leave an unused component on the
  // game object.
  if (!clip || bgmPool_.contains(name)) return;
  AudioSource& source = CreateAudioSource(AudioType::BGM);
  source.SetClip(std::move(clip));
  source.SetLoop(true);
  bgmPool_.emplace(name, Source(&source));
}

// Stores a null clip too and keeps the first entry of a name. PlaySFX picks the source later.
void AudioPlayer::LoadSFX(const std::string& name, Clip clip) { sfxCache_.emplace(name, std::move(clip)); }

void AudioPlayer::LoadVoice(const std::string& name, Clip clip) {
  if (!clip || voiceCache_.contains(name)) return;
  AudioSource& source = CreateAudioSource(AudioType::Voice);
  source.SetClip(clip);
  source.SetLoop(false);
  // Moved only now, after the source got its copy. ForEachHolding compares the two to find a
  // name's source.
  voiceCache_.emplace(name, std::move(clip));
  voicePool_.emplace_back(&source);
}

void AudioPlayer::Drop(const std::vector<Source>& sources) {
  for (const Source& held : sources) {
    if (AudioSource* source = held.Get()) {
      source->Stop();
      Engine::Object::Destroy(source);
    }
  }
}

void AudioPlayer::UnloadAllBGM() {
  // Comes first so the fade's coroutine no longer drives a source about to be destroyed. The
  // fade's completion action is dropped.
  CutFade(nullptr);
  std::vector<Source> dropped;
  dropped.reserve(bgmPool_.size());
  for (const auto& [name, source] : bgmPool_) dropped.push_back(source);
  bgmPool_.clear();
  Drop(dropped);
}

void AudioPlayer::UnloadAllSFX() {
  Drop(sfxPool_);
  // Restarts the ids: the next effect gets 0 again, so ids returned earlier no longer name their
  // effects.
  sfxPool_.clear();
  sfxCache_.clear();
}

void AudioPlayer::UnloadAllVoice() {
  Drop(voicePool_);
  voicePool_.clear();
  voiceCache_.clear();
}

AudioSource& AudioPlayer::CreateAudioSource(AudioType type) {
  AudioSource& source = gameObject().AddComponent<AudioSource>();
  source.SetPlayOnAwake(false);
  // Read from the shared settings, so a source added later matches those that MuteAudio and
  // SetVolume already changed.
  switch (type) {
    case AudioType::BGM:
      source.SetMute(setting_->muteBGM);
      source.SetVolume(setting_->volumeBGM);
      break;
    case AudioType::SFX:
      source.SetMute(setting_->muteSFX);
      source.SetVolume(setting_->volumeSFX);
      break;
    case AudioType::Voice:
      source.SetMute(setting_->muteVoice);
      source.SetVolume(setting_->volumeVoice);
      break;
  }
  return source;
}

// Background tracks

void AudioPlayer::PlayBGM(const std::string& name, float volume, float fadeDuration) {
  const auto found = bgmPool_.find(name);
  if (found == bgmPool_.end()) return;
  AudioSource* source = found->second.Get();
  if (source == nullptr || source->isPlaying()) return;
  // FadeInBGM sets the volume to 0 within this same call, so the track starts silent.
  source->Play();
  FadeInBGM(*source, volume, fadeDuration);
}

void AudioPlayer::StopBGM(const std::string& name, float fadeDuration) {
  const auto found = bgmPool_.find(name);
  if (found == bgmPool_.end()) return;
  AudioSource* source = found->second.Get();
  if (source == nullptr || !source->isPlaying()) return;
  // A track caught in its fade-in keeps its level: at 0.4 on the way to 0.8, the fade-out starts
  // from 0.4.
  FadeOutBGM(*source, fadeDuration);
}

void AudioPlayer::StopAllBGM() {
  for (const auto& [name, held] : bgmPool_) {
    if (AudioSource* source = held.Get()) source->Stop();
  }
}

void AudioPlayer::FadeInBGM(AudioSource& source, float volume, float fadeDuration, Action onComplete) {
  CutFade(&source);
  source.SetVolume(0.0f);
  Fade fade;
  fade.fadingIn = true;
  fade.source = &source;
  fade.target = volume;
  fade.onComplete = std::move(onComplete);
  // Ties the coroutine to this fade, so FinishFade ignores one that has since been replaced.
  fade.serial = ++lastFadeSerial_;
  const float pause = fadeDuration / kFadeSteps;
  Engine::Routine routine = FadeInRoutine(Source(&source), pause, fade.serial);
  StartFade(std::move(fade), std::move(routine));
}

void AudioPlayer::FadeOutBGM(AudioSource& source, float fadeDuration, Action onComplete) {
  CutFade(&source);
  Fade fade;
  fade.fadingIn = false;
  fade.source = &source;
  fade.onComplete = std::move(onComplete);
  fade.serial = ++lastFadeSerial_;
  const float pause = fadeDuration / kFadeSteps;
  Engine::Routine routine = FadeOutRoutine(Source(&source), source.volume(), pause, fade.serial);
  StartFade(std::move(fade), std::move(routine));
}

void AudioPlayer::StartFade(Fade fade, Engine::Routine routine) {
  fade.running = true;
  const std::uint64_t serial = fade.serial;
  // Stored before the coroutine starts, because its first step reads fade_.target and may already
  // end in FinishFade, which compares the serial. The completion action may then start another
  // fade, whose handle must not be overwritten below.
  fade_ = std::move(fade);
  const Engine::RoutineHandle handle = StartCoroutine(std::move(routine));
  // A fade with nothing to do has already finished inside StartCoroutine.
  if (fade_.running && fade_.serial == serial) fade_.routine = handle;
}

// Ends the running fade without its completion action. A source the next fade takes over keeps its
// current volume; another one jumps to its end state: a fade-in at 0.3 of 0.8 goes to 0.8, a
// fade-out goes to 0 and stops.
void AudioPlayer::CutFade(const AudioSource* next) {
  if (!fade_.running) return;
  Fade cut = std::exchange(fade_, Fade{});
  if (cut.routine) StopCoroutine(cut.routine);
  AudioSource* source = cut.source.Get();
  if (source == nullptr || source == next) return;
  if (cut.fadingIn) {
    source->SetVolume(cut.target);
  } else {
    source->SetVolume(0.0f);
    source->Stop();
  }
}

void AudioPlayer::FinishFade(std::uint64_t serial) {
  if (!fade_.running || fade_.serial != serial) return;
  // Cleared before the action runs, so a fade started from it finds none running and CutFade does
  // not stop the coroutine still executing this call.
  Fade ended = std::exchange(fade_, Fade{});
  if (!ended.fadingIn) {
    if (AudioSource* source = ended.source.Get()) source->Stop();
  }
  // Last: the action may start the next fade.
  if (ended.onComplete) ended.onComplete();
}

Engine::Routine AudioPlayer::FadeInRoutine(Source source, float pause, std::uint64_t serial) {
  // Each step sets a tenth more of the target rather than adding a tenth, so the last step
  // lands exactly on it. SetVolume moves the target and the source together, which ends the fade.
  for (int step = 1; step <= kFadeSteps; ++step) {
    // Fetched anew at each step, as the source may be gone after a wait. With a target of 0.8 the
    // steps set 0.08, 0.16 and so on; a target of 0 ends before the first wait.
    AudioSource* held = source.Get();
    if (held == nullptr || held->volume() >= fade_.target) break;
    held->SetVolume(fade_.target * (static_cast<float>(step) / kFadeSteps));
    co_await Engine::WaitForSeconds(pause);
  }
  FinishFade(serial);
}

Engine::Routine AudioPlayer::FadeOutRoutine(Source source, float from, float pause, std::uint64_t serial) {
  for (int step = 1; step <= kFadeSteps; ++step) {
    AudioSource* held = source.Get();
    if (held == nullptr || held->volume() <= 0.0f) break;
    // Never louder than the source already is: a lower channel volume set meanwhile holds.
    const float level = from * (static_cast<float>(kFadeSteps - step) / kFadeSteps);
    // From 0.8 the levels are 0.72, 0.64 and so on to 0. If the channel drops to 0.2 meanwhile,
    // the source holds that through the 0.24 step and then falls to 0.16.
    held->SetVolume(std::min(held->volume(), level));
    co_await Engine::WaitForSeconds(pause);
  }
  FinishFade(serial);
}

// Effects

AudioSource* AudioPlayer::SfxAt(int sfxID) const {
  if (sfxID < 0 || static_cast<std::size_t>(sfxID) >= sfxPool_.size()) return nullptr;
  return sfxPool_[static_cast<std::size_t>(sfxID)].Get();
}

int AudioPlayer::GetAvailableSFXPlayer() {
  // The first idle slot wins: with 0 and 1 playing and 2 idle the result is 2; with all three
  // playing a new source becomes 3. Empty slots are passed over, since erasing one would shift the
  // ids behind it.
  for (std::size_t i = 0; i < sfxPool_.size(); ++i) {
    const AudioSource* source = sfxPool_[i].Get();
    if (source != nullptr && !source->isPlaying()) return static_cast<int>(i);
  }
  sfxPool_.emplace_back(&CreateAudioSource(AudioType::SFX));
  return static_cast<int>(sfxPool_.size() - 1);
}

int AudioPlayer::PlaySFX(const std::string& name, bool isLooping) {
  const auto found = sfxCache_.find(name);
  if (found == sfxCache_.end()) return kNoSource;
  const int id = GetAvailableSFXPlayer();
  AudioSource& source = *SfxAt(id);
  // Set for one-shots as well, because StopSFX by name finds its sources by comparing this clip.
  source.SetClip(found->second);
  source.SetLoop(isLooping);
  // A name registered without a clip takes a source and sounds nothing.
  if (!found->second) return id;
  if (isLooping) {
    source.Play();
  } else {
    source.PlayOneShot(found->second);
  }
  return id;
}

void AudioPlayer::SetSFXVolume(int sfxID, float val) {
  if (AudioSource* source = SfxAt(sfxID)) source->SetVolume(val);
}

void AudioPlayer::StopSFX(const std::string& name) {
  const auto found = sfxCache_.find(name);
  if (found == sfxCache_.end()) return;
  for (const Source& held : sfxPool_) {
    AudioSource* source = held.Get();
    if (source != nullptr && source->clip() == found->second && source->isPlaying()) source->Stop();
  }
}

void AudioPlayer::StopSFX(int sfxID) {
  AudioSource* source = SfxAt(sfxID);
  if (source != nullptr && source->isPlaying()) source->Stop();
}

void AudioPlayer::StopAllSFX() {
  for (const Source& held : sfxPool_) {
    if (AudioSource* source = held.Get()) source->Stop();
  }
}

// Voices

namespace {

// Runs the action on each live source whose clip is cached under the name; an unknown name does
// nothing. The voice pool carries no names, so the clip is the link.
template <class Fn>
void ForEachHolding(const std::unordered_map<std::string, AudioPlayer::Clip>& cache,
                    const std::vector<AudioPlayer::Source>& pool, const std::string& name, Fn action) {
  const auto found = cache.find(name);
  if (found == cache.end()) return;
  // By clip identity: names registered with one clip share each other's sources.
  for (const AudioPlayer::Source& held : pool) {
    AudioSource* source = held.Get();
    if (source != nullptr && source->clip() == found->second) action(*source);
  }
}

}  // namespace

void AudioPlayer::PlayVoice(const std::string& name) {
  ForEachHolding(voiceCache_, voicePool_, name, [](AudioSource& source) {
    if (!source.isPlaying()) source.Play();
  });
}

void AudioPlayer::StopVoice(const std::string& name) {
  ForEachHolding(voiceCache_, voicePool_, name, [](AudioSource& source) { source.Stop(); });
}

void AudioPlayer::PauseVoice(const std::string& name) {
  ForEachHolding(voiceCache_, voicePool_, name, [](AudioSource& source) {
    if (source.isPlaying()) source.Pause();
  });
}

void AudioPlayer::ResumeVoice(const std::string& name) {
  ForEachHolding(voiceCache_, voicePool_, name, [](AudioSource& source) { source.UnPause(); });
}

void AudioPlayer::StopAllVoice() {
  for (const Source& held : voicePool_) {
    if (AudioSource* source = held.Get()) source->Stop();
  }
}

// Channels

void AudioPlayer::MuteAudio(AudioType type, bool val) {
  // Reaches idle sources too, so the next effect on a pooled source is muted as well.
  const auto apply = [val](const Source& held) {
    if (AudioSource* source = held.Get()) source->SetMute(val);
  };
  switch (type) {
    case AudioType::BGM:
      for (const auto& [name, held] : bgmPool_) apply(held);
      break;
    case AudioType::SFX:
      std::for_each(sfxPool_.begin(), sfxPool_.end(), apply);
      break;
    case AudioType::Voice:
      std::for_each(voicePool_.begin(), voicePool_.end(), apply);
      break;
  }
}

// Overwrites volumes set through SetSFXVolume. A track fading out that gets louder here returns to
// its falling level at the next step.
void AudioPlayer::SetVolume(AudioType type, float val) {
  const auto apply = [val](const Source& held) {
    if (AudioSource* source = held.Get()) source->SetVolume(val);
  };
  switch (type) {
    case AudioType::BGM:
      for (const auto& [name, held] : bgmPool_) apply(held);
      // The track fading in now ends at the new volume instead of climbing to the old one.
      if (fade_.running && fade_.fadingIn) fade_.target = val;
      break;
    case AudioType::SFX:
      std::for_each(sfxPool_.begin(), sfxPool_.end(), apply);
      break;
    case AudioType::Voice:
      std::for_each(voicePool_.begin(), voicePool_.end(), apply);
      break;
  }
}

}  // namespace Halvex::Framework::Audio
