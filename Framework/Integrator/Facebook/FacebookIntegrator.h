#pragma once
// Fronts the social-network SDK that the social login shares: initialises it once and
// activates the app for the SDK's app events.
#include <functional>

#include "Framework/Package/Core/BaseIntegrator.h"

namespace Halvex::Framework::Integrator::Facebook {

class FacebookIntegrator : public Core::BaseIntegrator<FacebookIntegrator> {
 public:
  FacebookIntegrator() = default;

  /// The SDK reports itself initialised, whoever started it.
  bool IsReady() const;
  /// Runs `action` now when the SDK is ready; otherwise initialises it when needed and runs
  /// `action` one frame after it is seen ready.
  void CallWhenReady(std::function<void()> action);

 protected:
  void InitSDK() override;
  void InitDebug() override;
};

}  // namespace Halvex::Framework::Integrator::Facebook
