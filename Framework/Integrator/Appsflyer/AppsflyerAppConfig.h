#pragma once
#include <string>

namespace Halvex::Framework::Integrator::Appsflyer {

/// The attribution service's settings of one application in one environment.
struct AppsflyerAppConfig {
  std::string appName;
  /// The application's key at the attribution service.
  std::string devKey;
  std::string appId;

  template <class V>
  void Reflect(V& v) {
    v("appName", appName);
    v("devKey", devKey);
    v("appId", appId);
  }
};

}  // namespace Halvex::Framework::Integrator::Appsflyer
