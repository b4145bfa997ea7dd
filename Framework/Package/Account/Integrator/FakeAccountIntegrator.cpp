#include "Framework/Package/Account/Integrator/FakeAccountIntegrator.h"

#include "Framework/Package/Core/GeneralCoroutine.h"

namespace Halvex::Framework::Account::Integrator {

void FakeAccountIntegrator::Login() {
  if (!_isInitialized) return;
  Core::GeneralCoroutine::WaitForSeconds(
      ANSWER_SECONDS,
      [this] {
        _isLoggedIn = true;
        FinishLogin(true, TEST_ID, std::nullopt);
      },
      true);
}

void FakeAccountIntegrator::Logout() {
  if (!_isInitialized) return;
  Core::GeneralCoroutine::WaitForSeconds(
      ANSWER_SECONDS,
      [this] {
        _isLoggedIn = false;
        FinishLogout();
      },
      true);
}

}  // namespace Halvex::Framework::Account::Integrator
