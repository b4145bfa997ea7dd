#include "Framework/Sample/Notification/NotificationExample.h"

#include <array>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Framework/Package/Core/GeneralCoroutine.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Notification/NotificationData.h"
#include "Framework/Package/Notification/NotificationManager.h"

namespace Halvex::Framework::Notification::Example {

namespace {

using Core::QVR;

// The package keeps its handler for the rest of the process; the sample dies with its scene.
class Relay : public INotificationHandler {
 public:
  Engine::Ref<NotificationExample> target;
  void ProcessPushNotificationData(const std::map<std::string, std::string>& data) override {
    if (NotificationExample* sample = target.Get()) sample->ProcessPushNotificationData(data);
  }
};

Relay& ProcessRelay() {
  static Relay* relay = new Relay();  // lives as long as the package that holds it
  return *relay;
}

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
  Relay& relay = ProcessRelay();
  if (!notification.IsInitialized()) relay.target = this;
  notification.Init(&relay);
}

void NotificationExample::ScheduleNotifications() {
  const std::array<NotificationData, 2> data = {NotificationData(0, "Notif 1", "Message Notif 1", 60),
                                                NotificationData(1, "Notif 2", "Message Notif 2", 120)};
  QVR::Notification().ScheduleLocalNotification(data);
}

void NotificationExample::ClearAndReschedule() {
  ClearNotification();
  CancelNotification();
  Core::GeneralCoroutine::CallNextFrame(&ScheduleNotifications);
}

void NotificationExample::CancelNotification() { QVR::Notification().CancelAllPendingLocalNotification(); }

void NotificationExample::ClearNotification() { QVR::Notification().ClearAllDisplayedNotification(); }

void NotificationExample::ProcessPushNotificationData(const std::map<std::string, std::string>&) {
  Engine::Log::Info("Receiving Push Notif");
}

}  // namespace Halvex::Framework::Notification::Example
