#pragma once
#include "Framework/Package/Core/Environment.h"

namespace Halvex::Framework::Core {

/// A vendor's settings for the sandbox and the production build; integrators pick one by
/// AppConfig::ENVIRONMENT.
template <class T>
struct EnvironmentBlocks {
  T sandbox;
  T production;

  const T& Get(Environment environment) const {
    return environment == Environment::Production ? production : sandbox;
  }

  template <class V>
  void Reflect(V& v) {
    v("sandbox", sandbox);
    v("production", production);
  }
};

}  // namespace Halvex::Framework::Core
