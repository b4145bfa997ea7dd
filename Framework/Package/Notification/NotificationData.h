#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace Halvex::Framework::Notification {

/// One local notification: shown `Delay` seconds after it is scheduled, under `Id`.
class NotificationData {
 public:
  int Id = 0;
  std::string Title;
  std::string Message;
  std::int64_t Delay = 0;

  NotificationData() = default;
  NotificationData(int id, std::string title, std::string message, std::int64_t delayInSecond)
      : Id(id), Title(std::move(title)), Message(std::move(message)), Delay(delayInSecond) {}

  /// "Id:{0} Delay:{1} Title:{2} Message:{3}".
  std::string LogString() const {
    return "Id:" + std::to_string(Id) + " Delay:" + std::to_string(Delay) + " Title:" + Title + " Message:" + Message;
  }
};

}  // namespace Halvex::Framework::Notification
