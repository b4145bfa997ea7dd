#pragma once
// The popup "Periodic": a reward being received, applied on its confirm. Mode 0 a periodic reward
// (flying reward, mission reward, rank-up gems), mode 1 gems of a push message (already granted),
// mode 2 a timed boost of the gem shop or a pack, mode 3 the gems of a bought pack.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

class UIPopopMainPeriodic : public Engine::Behaviour {
 public:
  static constexpr const char* POPUP_ID = "Periodic";
  /// Asset type of the reward icons, keyed by a reward's iconId (gems by UIPopupMain::GemSpriteKey).
  static constexpr const char* ICON_ASSET_TYPE = "RewardIcon";

  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::Text> description;
  Engine::Ref<Framework::Asset::AssetChanger> sprite;
  Engine::Ref<Engine::Text> reward;
  /// Entry 0 for modes 0 and 1, entry 1 for modes 2 and 3.
  std::vector<std::string> descriptionTexts;

  /// The confirm button: applies the reward of the mode, then the next queued reward or a close.
  void OnConfirm();
  /// The mode the popup was last filled for.
  int mode() const { return _mode; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetIcon(const std::string& key, float scale);

  int _mode = 0;
  std::int64_t _confirmFrame = -1;
  Engine::Subscription _confirm;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
