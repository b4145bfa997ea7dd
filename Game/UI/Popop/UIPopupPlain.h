#pragma once
// The plain panel that stands in for a popup without a look of its own: a title and an "Oke"
// button that closes it. It carries no rules, so the manager never shows it forced: a panel
// that only closes through its button must not be able to trap the player.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

class UIPopupPlain : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> confirmButton;

  /// "Oke": hides the panel without the overlay, with sound.
  void OnConfirm();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Subscription _confirmClick;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
