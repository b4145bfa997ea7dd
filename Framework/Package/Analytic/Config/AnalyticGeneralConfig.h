/*
 * Holds three independent switches, on until a visitor changes them, and gives each to Reflect's
 * visitor under its own field name.
 */
#pragma once

namespace Halvex::Framework::Analytic::Config {

/// One vendor's switches for one environment.
struct AnalyticGeneralConfig {
  bool enableInitialize = true;
  bool enableAutoLaunch = true;
  bool enableSendEvent = true;

  template <class V>
  void Reflect(V& v) {
    v("enableInitialize", enableInitialize);
    v("enableAutoLaunch", enableAutoLaunch);
    v("enableSendEvent", enableSendEvent);
  }
};

}  // namespace Halvex::Framework::Analytic::Config
