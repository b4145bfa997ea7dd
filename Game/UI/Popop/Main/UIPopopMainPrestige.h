#pragma once
// The prestige information panel (upgrade, facility and income decorations); its confirm leads
// to "Prestige Warning". Nothing in the game opens it; its template stands ready under PATH.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Popop/IdlingPopop.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

class UIPopopMainPrestige : public IdlingPopop {
 public:
  static constexpr const char* LEVEL_STRING = "{Lv}";
  static constexpr const char* WARNING_ID = "Prestige Warning";

  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::RectTransform> upgradeRect;
  Engine::Ref<Engine::RectTransform> facilityRect;
  Engine::Ref<Engine::RectTransform> incomeRect;
  /// Never written.
  Engine::Ref<Engine::Text> previousCap;
  Engine::Ref<Engine::Text> nextCap;

  void ResetState() override;
  void OnConfirm();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Subscription _confirmClick;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
