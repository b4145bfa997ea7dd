#pragma once
#include "Framework/Package/Account/Integrator/AccountIntegrator.h"

namespace Halvex::Framework::Account::Integrator {

/// The store's game account where no store-account integrator is built in: it never logs in,
/// never answers, and a login reports the missing integrator.
class GooglePlayAccountIntegrator : public AccountIntegrator {
 public:
  bool IsLoggedIn() override { return false; }

 protected:
  void InitSDK() override {}
  void Login() override;
  void Logout() override {}
  void FetchAccountProfile() override {}
  void FetchAccountPicture(int /*width*/, int /*height*/) override {}
};

}  // namespace Halvex::Framework::Account::Integrator
