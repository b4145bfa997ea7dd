#pragma once
// On each popup object, on the overlay and on the close button: the end event of a hide clip
// calls DisablePopop.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

class UIPopopDisabler : public Engine::Behaviour {
 public:
  /// The clip event that hide clips end with.
  static constexpr const char* CLIP_EVENT = "DisablePopop";

  bool affectCloseButton = true;

  /// Deactivates this object, and the close button unless the current popup keeps it.
  void DisablePopop();

 protected:
  void Awake() override;

 private:
  Engine::Subscription _clipEvent;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
