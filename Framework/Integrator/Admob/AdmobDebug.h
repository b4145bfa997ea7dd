#pragma once

namespace Halvex::Framework::Integrator::Admob {

/// The ad network's debug tab "QVR/Thirdparty/Admob": the application's ids of this build's
/// environment, read live from the settings.
class AdmobDebug {
 public:
  static constexpr const char* TAB = "QVR/Thirdparty/Admob";

  AdmobDebug() = delete;
  static void Init();
};

}  // namespace Halvex::Framework::Integrator::Admob
