/*
 * Creates the integrator of a vendor as a new object owned by the caller, and finds the vendor's
 * block in the account settings. The two switches are separate, so a new vendor needs a case in
 * both.
 */
#include "Framework/Package/Account/Integrator/AccountVendor.h"

#include "Framework/Package/Account/Integrator/FacebookAccountIntegrator.h"
#include "Framework/Package/Account/Integrator/FakeAccountIntegrator.h"
#include "Framework/Package/Account/Integrator/GooglePlayAccountIntegrator.h"
#include "Framework/Package/Account/Integrator/HalvexLoginAccountIntegrator.h"

namespace Halvex::Framework::Account::Integrator {

std::unique_ptr<AccountIntegrator> AccountVendor::GetVendorIntegrator(Vendor vendor) {
  switch (vendor) {
    case Vendor::Facebook: return std::make_unique<FacebookAccountIntegrator>();
    case Vendor::Halvex: return std::make_unique<HalvexLoginAccountIntegrator>();
    case Vendor::GooglePlay: break;
  }
  // GooglePlay and values outside the enumeration arrive here. The condition is a compile-time
  // constant, but outside a template both branches are still compiled, so every build needs both
  // classes.
  if constexpr (HasSimulatedAccount()) return std::make_unique<FakeAccountIntegrator>();
  return std::make_unique<GooglePlayAccountIntegrator>();
}

// The result points into `config` and is valid only as long as that object lives.
const Config::BaseAccountConfig* AccountVendor::GetVendorConfig(Vendor vendor, const Config::AccountConfig& config) {
  switch (vendor) {
    case Vendor::Halvex: return &config.halvexAccount;
    case Vendor::Facebook: return &config.facebookAccount;
    case Vendor::GooglePlay: return &config.googleAccount;
  }
  return nullptr;
}

}  // namespace Halvex::Framework::Account::Integrator
