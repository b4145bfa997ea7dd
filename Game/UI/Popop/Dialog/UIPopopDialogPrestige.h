#pragma once
// The popup "Prestige Warning": asks before the rank-up reset and shows whether new tenants or
// facilities come with the next rank. Yes runs the rank-up (which brings "Rank Up" and the
// reveals); no closes.
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/UI/Popop/IdlingPopop.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

class UIPopopDialogPrestige : public IdlingPopop {
 public:
  static constexpr const char* POPUP_ID = "Prestige Warning";
  static constexpr const char* LEVEL_STRING = "{Lv}";

  Engine::Ref<Engine::Button> yesButton;
  Engine::Ref<Engine::Button> noButton;
  Engine::Ref<Engine::GameObject> rankReward;
  Engine::Ref<Engine::GameObject> incomeReward;
  Engine::Ref<Engine::GameObject> facilityReward;
  Engine::Ref<Engine::GameObject> tenantReward;

  void OnYes();
  void OnNo();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetButtonsInteractable(bool value);

  std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
