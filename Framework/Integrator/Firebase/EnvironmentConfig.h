#pragma once
#include "Framework/Integrator/Firebase/FirebaseAppConfig.h"
#include "Framework/Package/Core/Environment.h"

namespace Halvex::Framework::Integrator::Firebase {

/// The mobile back end's projects for the sandbox and the production build.
struct EnvironmentConfig {
  FirebaseAppConfig sandbox;
  FirebaseAppConfig production;

  const FirebaseAppConfig& Get(Core::Environment environment) const {
    return environment == Core::Environment::Production ? production : sandbox;
  }

  template <class V>
  void Reflect(V& v) {
    v("sandbox", sandbox);
    v("production", production);
  }
};

}  // namespace Halvex::Framework::Integrator::Firebase
