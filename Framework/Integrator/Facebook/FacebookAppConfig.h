#pragma once
#include <string>

namespace Halvex::Framework::Integrator::Facebook {

/// The social network's application of one build environment.
struct FacebookAppConfig {
  std::string appName;
  std::string appId;
  /// Identifies the application to the social network's client APIs; shipped with the app by
  /// design, it grants nothing on its own.
  std::string clientToken;

  template <class V>
  void Reflect(V& v) {
    v("appName", appName);
    v("appId", appId);
    v("clientToken", clientToken);
  }
};

}  // namespace Halvex::Framework::Integrator::Facebook
