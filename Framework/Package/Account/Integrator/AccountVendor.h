#pragma once
#include <memory>

#include "Framework/Package/Account/Config/AccountConfig.h"
#include "Framework/Package/Account/Integrator/AccountIntegrator.h"
#include "Framework/Package/Core/AppConfig.h"

namespace Halvex::Framework::Account::Integrator {

class AccountVendor {
 public:
  AccountVendor() = delete;

  /// The social-network login for Facebook, the maker's own for Halvex, and for every other
  /// vendor the simulated account in Development and ReleaseTest builds, the store-account
  /// placeholder in the others (a fixed test identity must never reach players).
  static std::unique_ptr<AccountIntegrator> GetVendorIntegrator(Vendor vendor);
  /// The vendor's block of `config`; null for a value outside the enumeration.
  static const Config::BaseAccountConfig* GetVendorConfig(Vendor vendor, const Config::AccountConfig& config);
  /// Whether this build has the simulated account.
  static constexpr bool HasSimulatedAccount() {
    return Core::AppConfig::BUILD_MODE == Core::BuildMode::Development ||
           Core::AppConfig::BUILD_MODE == Core::BuildMode::ReleaseTest;
  }
};

}  // namespace Halvex::Framework::Account::Integrator
