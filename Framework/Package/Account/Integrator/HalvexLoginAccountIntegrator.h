#pragma once
#include "Framework/Package/Account/Integrator/AccountIntegrator.h"

namespace Halvex::Framework::Account::Integrator {

/// The maker's own login: no service stands behind it, so it never logs in and never answers.
class HalvexLoginAccountIntegrator : public AccountIntegrator {
 public:
  bool IsLoggedIn() override { return false; }

 protected:
  void InitSDK() override {}
  void Login() override {}
  void Logout() override {}
  void FetchAccountProfile() override {}
  void FetchAccountPicture(int /*width*/, int /*height*/) override {}
};

}  // namespace Halvex::Framework::Account::Integrator
