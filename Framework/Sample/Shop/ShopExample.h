#pragma once
#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Shop::Example {

/// Sample of the shop package, which has no shop behind it yet: no controls.
class ShopExample : public Engine::Behaviour {
 public:
  ShopExample() = default;
};

}  // namespace Halvex::Framework::Shop::Example
