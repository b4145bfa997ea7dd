#pragma once
#include "Framework/Package/Analytic/Config/AnalyticGeneralConfig.h"
#include "Framework/Package/Core/AppConfig.h"

namespace Halvex::Framework::Analytic::Config {

/// One vendor's block of the analytics settings: a sandbox and a production set of switches.
struct BaseAnalyticConfig {
  AnalyticGeneralConfig sandbox;
  AnalyticGeneralConfig production;

  /// The block of `environment` (the build's environment unless given).
  const AnalyticGeneralConfig& GetConfig(Core::Environment environment = Core::AppConfig::ENVIRONMENT) const {
    return environment == Core::Environment::Production ? production : sandbox;
  }

  template <class V>
  void Reflect(V& v) {
    v("sandbox", sandbox);
    v("production", production);
  }
};

}  // namespace Halvex::Framework::Analytic::Config
