#pragma once
#include <string>

#include "Framework/Package/Purchasing/PurchasingItemType.h"

namespace Halvex::Framework::Purchasing::Config {

/// One product of the settings' list.
struct PurchasingConfigItem {
  std::string iapID;
  PurchasingItemType type = PurchasingItemType::Consumable;

  template <class V>
  void Reflect(V& v) {
    v("iapID", iapID);
    v("type", type);
  }
};

}  // namespace Halvex::Framework::Purchasing::Config
