/*
 * Chooses which concrete ad adapter to build and hands it over as a base pointer that the caller
 * owns; both functions are static and keep nothing between calls.
 */
#include "Framework/Package/Advertisement/Implementor/AdvertisementVendor.h"

#include "Framework/Package/Advertisement/Implementor/AdmobAdImplementor.h"
#include "Framework/Package/Advertisement/Implementor/FakeAdImplementor.h"

namespace Halvex::Framework::Advertisement::Implementor {

std::unique_ptr<AdvertisementImplementor> AdvertisementVendor::GetSimulatedIntegrator() {
  return std::make_unique<FakeAdImplementor>();
}

std::unique_ptr<AdvertisementImplementor> AdvertisementVendor::GetVendorImplementor(Vendor vendor) {
  if (vendor == Vendor::Admob) return std::make_unique<AdmobAdImplementor>();
  // Also reached for Vendor::IronSource, which has an enumerator but no branch here.
  return std::make_unique<FakeAdImplementor>();
}

}  // namespace Halvex::Framework::Advertisement::Implementor
