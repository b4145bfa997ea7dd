/*
 * Declares the factory that separates the notification manager from the concrete back ends:
 * callers see the base classes only, and a new vendor is added in the enum and in the matching
 * method.
 */
#pragma once
#include <memory>

#include "Framework/Package/Notification/Config/NotificationConfig.h"
#include "Framework/Package/Notification/Integrator/LocalNotificationIntegrator.h"
#include "Framework/Package/Notification/Integrator/PushNotificationIntegrator.h"

namespace Halvex::Framework::Notification::Integrator {

class NotificationVendor {
 public:
  // Deleted because the methods are static and there is no state to hold.
  NotificationVendor() = delete;

  /// None for a vendor without a back end.
  static std::unique_ptr<LocalNotificationIntegrator> GetLocalNotificationIntegrator(
      Config::LocalNotificationVendor vendor);
  static std::unique_ptr<PushNotificationIntegrator> GetPushNotificationIntegrator(
      Config::PushNotificationVendor vendor);
};

}  // namespace Halvex::Framework::Notification::Integrator
