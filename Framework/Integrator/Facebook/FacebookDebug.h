#pragma once

namespace Halvex::Framework::Integrator::Facebook {

/// The social network's debug tab "QVR/Thirdparty/Facebook": the application of this build's
/// environment and the SDK's state, read live.
class FacebookDebug {
 public:
  static constexpr const char* TAB = "QVR/Thirdparty/Facebook";

  FacebookDebug() = delete;
  static void Init();
};

}  // namespace Halvex::Framework::Integrator::Facebook
