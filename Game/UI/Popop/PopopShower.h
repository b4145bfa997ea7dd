#pragma once
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animation.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

/// A spawned popup: its id, its animation player (whose object is the popup) and where the
/// shared close button sits on it.
struct PopopShower {
  std::string id;
  Engine::Ref<Engine::Animation> popop;
  bool hasCloseButton = false;
  /// Anchored position of the close button on this popup.
  Engine::Vector2 closePosition;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
