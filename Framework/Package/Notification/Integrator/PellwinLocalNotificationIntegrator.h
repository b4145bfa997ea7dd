/*
 * Declares the device-backed implementation of the three protected operations; batches and
 * optional id lists are already unpacked by the base class before they get here.
 */
#pragma once
#include "Framework/Package/Notification/Integrator/LocalNotificationIntegrator.h"

namespace Halvex::Framework::Notification::Integrator {

/// Local notifications through the device's notification service.
class PellwinLocalNotificationIntegrator : public LocalNotificationIntegrator {
 protected:
  void ScheduleNotification(const NotificationData& data) override;
  void ClearDisplayedNotification() override;
  void CancelPendingNotification(int id) override;
};

}  // namespace Halvex::Framework::Notification::Integrator
