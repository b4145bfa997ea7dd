#pragma once
#include "Framework/Package/Core/BaseIntegrator.h"

namespace Halvex::Framework::Integrator::Appsflyer {

/// Starts the attribution SDK once per process with this build's key.
class AppsflyerIntegrator : public Core::BaseIntegrator<AppsflyerIntegrator> {
 protected:
  /// Initialises the SDK with the key of this build's environment and the application id, then
  /// starts it. Without settings nothing is started and an error line says so.
  void InitSDK() override;
  /// The tab "QVR/Thirdparty/Appsflyer".
  void InitDebug() override;

 private:
  friend class Core::BaseIntegrator<AppsflyerIntegrator>;
  AppsflyerIntegrator() = default;
};

}  // namespace Halvex::Framework::Integrator::Appsflyer
