#pragma once
#include "Framework/Integrator/Appsflyer/AppsflyerAppConfig.h"
#include "Framework/Package/Core/Environment.h"

namespace Halvex::Framework::Integrator::Appsflyer {

struct EnvironmentConfig {
  AppsflyerAppConfig sandbox;
  AppsflyerAppConfig production;

  const AppsflyerAppConfig& Get(Core::Environment environment) const {
    return environment == Core::Environment::Production ? production : sandbox;
  }

  template <class V>
  void Reflect(V& v) {
    v("sandbox", sandbox);
    v("production", production);
  }
};

}  // namespace Halvex::Framework::Integrator::Appsflyer
