/*
 * Simulates an account by sending each request through one delayed helper, so callers get their
 * answer later, after the request has returned.
 */
#include "Framework/Package/Account/Integrator/FakeAccountIntegrator.h"

#include <utility>

#include "Framework/Package/Core/GeneralCoroutine.h"

namespace Halvex::Framework::Account::Integrator {

void FakeAccountIntegrator::Answer(std::function<void()> answer) {
  // Before InitSDK has run the request is dropped and no Finish method is called.
  if (!_isInitialized) return;
  Core::GeneralCoroutine::WaitForSeconds(ANSWER_SECONDS, std::move(answer), true);
}

void FakeAccountIntegrator::Login() {
  Answer([this] {
    // Changed before FinishLogin, so that callbacks and listeners asking IsLoggedIn() already see
    // the new state; Logout keeps the same order.
    _isLoggedIn = true;
    FinishLogin(true, TEST_ID, std::nullopt);
  });
}

void FakeAccountIntegrator::Logout() {
  Answer([this] {
    _isLoggedIn = false;
    FinishLogout();
  });
}

void FakeAccountIntegrator::FetchAccountProfile() {
  Answer([this] {
    FinishGettingProfile(
        true, AccountProfile(TEST_ID, TEST_NAME, TEST_FIRSTNAME, TEST_LASTNAME, TEST_AGE, TEST_GENDER, TEST_EMAIL, ""));
  });
}

void FakeAccountIntegrator::FetchAccountPicture(int /*width*/, int /*height*/) {
  Answer([this] { FinishGettingPicture(false, std::nullopt); });
}

}  // namespace Halvex::Framework::Account::Integrator
