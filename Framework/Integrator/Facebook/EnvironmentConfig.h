#pragma once
#include "Framework/Integrator/Facebook/FacebookAppConfig.h"
#include "Framework/Package/Core/Environment.h"

namespace Halvex::Framework::Integrator::Facebook {

/// The social network's applications for the sandbox and the production build.
struct EnvironmentConfig {
  FacebookAppConfig sandbox;
  FacebookAppConfig production;

  const FacebookAppConfig& Get(Core::Environment environment) const {
    return environment == Core::Environment::Production ? production : sandbox;
  }

  template <class V>
  void Reflect(V& v) {
    v("sandbox", sandbox);
    v("production", production);
  }
};

}  // namespace Halvex::Framework::Integrator::Facebook
