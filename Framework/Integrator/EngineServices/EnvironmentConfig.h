#pragma once
#include "Framework/Integrator/EngineServices/EngineCloudConfig.h"
#include "Framework/Package/Core/Environment.h"

namespace Halvex::Framework::Integrator::EngineServices {

struct EnvironmentConfig {
  EngineCloudConfig sandbox;
  EngineCloudConfig production;

  const EngineCloudConfig& Get(Core::Environment environment) const {
    return environment == Core::Environment::Production ? production : sandbox;
  }

  template <class V>
  void Reflect(V& v) {
    v("sandbox", sandbox);
    v("production", production);
  }
};

}  // namespace Halvex::Framework::Integrator::EngineServices
