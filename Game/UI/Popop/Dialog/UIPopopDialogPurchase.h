#pragma once
// The popup "Gem Dialog": gems are short; its button leads to the gem purchase list.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

class UIPopopDialogPurchase : public Engine::Behaviour {
 public:
  static constexpr const char* POPUP_ID = "Gem Dialog";
  static constexpr const char* PURCHASE_LIST_ID = "Purchasing";

  Engine::Ref<Engine::Button> buyButton;

  void OnBuy();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Subscription _buyClick;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
