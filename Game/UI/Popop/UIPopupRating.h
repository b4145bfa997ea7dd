#pragma once
// The body of "Rating": a low rating opens a feedback mail, a high one the game's store page.
// Dismissing the prompt with the close button or the overlay counts a skip; the third dismissal
// stops the prompt for good.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/UI/Popop/IdlingPopop.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

class UIPopupRating : public IdlingPopop {
 public:
  static constexpr const char* POPUP_ID = "Rating";

  Engine::Ref<Engine::Button> _lowStarButton;
  Engine::Ref<Engine::Button> _highStarButton;

  void Rate(bool isLowRate);
  /// The player closed a popup with the shared close button or the overlay.
  void OnPopupClose();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool _initialized = false;
  bool _subscribed = false;
  Engine::Subscription _lowClick;
  Engine::Subscription _highClick;
  Engine::Subscription _closeEvent;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
