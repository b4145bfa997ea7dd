#pragma once

namespace Halvex::Framework::Integrator::Appsflyer {

/// The attribution debug tab "QVR/Thirdparty/Appsflyer": the application's name and whether a
/// key is set (never the key itself).
class AppsflyerDebug {
 public:
  static constexpr const char* TAB = "QVR/Thirdparty/Appsflyer";

  AppsflyerDebug() = delete;
  static void Init();
};

}  // namespace Halvex::Framework::Integrator::Appsflyer
