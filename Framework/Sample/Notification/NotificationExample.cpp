/*
 * Starts the notification package and schedules, cancels or clears notifications from panel
 * buttons. Push data travels from the package to a process-wide relay and from there to the
 * sample, which only logs its arrival. Apart from `Init`, the buttons are bound to static
 * functions, so they need no sample object.
 */
#include "Framework/Sample/Notification/NotificationExample.h"

#include <array>

#include "Engine/Core/Log.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Notification/NotificationData.h"
#include "Framework/Package/Notification/NotificationManager.h"
#include "Framework/Sample/Core/HandlerRelay.h"

namespace Halvex::Framework::Notification::Example {

namespace {

using Core::QVR;

class Relay : public INotificationHandler, public Core::Example::HandlerRelay<NotificationExample> {
 public:
  void ProcessPushNotificationData(const std::map<std::string, std::string>& data) override {
    Forward(&NotificationExample::ProcessPushNotificationData, data);
  }
};

}  // namespace

void NotificationExample::Start() {
  auto& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", TAB, [this] { InitNotif(); });
  debug.AddButton("Schedule Notification", TAB, &ScheduleNotifications);
  debug.AddButton("Clear & Reschedule", TAB, &ClearAndReschedule);
  debug.AddButton("Cancel All", TAB, &CancelNotification);
  debug.AddButton("Clear All", TAB, &ClearNotification);
}

void NotificationExample::InitNotif() {
  NotificationManager& notification = QVR::Notification();
  auto& relay = Core::Example::ProcessRelay<Relay>();
  // Asked before `Init`, since a package that is already initialized leaves the relay's target as
  // it was.
  relay.AimAt(this, notification.IsInitialized());
  notification.Init(&relay);
}

void NotificationExample::ScheduleNotifications() {
  const std::array<NotificationData, 2> data = {NotificationData(0, "Notif 1", "Message Notif 1", 60),
                                                NotificationData(1, "Notif 2", "Message Notif 2", 120)};
  QVR::Notification().ScheduleLocalNotification(data);
}

// Clears what is displayed and cancels what is pending before the pair is scheduled again.
// Scheduling must come last, as the cancel would otherwise drop the new notifications too.
void NotificationExample::ClearAndReschedule() {
  ClearNotification();
  CancelNotification();
  // Runs one frame later, when the sample may already be gone; the static function does not need
  // it.
  Core::GeneralCoroutine::CallNextFrame(&ScheduleNotifications);
}

void NotificationExample::CancelNotification() { QVR::Notification().CancelAllPendingLocalNotification(); }

void NotificationExample::ClearNotification() { QVR::Notification().ClearAllDisplayedNotification(); }

void NotificationExample::ProcessPushNotificationData(const std::map<std::string, std::string>&) {
  Engine::Log::Info("Receiving Push Notif");
}

}  // namespace Halvex::Framework::Notification::Example
