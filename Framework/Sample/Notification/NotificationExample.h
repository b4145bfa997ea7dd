#pragma once
// Sample of the notification package: schedules two local notifications, clears and cancels
// them, and hears of push data as the package's handler.
#include <map>
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Framework/Package/Notification/INotificationHandler.h"

namespace Halvex::Framework::Notification::Example {

class NotificationExample : public Engine::Behaviour, public INotificationHandler {
 public:
  static constexpr const char* TAB = "Example/Notification";

  NotificationExample() = default;

  void ProcessPushNotificationData(const std::map<std::string, std::string>& pushNotificationData) override;

 protected:
  void Start() override;

 private:
  void InitNotif();
  static void ScheduleNotifications();
  static void ClearAndReschedule();
  static void CancelNotification();
  static void ClearNotification();
};

}  // namespace Halvex::Framework::Notification::Example
