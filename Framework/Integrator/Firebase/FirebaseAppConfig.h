#pragma once
#include <string>

namespace Halvex::Framework::Integrator::Firebase {

/// The mobile back end's project of one application in one environment.
struct FirebaseAppConfig {
  std::string projectName;
  std::string projectID;

  template <class V>
  void Reflect(V& v) {
    v("projectName", projectName);
    v("projectID", projectID);
  }
};

}  // namespace Halvex::Framework::Integrator::Firebase
