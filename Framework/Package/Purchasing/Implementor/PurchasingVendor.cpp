/*
 * Creates the store adapter and passes its ownership to the caller, who must still give it a
 * handler, tracker, config and progress through Init before calling Initialize.
 */
#include "Framework/Package/Purchasing/Implementor/PurchasingVendor.h"

#include "Framework/Package/Purchasing/Implementor/EnginePurchasingImplementor.h"
#include "Framework/Package/Purchasing/Implementor/FakePurchasingImplementor.h"

namespace Halvex::Framework::Purchasing::Implementor {

std::unique_ptr<PurchasingImplementor> PurchasingVendor::GetSimulatedIntegrator() {
  return std::make_unique<FakePurchasingImplementor>();
}

std::unique_ptr<PurchasingImplementor> PurchasingVendor::GetVendorIntegrator(Vendor vendor) {
  if (vendor == Vendor::EnginePurchasing) return std::make_unique<EnginePurchasingImplementor>();
  // A newly added vendor ends up here until it has its own branch.
  return std::make_unique<FakePurchasingImplementor>();
}

}  // namespace Halvex::Framework::Purchasing::Implementor
