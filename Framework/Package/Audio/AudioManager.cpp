/*
 * Fronts the audio player: settings and the provider list are kept here, while sources, pools and
 * fades live in the player. Both sides share one AudioSetting object, so a change is written to
 * it, saved, and then pushed to the existing sources; sources created later read it themselves.
 * Ready turns calls that need the player into a logged no-op before Init. Providers feed their
 * clips through LoadAudio, where the first holder of a name wins.
 */
#include "Framework/Package/Audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Audio/AudioResources.h"
#include "Engine/Core/GameObject.h"
#include "Framework/Package/Audio/AudioDebug.h"
#include "Framework/Package/Audio/AudioPlayer.h"
#include "Framework/Package/Audio/AudioProvider.h"
#include "Framework/Package/Core/StringFormat.h"

namespace Halvex::Framework::Audio {

namespace {
constexpr Core::PackageType kPackage = Core::PackageType::Audio;

std::string Label(AudioType type, const std::string& name) {
  return "[" + Core::StringFormat::ToText(type) + "] " + name;
}
}  // namespace

AudioManager::AudioManager() : _setting(std::make_shared<AudioSetting>()) {}
AudioManager::~AudioManager() = default;

void AudioManager::Init() {
  if (_isInitialized) return;
  // Set before the work, so a call that comes back here during it returns at once. Nothing clears
  // it, so the player is created a single time.
  _isInitialized = true;
  _setting = std::make_shared<AudioSetting>();
  // Loaded before the player gets the pointer. Both must hold this same object, because the player
  // reads flags and volumes from it whenever it adds a source.
  _setting->Load();
  Engine::GameObject& object = Engine::GameObject::Create("AudioManager");
  Engine::Object::DontDestroyOnLoad(object);
  _player = &object.AddComponent<AudioPlayer>(_setting);
  _debug = std::make_unique<AudioDebug>();
  _debug->Init();
}

AudioPlayer* AudioManager::Ready(const char* operation) const {
  AudioPlayer* player = _player.Get();
  if (player == nullptr) LogWarning(kPackage, std::string(operation) + " needs the audio service initialised; ignored");
  return player;
}

void AudioManager::Save() { _setting->Save(); }

// Settings

bool AudioManager::IsAudioMuted(AudioType type) const {
  switch (type) {
    case AudioType::BGM: return _setting->muteBGM;
    case AudioType::SFX: return _setting->muteSFX;
    case AudioType::Voice: return _setting->muteVoice;
  }
  return false;
}

void AudioManager::ToggleMuteAudio(AudioType type) { MuteAudio(type, !IsAudioMuted(type)); }

void AudioManager::MuteAudio(AudioType type, bool val) {
  // Before Init the stored record has not been read, and saving would write over it.
  AudioPlayer* player = Ready("MuteAudio");
  if (player == nullptr) return;
  switch (type) {
    case AudioType::BGM: _setting->muteBGM = val; break;
    case AudioType::SFX: _setting->muteSFX = val; break;
    case AudioType::Voice: _setting->muteVoice = val; break;
    // Leaves before Save, so a value that names no channel writes nothing.
    default: return;
  }
  Save();
  player->MuteAudio(type, val);
}

float AudioManager::GetVolume(AudioType type) const {
  switch (type) {
    case AudioType::BGM: return _setting->volumeBGM;
    case AudioType::SFX: return _setting->volumeSFX;
    case AudioType::Voice: return _setting->volumeVoice;
  }
  return 1.0f;
}

void AudioManager::SetVolume(AudioType type, float val) {
  AudioPlayer* player = Ready("SetVolume");
  if (player == nullptr) return;
  // Tested before the clamp: NaN compares false with both bounds, so std::clamp would hand it on
  // to be saved. Ordinary values are pulled in, 1.7 to 1 and -0.2 to 0.
  if (std::isnan(val)) {
    LogWarning(kPackage, "SetVolume " + Core::StringFormat::ToText(type) + " was given no number; ignored");
    return;
  }
  // A source cannot go past these, and a fade aims at the saved value.
  val = std::clamp(val, 0.0f, 1.0f);
  switch (type) {
    case AudioType::BGM: _setting->volumeBGM = val; break;
    case AudioType::SFX: _setting->volumeSFX = val; break;
    case AudioType::Voice: _setting->volumeVoice = val; break;
    default: return;
  }
  Save();
  player->SetVolume(type, val);
}

// Registration

void AudioManager::LoadAudio(const std::string& name, const std::string& path, AudioType type) {
  // The resource is fetched before the player is checked, so a call made before Init still loads
  // it and then drops it with a warning.
  LoadAudio(name, Engine::AudioResources::Load(path), type);
}

void AudioManager::LoadAudio(const std::string& name, std::shared_ptr<const Engine::AudioClip> clip, AudioType type) {
  AudioPlayer* player = Ready("LoadAudio");
  if (player == nullptr) return;
  // Starts true so that a value naming no channel, which registers nothing, never reports a
  // successful load.
  bool duplicate = true;
  switch (type) {
    case AudioType::BGM:
      duplicate = player->IsBGMLoaded(name);
      // Passed as a copy, since the messages below still test the clip. For a null one the player
      // keeps no entry, so the name stays free for a later registration.
      if (!duplicate) player->LoadBGM(name, clip);
      break;
    case AudioType::SFX:
      duplicate = player->IsSFXLoaded(name);
      if (!duplicate) player->LoadSFX(name, clip);
      break;
    case AudioType::Voice:
      duplicate = player->IsVoiceLoaded(name);
      if (!duplicate) player->LoadVoice(name, clip);
      break;
  }
  const std::string label = Label(type, name);
  if (duplicate) {
    LogWarning(kPackage, "Load Failed Found Duplicate Audio : " + label);
  } else if (clip) {
    Log(kPackage, label + " was successfully loaded");
  } else if (type == AudioType::SFX) {
    // Unlike the other channels, the player stores this name with its null clip, so a later clip
    // cannot take the name until UnloadAll.
    LogWarning(kPackage, label + " has no clip and plays no sound");
  } else {
    LogWarning(kPackage, label + " has no clip and was not loaded");
  }
}

void AudioManager::UnloadAll(AudioType type) {
  AudioPlayer* player = Ready("UnloadAll");
  if (player == nullptr) return;
  switch (type) {
    case AudioType::BGM: player->UnloadAllBGM(); break;
    case AudioType::SFX: player->UnloadAllSFX(); break;
    case AudioType::Voice: player->UnloadAllVoice(); break;
  }
}

void AudioManager::RegisterProvider(std::shared_ptr<AudioProvider> provider) {
  if (!provider) return;
  if (std::find(_providerList.begin(), _providerList.end(), provider) != _providerList.end()) return;
  // Listed whether or not its clips are accepted: before Init each one is dropped with a warning,
  // and RepopulateAudio can bring them in afterwards.
  _providerList.push_back(provider);
  Log(kPackage, "Provider " + provider->getProviderID() + "has been loaded");
  for (const AudioData& entry : provider->getAudioData()) LoadAudio(entry.Name, entry.Audio, entry.Type);
}

void AudioManager::UnregisterProvider(const std::shared_ptr<AudioProvider>& provider) {
  const auto listed = std::find(_providerList.begin(), _providerList.end(), provider);
  // Null ends here too, since RegisterProvider never lists it; the log line below relies on that.
  if (listed == _providerList.end()) return;
  _providerList.erase(listed);
  Log(kPackage, "Provider " + provider->getProviderID() + "has been unloaded");
}

// Restores what UnloadAll removed, as that leaves the provider list alone. Names still registered
// keep their clip and log a duplicate warning.
void AudioManager::RepopulateAudio() {
  for (const std::shared_ptr<AudioProvider>& provider : _providerList) {
    for (const AudioData& entry : provider->getAudioData()) LoadAudio(entry.Name, entry.Audio, entry.Type);
  }
}

// Background tracks

void AudioManager::PlayBGM(const std::string& name, float fadeDuration) {
  // The saved volume is the fade's target, so the track rises to the channel's level even if an
  // earlier fade-out left its source at 0.
  if (AudioPlayer* player = Ready("PlayBGM")) player->PlayBGM(name, _setting->volumeBGM, fadeDuration);
}

void AudioManager::StopBGM(const std::string& name, float fadeDuration) {
  if (AudioPlayer* player = Ready("StopBGM")) player->StopBGM(name, fadeDuration);
}

void AudioManager::StopAllBGM() {
  if (AudioPlayer* player = Ready("StopAllBGM")) player->StopAllBGM();
}

// Effects

int AudioManager::PlaySFX(const std::string& name, bool isLooping) {
  AudioPlayer* player = Ready("PlaySFX");
  // A missing player and an unregistered name both give kNoSource, which the calls by id accept
  // and ignore.
  return player != nullptr ? player->PlaySFX(name, isLooping) : AudioPlayer::kNoSource;
}

void AudioManager::PlayMultipleSFX(const std::vector<std::string>& nameSFX, bool isLooping) {
  for (const std::string& name : nameSFX) PlaySFX(name, isLooping);
}

void AudioManager::SetSFXVolume(int sfxID, float val) {
  // Changes one source and not the saved settings; the next SetVolume for SFX overwrites it.
  if (AudioPlayer* player = Ready("SetSFXVolume")) player->SetSFXVolume(sfxID, val);
}

void AudioManager::StopSFX(const std::string& sfxID) {
  if (AudioPlayer* player = Ready("StopSFX")) player->StopSFX(sfxID);
}

void AudioManager::StopSFX(int sfxID) {
  if (AudioPlayer* player = Ready("StopSFX")) player->StopSFX(sfxID);
}

void AudioManager::StopAllSFX() {
  if (AudioPlayer* player = Ready("StopAllSFX")) player->StopAllSFX();
}

// Voices

void AudioManager::PlayVoice(const std::string& name) {
  if (AudioPlayer* player = Ready("PlayVoice")) player->PlayVoice(name);
}

void AudioManager::StopVoice(const std::string& name) {
  if (AudioPlayer* player = Ready("StopVoice")) player->StopVoice(name);
}

void AudioManager::PauseVoice(const std::string& name) {
  if (AudioPlayer* player = Ready("PauseVoice")) player->PauseVoice(name);
}

void AudioManager::ResumeVoice(const std::string& name) {
  if (AudioPlayer* player = Ready("ResumeVoice")) player->ResumeVoice(name);
}

void AudioManager::StopAllVoice() {
  if (AudioPlayer* player = Ready("StopAllVoice")) player->StopAllVoice();
}

}  // namespace Halvex::Framework::Audio
