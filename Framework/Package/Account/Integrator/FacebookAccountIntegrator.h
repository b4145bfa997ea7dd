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
  static constexpr const char* PROFILE_QUERY = "/me/?fields=id,name,first_name,last_name,email,gender,picture";
  /// The picture request of `accountID`, the id percent-encoded so that it stays one path segment.
  static std::string PictureQuery(const std::string& accountID, int width, int height);

 protected:
  void InitSDK() override;
  void Login() override;
  void Logout() override;
  void FetchAccountProfile() override;
  void FetchAccountPicture(int width, int height) override;
};

}  // namespace Halvex::Framework::Account::Integrator
