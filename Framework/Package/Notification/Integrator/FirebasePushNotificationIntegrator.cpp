/*
 * Connects the mobile back end's messaging to the push base class: it starts the back end, waits
 * for it, then subscribes and relays data maps.
 */
#include "Framework/Package/Notification/Integrator/FirebasePushNotificationIntegrator.h"

#include "Framework/Integrator/Firebase/FirebaseIntegrator.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Sdk/MobileBackend/Messaging.h"

namespace Halvex::Framework::Notification::Integrator {

void FirebasePushNotificationIntegrator::InitSDK() {
  using ::Halvex::Framework::Integrator::Firebase::FirebaseIntegrator;
  // Captured by reference in the wait below, so it has to be the shared instance and not a local
  // copy.
  FirebaseIntegrator& backend = FirebaseIntegrator::Instance();
  backend.Init();
  // Subscribing is put off until the back end is ready. Both callbacks below use this object, so
  // it must outlive the wait and the subscription.
  Core::GeneralCoroutine::WaitUntilReady([&backend] { return backend.IsReady(); }, [this] {
    messageSubscription_ = ::Sdk::MobileBackend::Messaging::MessageReceived().Add(
        [this](const ::Sdk::MobileBackend::Message& message) {
          // A message without data is a plain notification: nothing to hand over.
          if (message.Data) ProcessNotificationData(*message.Data);
        });
  });
}

}  // namespace Halvex::Framework::Notification::Integrator
