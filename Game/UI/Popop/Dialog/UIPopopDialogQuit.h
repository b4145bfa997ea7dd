#pragma once
// The popup "Quit Game": asks before quitting. Yes makes the progress durable (the save with
// cloud upload, then the preferences store flushed) before it asks the engine to quit.
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

class UIPopopDialogQuit : public Engine::Behaviour {
 public:
  static constexpr const char* POPUP_ID = "Quit Game";

  Engine::Ref<Engine::Button> noButton;
  Engine::Ref<Engine::Button> yesButton;

  void OnYes();
  void OnNo();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetButtonsInteractable(bool value);

  std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
