/*
 * Forwards each single-notification operation of the base class straight to the device bridge,
 * keeping no state of its own.
 */
#include "Framework/Package/Notification/Integrator/PellwinLocalNotificationIntegrator.h"

#include "Engine/Device/DeviceBridge.h"

namespace Halvex::Framework::Notification::Integrator {

// The fields are passed by position, so their order must match NotificationIntent. `Delay` is
// handed on in seconds, without conversion.
void PellwinLocalNotificationIntegrator::ScheduleNotification(const NotificationData& data) {
  Engine::DeviceBridge::ScheduleNotification(Engine::NotificationIntent{data.Id, data.Title, data.Message, data.Delay});
}

void PellwinLocalNotificationIntegrator::ClearDisplayedNotification() {
  Engine::DeviceBridge::ClearDisplayedNotifications();
}

// Takes the same id that was given when scheduling.
void PellwinLocalNotificationIntegrator::CancelPendingNotification(int id) { Engine::DeviceBridge::CancelNotification(id); }

}  // namespace Halvex::Framework::Notification::Integrator
