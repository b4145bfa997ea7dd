#pragma once
// On each popup object, on the overlay and on the close button: the end event of a hide clip
// calls DisablePopop.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

class UIPopopDisabler : public Engine::Behaviour {
 public:
  bool affectCloseButton = true;

  /// Deactivates this object, and the close button unless the current popup keeps it.
  void DisablePopop();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
