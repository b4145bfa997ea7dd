#pragma once
#include <memory>

#include "Framework/Package/Analytic/Config/AnalyticConfig.h"
#include "Framework/Package/Analytic/Implementor/AnalyticImplementor.h"
#include "Framework/Package/Analytic/Implementor/Vendor.h"

namespace Halvex::Framework::Analytic::Implementor {

/// Finds a vendor's settings block and builds its adapter.
class AnalyticVendor {
 public:
  AnalyticVendor() = delete;

  /// The vendor's block of `config`; null for a value outside the enumeration.
  static const Config::BaseAnalyticConfig* GetVendorConfig(Vendor vendor, const Config::AnalyticConfig& config);
  /// A new adapter; null for a value outside the enumeration.
  static std::unique_ptr<AnalyticImplementor> GetVendorImplementor(Vendor vendor);
};

}  // namespace Halvex::Framework::Analytic::Implementor
