#pragma once
#include "Engine/Core/Event.h"
#include "Framework/Package/Notification/Integrator/PushNotificationIntegrator.h"

namespace Halvex::Framework::Notification::Integrator {

/// Push data from the mobile back end's messaging, relayed from the frame after its gate opens.
class FirebasePushNotificationIntegrator : public PushNotificationIntegrator {
 protected:
  void InitSDK() override;

 private:
  Engine::Subscription messageSubscription_;
};

}  // namespace Halvex::Framework::Notification::Integrator
