#pragma once
#include <string>

namespace Halvex::Framework::Integrator::EngineServices {

/// The engine services' organisation and project, carried for display.
struct EngineCloudConfig {
  std::string companyName;
  std::string projectName;
  std::string projectID;

  template <class V>
  void Reflect(V& v) {
    v("companyName", companyName);
    v("projectName", projectName);
    v("projectID", projectID);
  }
};

}  // namespace Halvex::Framework::Integrator::EngineServices
