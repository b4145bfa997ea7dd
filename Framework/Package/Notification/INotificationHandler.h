#pragma once
#include <map>
#include <string>

namespace Halvex::Framework::Notification {

/// The application's side of push notifications: receives every arriving data map.
class INotificationHandler {
 public:
  virtual ~INotificationHandler() = default;
  virtual void ProcessPushNotificationData(const std::map<std::string, std::string>& pushNotificationData) = 0;
};

}  // namespace Halvex::Framework::Notification
