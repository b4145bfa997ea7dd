#pragma once
#include "Framework/Package/Account/Integrator/AccountIntegrator.h"

namespace Halvex::Framework::Account::Integrator {

/// A simulated account: a login, logout or profile request answers after one second of real
/// time with a canned identity; a picture request fails. Its live state lives in memory only,
/// so every launch starts logged out. Only Development and ReleaseTest builds have it.
class FakeAccountIntegrator : public AccountIntegrator {
 public:
  static constexpr const char* TEST_ID = "test_id";
  static constexpr const char* TEST_NAME = "test_name";
  static constexpr const char* TEST_FIRSTNAME = "test_firstname";
  static constexpr const char* TEST_LASTNAME = "test_lastname";
  static constexpr const char* TEST_AGE = "test_age";
  static constexpr const char* TEST_GENDER = "test_gender";
  static constexpr const char* TEST_EMAIL = "test_email";
  static constexpr float ANSWER_SECONDS = 1.0f;

  bool IsLoggedIn() override { return _isLoggedIn; }

 protected:
  void InitSDK() override { _isInitialized = true; }
  void Login() override;
  void Logout() override;
  void FetchAccountProfile() override;
  void FetchAccountPicture(int width, int height) override;

 private:
  /// Runs `answer` after ANSWER_SECONDS, once the SDK stand-in is initialised.
  void Answer(std::function<void()> answer);

  bool _isInitialized = false;
  bool _isLoggedIn = false;
};

}  // namespace Halvex::Framework::Account::Integrator
