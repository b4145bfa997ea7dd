#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Shop {

class ShopManager : public Core::BaseManager<ShopManager> {
 public:
  ShopManager() = default;
};

}  // namespace Halvex::Framework::Shop
