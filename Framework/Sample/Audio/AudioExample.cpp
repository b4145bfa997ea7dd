/*
 * Opens audio controls in two stages. Start registers a single button, and pressing it runs
 * LoadAudio, which instantiates the loader template, starts the audio manager and adds the voice,
 * BGM and SFX tabs. The choices made on those tabs live in one shared AudioControls object that
 * the callbacks hold together. Volume and mute are not stored there: their controls read from and
 * write to the manager.
 */
#include "Framework/Sample/Audio/AudioExample.h"

#include <memory>
#include <vector>

#include "Engine/Core/ObjectTemplate.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Audio/AudioType.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Sample/SampleText.h"

namespace Halvex::Framework::Sample::Audio {

using Framework::Audio::AudioType;
using Framework::Core::QVR;

namespace {

/// The rows' shared choices.
struct AudioControls {
  // Each list supplies both the dropdown's options and the names handed to the manager, so a
  // position means the same clip in both.
  std::vector<std::string> BGMplaylist = {"BGM", "BGM2", "BGM3"};
  std::vector<std::string> SFXplaylist = {"SFX", "SFX2"};
  std::vector<std::string> Voiceplaylist = {"Counting", "LevelUp", "Narrative"};
  // The play, pause and stop callbacks index the lists with these values unchecked. That holds
  // because 0 is valid for each list, Chooser refuses other positions, and the lists do not change
  // after construction.
  int selectedBGM = 0;
  int selectedSFX = 0;
  int selectedVoice = 0;
  bool isLoop = false;
  int sfx_id = 0;
};

/// A setter of one of the choices that keeps an index only when it names one of its options.
std::function<void(int)> Chooser(std::shared_ptr<AudioControls> controls, int AudioControls::*selected,
                                 std::vector<std::string> AudioControls::*options) {
  // The member pointers let one function serve all three dropdowns, each pairing a selection with
  // its own list. Index 2 picks "BGM3" among the BGM names but is ignored for SFX, which has only
  // two. The captured shared pointer keeps the controls alive for as long as the setter exists.
  return [controls, selected, options](int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < ((*controls).*options).size()) (*controls).*selected = index;
  };
}

}  // namespace

void AudioExample::Start() {
  // LoadAudio uses this pointer unchecked, so Start has to run before it.
  _audio = &QVR::Audio();
  SetDebug();
}

void AudioExample::SetDebug() {
  Framework::Debug::DebugManager& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init Audio", tabName, [this] { LoadAudio(); });
}

void AudioExample::LoadAudio() {
  if (isLoaded) return;
  // An empty path skips the lookup, and the second warning below then tells a path that was not
  // set from one that matches no template.
  const Engine::ObjectTemplate* found = loaderTemplate.empty() ? nullptr : Engine::ObjectTemplate::Find(loaderTemplate);
  if (found == nullptr) {
    QVR::LogWarning("QVRExample cannot show example for Audio, if you are using QVRExample, switch to AudioExample instead");
    QVR::LogWarning(loaderTemplate.empty() ? std::string("AudioExample: the audio loader template is not attached yet")
                                           : "AudioExample: no object template at \"" + loaderTemplate + "\"");
    // Leaves before isLoaded is set, so the button can be pressed again after the template has
    // been supplied.
    return;
  }
  // Comes before Init so that the clips the template brings are registered when the package
  // starts.
  found->Instantiate();
  _audio->Init();
  LoadedDebug();
  // Set last, and it keeps a second press from creating another loader and adding the tabs twice.
  isLoaded = true;
}

