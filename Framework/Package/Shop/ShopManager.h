#pragma once
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Shop/IShopHandler.h"

namespace Halvex::Framework::Shop {

/// The shop package's manager, a placeholder: it has no shop behind it yet.
class ShopManager : public Core::BaseManager<ShopManager> {
 public:
  ShopManager() = default;

  /// Does nothing and keeps nothing, however often it is called.
  void Init(IShopHandler& handler) { (void)handler; }
};

}  // namespace Halvex::Framework::Shop
