#pragma once
#include <string_view>

#include "Framework/Package/Core/BaseIntegrator.h"

namespace Halvex::Framework::Integrator::Admob {

/// Starts the ad network SDK once per process.
class AdmobIntegrator : public Core::BaseIntegrator<AdmobIntegrator> {
 public:
  /// The development phone that is always served test ads (the network's hash of its id).
  static constexpr std::string_view TEST_DEVICE_ID = "5D2E8A41C07B93F6E1A4D8B02C6F97E3";

 protected:
  /// Registers the test device, then starts the SDK; its completion is not waited for.
  void InitSDK() override;
  /// The tab "QVR/Thirdparty/Admob".
  void InitDebug() override;

 private:
  friend class Core::BaseIntegrator<AdmobIntegrator>;
  AdmobIntegrator() = default;
};

}  // namespace Halvex::Framework::Integrator::Admob