void AudioExample::LoadedDebug() {
  auto controls = std::make_shared<AudioControls>();
  // Used only to pass the option lists during this call; the callbacks capture the shared pointer
  // instead, because this reference does not keep the object alive.
  AudioControls& c = *controls;
  Framework::Audio::AudioManager& audio = *_audio;
  Framework::Debug::DebugManager& debug = QVR::Debug();
  // Needed here again, since the local of the same name in SetDebug ended when that method
  // returned.
  auto owned = debug.OwnedBy(this);

  const std::string voice = tabName + "/Voice";
  debug.AddDropdown("Select VoiceOver", voice, [controls] { return controls->selectedVoice; },
                    Chooser(controls, &AudioControls::selectedVoice, &AudioControls::Voiceplaylist), c.Voiceplaylist);
  debug.AddButton("Play VoiceOver", voice, [controls, &audio] { audio.PlayVoice(controls->Voiceplaylist[controls->selectedVoice]); });
  debug.AddButton("Pause Voice", voice, [controls, &audio] { audio.PauseVoice(controls->Voiceplaylist[controls->selectedVoice]); });
  debug.AddButton("Stop Voice", voice, [controls, &audio] { audio.StopVoice(controls->Voiceplaylist[controls->selectedVoice]); });
  debug.AddButton("Stop All Voice", voice, [&audio] { audio.StopAllVoice(); });
  // The state is asked from the manager and not kept here, so a mute made elsewhere shows up too.
  // The volume slider and the BGM and SFX rows do the same.
  debug.AddToggle("Toggle Mute VoiceOver", voice, [&audio] { return audio.IsAudioMuted(AudioType::Voice); },
                  [&audio](bool value) { audio.MuteAudio(AudioType::Voice, value); });
  debug.AddSlider("Set VoiceOver Volume", voice, [&audio] { return audio.GetVolume(AudioType::Voice); },
                  [&audio](float value) { audio.SetVolume(AudioType::Voice, value); }, 0.0f, 1.0f);

  const std::string bgm = tabName + "/BGM";
  debug.AddDropdown("Select BGM", bgm, [controls] { return controls->selectedBGM; },
                    Chooser(controls, &AudioControls::selectedBGM, &AudioControls::BGMplaylist), c.BGMplaylist);
  debug.AddButton("Play BGM", bgm, [controls, &audio] { audio.PlayBGM(controls->BGMplaylist[controls->selectedBGM], 2.0f); });
  debug.AddButton("Stop BGM", bgm, [controls, &audio] { audio.StopBGM(controls->BGMplaylist[controls->selectedBGM], 2.0f); });
  debug.AddButton("Stop All BGM", bgm, [&audio] { audio.StopAllBGM(); });
  debug.AddToggle("Toggle Mute BGM", bgm, [&audio] { return audio.IsAudioMuted(AudioType::BGM); },
                  [&audio](bool value) { audio.MuteAudio(AudioType::BGM, value); });
  debug.AddSlider("Set BGM Volume", bgm, [&audio] { return audio.GetVolume(AudioType::BGM); },
                  [&audio](float value) { audio.SetVolume(AudioType::BGM, value); }, 0.0f, 1.0f);

  const std::string sfx = tabName + "/SFX";
  debug.AddDropdown("Select SFX", sfx, [controls] { return controls->selectedSFX; },
                    Chooser(controls, &AudioControls::selectedSFX, &AudioControls::SFXplaylist), c.SFXplaylist);
  // Only stores the choice. The two play buttons below read it when pressed, so switching it makes
  // no call for a sound that is already playing.
  debug.AddToggle("Toggle Loop SFX", sfx, [controls] { return controls->isLoop; },
                  [controls](bool value) { controls->isLoop = value; });
  debug.AddButton("Play SFX", sfx, [controls, &audio] {
    audio.PlaySFX(controls->SFXplaylist[controls->selectedSFX], controls->isLoop);
  });
  // Passes the whole SFX list, whatever the dropdown has selected.
  debug.AddButton("Play Multiple SFX", sfx, [controls, &audio] { audio.PlayMultipleSFX(controls->SFXplaylist, controls->isLoop); });
  // Text that ParseInt gives no number for sets the id to 0 and does not keep the previous one.
  debug.AddInput(
      "SFX ID", sfx, [controls] { return std::to_string(controls->sfx_id); },
      [controls](const std::string& text) { controls->sfx_id = SampleText::ParseInt(text).value_or(0); },
      Framework::Debug::DebugInputType::IntegerNumber);
  // The argument's type selects the overload: an int here, a clip name in the button below.
  debug.AddButton("Stop SFX by ID", sfx, [controls, &audio] { audio.StopSFX(controls->sfx_id); });
  debug.AddButton("Stop SFX by name", sfx, [controls, &audio] { audio.StopSFX(controls->SFXplaylist[controls->selectedSFX]); });
  debug.AddButton("Stop All SFX", sfx, [&audio] { audio.StopAllSFX(); });
  debug.AddToggle("Toggle Mute SFX", sfx, [&audio] { return audio.IsAudioMuted(AudioType::SFX); },
                  [&audio](bool value) { audio.MuteAudio(AudioType::SFX, value); });
  debug.AddSlider("Set SFX Volume", sfx, [&audio] { return audio.GetVolume(AudioType::SFX); },
                  [&audio](float value) { audio.SetVolume(AudioType::SFX, value); }, 0.0f, 1.0f);
}

}  // namespace Halvex::Framework::Sample::Audio
