#pragma once
#include <memory>

#include "Framework/Package/Purchasing/Implementor/PurchasingImplementor.h"
#include "Framework/Package/Purchasing/Vendor.h"

namespace Halvex::Framework::Purchasing::Implementor {

/// Builds the store adapters.
class PurchasingVendor {
 public:
  PurchasingVendor() = delete;

  static std::unique_ptr<PurchasingImplementor> GetSimulatedIntegrator();
  /// The engine's store for EnginePurchasing; the simulated store for any other value.
  static std::unique_ptr<PurchasingImplementor> GetVendorIntegrator(Vendor vendor);
};

}  // namespace Halvex::Framework::Purchasing::Implementor
