#pragma once
#include <memory>

#include "Framework/Package/Advertisement/Implementor/AdvertisementImplementor.h"
#include "Framework/Package/Advertisement/Vendor.h"

namespace Halvex::Framework::Advertisement::Implementor {

/// Builds the ad adapters.
class AdvertisementVendor {
 public:
  AdvertisementVendor() = delete;

  static std::unique_ptr<AdvertisementImplementor> GetSimulatedIntegrator();
  /// The ad network's adapter for Admob; a simulated one for any other vendor.
  static std::unique_ptr<AdvertisementImplementor> GetVendorImplementor(Vendor vendor);
};

}  // namespace Halvex::Framework::Advertisement::Implementor
