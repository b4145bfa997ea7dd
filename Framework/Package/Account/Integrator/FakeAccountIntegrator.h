#pragma once
#include "Framework/Package/Account/Integrator/AccountIntegrator.h"

namespace Halvex::Framework::Account::Integrator {

/// A simulated account: a login or logout answers after one second of real time with a canned
/// identity. Its live state lives in memory only, so every launch starts logged out.
class FakeAccountIntegrator : public AccountIntegrator {
 public:
  static constexpr const char* TEST_ID = "test_id";
  static constexpr float ANSWER_SECONDS = 1.0f;

  bool IsLoggedIn() override { return _isLoggedIn; }

 protected:
  void InitSDK() override { _isInitialized = true; }
  void Login() override;
  void Logout() override;

 private:
  bool _isInitialized = false;
  bool _isLoggedIn = false;
};

}  // namespace Halvex::Framework::Account::Integrator
