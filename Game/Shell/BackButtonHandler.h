#pragma once
// The back key (Escape on the desktop): closes the current popup when it may be closed, otherwise
// offers to quit the game.
#include "Game/Template/Singleton.h"

namespace Halvex::Vadozu::Pyrel::Shell {

class BackButtonHandler : public Template::Singleton<BackButtonHandler> {
 public:
  /// The back key may open the quit dialog; the popup manager clears it while a popup opens or
  /// closes and sets it again once the popup has fully gone.
  bool availableToQuit = true;

 protected:
  void Update() override;
};

}  // namespace Halvex::Vadozu::Pyrel::Shell
