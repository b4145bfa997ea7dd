#pragma once
#include <memory>

#include "Framework/Package/Account/Integrator/AccountIntegrator.h"

namespace Halvex::Framework::Account::Integrator {

class AccountVendor {
 public:
  AccountVendor() = delete;

  /// The social-network login for Facebook, the maker's own for Halvex, the simulated account
  /// for every other vendor.
  static std::unique_ptr<AccountIntegrator> GetVendorIntegrator(Vendor vendor);
};

}  // namespace Halvex::Framework::Account::Integrator
