#pragma once

namespace Halvex::Framework::Integrator::EngineServices {

/// The engine-services debug tab "QVR/Thirdparty/Engine Services": organisation, project name and
/// project id of this build's environment, read live from the settings.
class EngineServicesDebug {
 public:
  static constexpr const char* TAB = "QVR/Thirdparty/Engine Services";

  EngineServicesDebug() = delete;
  static void Init();
};

}  // namespace Halvex::Framework::Integrator::EngineServices
