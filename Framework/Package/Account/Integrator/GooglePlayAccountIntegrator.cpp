/*
 * Logs the missing Google Play Games integrator when a login is asked for; no Finish method is
 * called, so the caller's callback does not run.
 */
#include "Framework/Package/Account/Integrator/GooglePlayAccountIntegrator.h"

#include "Framework/Package/Core/GeneralLogger.h"

namespace Halvex::Framework::Account::Integrator {

void GooglePlayAccountIntegrator::Login() { Core::GeneralLogger::LogIntegratorNotFound(Core::ThirdpartyVendor::GooglePlayGames); }

}  // namespace Halvex::Framework::Account::Integrator
