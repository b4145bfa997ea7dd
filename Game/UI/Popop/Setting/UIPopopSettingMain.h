#pragma once
// The popup "Settings": switches for music and sound effects (a channel is on above half
// volume; switching sets it to 0 or 1), the build version, and the ways on to the account
// popup and to the quit dialog.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Audio/AudioType.h"
#include "Game/UI/Popop/Setting/UIPopopSettingPrefab.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Setting {

class UIPopopSettingMain final : public Engine::Behaviour {
 public:
  static constexpr const char* POPUP_ID = "Settings";
  static constexpr const char* ACCOUNT_ID = "Account";
  static constexpr const char* QUIT_ID = "Quit Game";
  /// A channel counts as on above this volume.
  static constexpr float ON_VOLUME = 0.5f;

  Engine::Ref<UIPopopSettingPrefab> bGMElement;
  Engine::Ref<UIPopopSettingPrefab> sFXElement;
  Engine::Ref<Engine::Button> accountButton;
  Engine::Ref<Engine::Button> quitButton;
  Engine::Ref<Engine::Text> version;
  /// 0 off, 1 on.
  std::vector<Engine::Color> frameColors;
  std::vector<std::shared_ptr<const Engine::Sprite>> toggleSprites;
  std::vector<std::shared_ptr<const Engine::Sprite>> markSprites;

  /// Draws `element` as on or off.
  void Draw(UIPopopSettingPrefab& element, bool on) const;
  /// Switches a channel over and redraws its switch.
  void Toggle(Framework::Audio::AudioType channel, UIPopopSettingPrefab& element);

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Setting
