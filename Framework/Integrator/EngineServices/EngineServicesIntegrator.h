#pragma once
#include "Framework/Package/Core/BaseIntegrator.h"

namespace Halvex::Framework::Integrator::EngineServices {

/// Stands for the engine's online services. It calls no SDK itself: the engine analytics
/// adapter and the store start what they use.
class EngineServicesIntegrator : public Core::BaseIntegrator<EngineServicesIntegrator> {
 protected:
  void InitSDK() override {}
  /// The tab "QVR/Thirdparty/Engine Services".
  void InitDebug() override;

 private:
  friend class Core::BaseIntegrator<EngineServicesIntegrator>;
  EngineServicesIntegrator() = default;
};

}  // namespace Halvex::Framework::Integrator::EngineServices
