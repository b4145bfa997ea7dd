#pragma once
#include <array>
#include <string>
#include <vector>

#include "Framework/Package/Account/Integrator/AccountIntegrator.h"

namespace Halvex::Framework::Account::Integrator {

/// The social-network login, over the social-network SDK.
class FacebookAccountIntegrator : public AccountIntegrator {
 public:
  static constexpr std::array<const char*, 2> DEFAULT_PERMISSION = {"public_profile", "email"};

  bool IsLoggedIn() override;
  /// The default permissions followed by each configured one not yet listed, in order.
  static std::vector<std::string> LoginPermissions(const std::vector<std::string>& configured);

 protected:
  void InitSDK() override;
  void Login() override;
  void Logout() override;
};

}  // namespace Halvex::Framework::Account::Integrator
