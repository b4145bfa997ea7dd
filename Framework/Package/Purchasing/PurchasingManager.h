#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Purchasing {

class PurchasingManager : public Core::BaseManager<PurchasingManager> {
 public:
  PurchasingManager() = default;
};

}  // namespace Halvex::Framework::Purchasing
