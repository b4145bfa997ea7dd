#pragma once
#include <string>

#include "Engine/Core/Ref.h"
#include "Game/Vorn/VornBuildingConstruct.h"

namespace Halvex::Vadozu::Pyrel::Vorn {

/// The construction site of one building row, if any, and its build price as money text.
struct ConstructElement {
  Engine::Ref<VornBuildingConstruct> control;
  std::string priceText;
};

}  // namespace Halvex::Vadozu::Pyrel::Vorn
