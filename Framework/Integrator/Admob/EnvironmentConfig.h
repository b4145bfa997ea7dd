#pragma once
#include "Framework/Integrator/Admob/AdmobAppConfig.h"
#include "Framework/Package/Core/Environment.h"

namespace Halvex::Framework::Integrator::Admob {

/// The ad network's ids for the sandbox and the production build.
struct EnvironmentConfig {
  AdmobAppConfig sandbox;
  AdmobAppConfig production;

  const AdmobAppConfig& Get(Core::Environment environment) const {
    return environment == Core::Environment::Production ? production : sandbox;
  }

  template <class V>
  void Reflect(V& v) {
    v("sandbox", sandbox);
    v("production", production);
  }
};

}  // namespace Halvex::Framework::Integrator::Admob
