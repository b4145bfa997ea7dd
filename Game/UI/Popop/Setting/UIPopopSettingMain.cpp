/*
 * Drives the two sound switches, the version line and the two onward buttons of the settings
 * popup. Awake hooks up the clicks and writes the version; Start then draws both switches from the
 * current volumes. After that a tap goes through Toggle, which redraws the switch and writes the
 * new volume. The on state is not stored here: it is read back from the audio manager's channel
 * volume each time.
 */
#include "Game/UI/Popop/Setting/UIPopopSettingMain.h"

#include <cstddef>
#include <optional>

#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/AppConfig.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Device/DeviceManager.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Setting {

namespace {

using Framework::Audio::AudioType;
using Framework::Core::QVR;

// Index 0 is the off entry, 1 the on entry. A list too short for the state gives null, and Draw
// then leaves that part of the widget as it was.
template <class T>
const T* Entry(const std::vector<T>& entries, bool on) {
  const std::size_t index = on ? 1 : 0;
  return index < entries.size() ? &entries[index] : nullptr;
}

// The comparison is strict, so a volume of exactly 0.5 counts as off and the next tap raises it to
// 1.
bool IsOn(AudioType channel) { return QVR::Audio().GetVolume(channel) > UIPopopSettingMain::ON_VOLUME; }

}  // namespace

void UIPopopSettingMain::Awake() {
  if (!QVR::Device().IsInitialized()) QVR::Device().Init();
  if (Engine::Button* button = accountButton.Get()) {
    _subscriptions.push_back(button->onClick().Add([] {
      QVR::Audio().PlaySFX("button_click", false);
      if (UIPopupMain* popups = Shell::PQ::UI::Popop()) {
        popups->ShowPopUp(false, true, false, std::nullopt);
        popups->ShowPopUp(true, true, true, std::string(ACCOUNT_ID));
      }
    }));
  }
  if (Engine::Button* button = quitButton.Get()) {
    _subscriptions.push_back(button->onClick().Add([] {
      QVR::Audio().PlaySFX("button_click", false);
      if (UIPopupMain* popups = Shell::PQ::UI::Popop()) {
        popups->ShowPopUp(false, true, true, std::nullopt);
        popups->ShowPopUp(true, true, false, std::string(QUIT_ID));
      }
    }));
  }
  for (const auto& entry : {std::pair{&bGMElement, AudioType::BGM}, std::pair{&sFXElement, AudioType::SFX}}) {
    UIPopopSettingPrefab* target = entry.first->Get();
    Engine::Button* button = target != nullptr ? target->toggle.Get() : nullptr;
    if (button == nullptr) continue;
    // The handler keeps the Ref, not the raw pointer, and resolves it at each tap, so a switch
    // that no longer resolves is skipped.
    _subscriptions.push_back(button->onClick().Add([this, ref = *entry.first, channel = entry.second] {
      if (UIPopopSettingPrefab* live = ref.Get()) Toggle(channel, *live);
    }));
  }
  if (Engine::Text* text = version.Get()) {
    const auto* config = Framework::Core::AppConfig::Instance();
    text->SetText("Version " + (config != nullptr ? config->version.buildVersion : std::string()));
  }
}

void UIPopopSettingMain::Start() {
  if (UIPopopSettingPrefab* music = bGMElement.Get()) Draw(*music, IsOn(AudioType::BGM));
  if (UIPopopSettingPrefab* effects = sFXElement.Get()) Draw(*effects, IsOn(AudioType::SFX));
}

void UIPopopSettingMain::Draw(UIPopopSettingPrefab& element, bool on) const {
  if (Engine::Image* frame = element.frame.Get()) {
    if (const Engine::Color* color = Entry(frameColors, on)) frame->SetColor(*color);
  }
  if (Engine::Image* handle = element.handle.Get()) {
    if (const auto* sprite = Entry(toggleSprites, on)) handle->SetSprite(*sprite);
  }
  if (Engine::Image* mark = element.mark.Get()) {
    if (const auto* sprite = Entry(markSprites, on)) {
      mark->SetSprite(*sprite);
      mark->SetNativeSize();
    }
  }
  // x counts from the anchors set in the template: the handle's from the track's left edge, the
  // mark's from its right edge. Both parts therefore move to opposite ends when the state flips.
  if (Engine::RectTransform* rect = element.handleRect.Get()) rect->SetAnchoredPosition(on ? Engine::Vector2{105, 0} : Engine::Vector2{0, 0});
  if (Engine::RectTransform* rect = element.markRect.Get()) rect->SetAnchoredPosition(on ? Engine::Vector2{-110, 0} : Engine::Vector2{-30, 0});
}

void UIPopopSettingMain::Toggle(AudioType channel, UIPopopSettingPrefab& element) {
  // Read before SetVolume, because the old state decides both the drawing and the new volume: 0.8
  // counts as on, so it draws off and sets 0. The click sound comes last, so switching the effects
  // on is heard with the volume already at 1.
  const bool wasOn = IsOn(channel);
  Draw(element, !wasOn);
  QVR::Audio().SetVolume(channel, wasOn ? 0.0f : 1.0f);
  QVR::Audio().PlaySFX("button_click", false);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Setting
