#include "Framework/Package/Account/Integrator/AccountVendor.h"

#include "Framework/Package/Account/Integrator/FacebookAccountIntegrator.h"
#include "Framework/Package/Account/Integrator/FakeAccountIntegrator.h"
#include "Framework/Package/Account/Integrator/HalvexLoginAccountIntegrator.h"

namespace Halvex::Framework::Account::Integrator {

std::unique_ptr<AccountIntegrator> AccountVendor::GetVendorIntegrator(Vendor vendor) {
  switch (vendor) {
    case Vendor::Facebook: return std::make_unique<FacebookAccountIntegrator>();
    case Vendor::Halvex: return std::make_unique<HalvexLoginAccountIntegrator>();
    case Vendor::GooglePlay: break;
  }
  return std::make_unique<FakeAccountIntegrator>();
}

}  // namespace Halvex::Framework::Account::Integrator
