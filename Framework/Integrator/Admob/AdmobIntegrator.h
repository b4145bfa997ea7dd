#pragma once
#include <string_view>

#include "Framework/Package/Core/BaseIntegrator.h"

namespace Halvex::Framework::Integrator::Admob {

/// Starts the ad network SDK once per process.
class AdmobIntegrator : public Core::BaseIntegrator<AdmobIntegrator> {
 public:
 protected:
  /// In Development builds, registers the settings' test devices; then starts the SDK without
  /// waiting for its completion.
  void InitSDK() override;
  /// The tab "QVR/Thirdparty/Admob".
  void InitDebug() override;
  void InitTesterDevice();

 private:
  friend class Core::BaseIntegrator<AdmobIntegrator>;
  AdmobIntegrator() = default;
};

}  // namespace Halvex::Framework::Integrator::Admob
