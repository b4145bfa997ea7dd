#pragma once
#include <functional>

#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::UI {

/// Puts its object on the back-key stack while it is enabled. The back key closes (deactivates)
/// the object unless its callback answers false.
class UIObjectHandler : public Engine::Behaviour {
 public:
  using OnBackButtonPressed = std::function<bool()>;

  void EnableBackButton(bool val) { _enableBackButton = val; }
  void SetOnBackButtonPressedCallback(OnBackButtonPressed onBackButtonPressed) {
    _onBackButtonPressed = std::move(onBackButtonPressed);
  }
  void OnBackButton();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  OnBackButtonPressed _onBackButtonPressed;
  bool _enableBackButton = true;
};

}  // namespace Halvex::Framework::UI
