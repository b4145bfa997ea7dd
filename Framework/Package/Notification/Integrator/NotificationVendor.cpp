/*
 * Turns the configured vendor values into newly created back ends, which the caller owns and still
 * has to start where needed.
 */
#include "Framework/Package/Notification/Integrator/NotificationVendor.h"

#include "Framework/Package/Notification/Integrator/FirebasePushNotificationIntegrator.h"
#include "Framework/Package/Notification/Integrator/PellwinLocalNotificationIntegrator.h"

namespace Halvex::Framework::Notification::Integrator {

std::unique_ptr<LocalNotificationIntegrator> NotificationVendor::GetLocalNotificationIntegrator(
    Config::LocalNotificationVendor vendor) {
  if (vendor == Config::LocalNotificationVendor::Pellwin) return std::make_unique<PellwinLocalNotificationIntegrator>();
  // Reached for a value outside the known vendors, such as a number cast to the enum. Callers must
  // check for null, as NotificationManager does.
  return nullptr;
}

// The returned object is idle until its Init is called with a handler.
std::unique_ptr<PushNotificationIntegrator> NotificationVendor::GetPushNotificationIntegrator(
    Config::PushNotificationVendor vendor) {
  if (vendor == Config::PushNotificationVendor::Firebase) return std::make_unique<FirebasePushNotificationIntegrator>();
  return nullptr;
}

}  // namespace Halvex::Framework::Notification::Integrator
