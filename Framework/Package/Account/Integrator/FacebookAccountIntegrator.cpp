#include "Framework/Package/Account/Integrator/FacebookAccountIntegrator.h"

#include <algorithm>

#include "Framework/Integrator/Facebook/FacebookIntegrator.h"
#include "Sdk/SocialNetwork/SocialSdk.h"

namespace Halvex::Framework::Account::Integrator {

using ::Halvex::Framework::Integrator::Facebook::FacebookIntegrator;
using ::Sdk::SocialNetwork::LoginResult;
using ::Sdk::SocialNetwork::SocialSdk;

std::vector<std::string> FacebookAccountIntegrator::LoginPermissions(const std::vector<std::string>& configured) {
  std::vector<std::string> permissions(DEFAULT_PERMISSION.begin(), DEFAULT_PERMISSION.end());
  for (const std::string& permission : configured) {
    if (std::find(permissions.begin(), permissions.end(), permission) == permissions.end()) {
      permissions.push_back(permission);
    }
  }
  return permissions;
}

bool FacebookAccountIntegrator::IsLoggedIn() { return SocialSdk::IsLoggedIn(); }

void FacebookAccountIntegrator::InitSDK() { FacebookIntegrator::Instance().Init(); }

void FacebookAccountIntegrator::Login() {
  FacebookIntegrator::Instance().CallWhenReady([this] {
    SocialSdk::LogInWithReadPermissions(LoginPermissions(_config.facebookAccount.loginPermissions),
                                        [this](const LoginResult& result) {
                                          if (SocialSdk::IsLoggedIn()) {
                                            FinishLogin(true, SocialSdk::CurrentAccessToken()->UserId,
                                                        result.ResultDictionary);
                                          } else {
                                            FinishLogin(false, "", std::nullopt);
                                          }
                                        });
  });
}

void FacebookAccountIntegrator::Logout() {
  FacebookIntegrator::Instance().CallWhenReady([this] {
    SocialSdk::LogOut();
    FinishLogout();
  });
}

}  // namespace Halvex::Framework::Account::Integrator
