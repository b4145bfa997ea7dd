#pragma once
// The notification package: schedules, clears and cancels local notifications through a local
// back end, remembering the ids it scheduled and a player switch that turns them off; and relays
// the data map of every arriving push message to one handler, after opening the web address
// found under "openURL".
#include <map>
#include <memory>
#include <string>
#include <span>
#include <string_view>

#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Notification/INotificationHandler.h"
#include "Framework/Package/Notification/NotificationData.h"

namespace Halvex::Framework::Notification {

class NotificationSchedule;
class NotificationSetting;
namespace Integrator {
class LocalNotificationIntegrator;
class PushNotificationIntegrator;
}  // namespace Integrator

class NotificationManager : public Core::BaseManager<NotificationManager>, private INotificationHandler {
 public:
  static constexpr const char* OPEN_URL_KEY = "openURL";
  static constexpr std::size_t MAX_URL_LENGTH = 2048;

  NotificationManager();
  ~NotificationManager() override;
  NotificationManager(const NotificationManager&) = delete;
  NotificationManager& operator=(const NotificationManager&) = delete;

  /// Once (a later handler is never used): keeps `handler` (may be null; not owned), starts
  /// the push back end and loads the notification records.
  void Init(INotificationHandler* handler);
  bool IsInitialized() const { return _isInitailized; }

  // Local notifications. Before Init each of these only logs that it was called too early.

  /// The player's switch; false before Init.
  bool IsLocalNotificationEnabled() const;
  /// Sets and saves the switch; notifications already scheduled stay scheduled.
  void EnableLocalNotification(bool enabled);
  /// Schedules a batch and records its ids; nothing while the switch is off.
  void ScheduleLocalNotification(std::span<const NotificationData> data);
  void ScheduleLocalNotification(const NotificationData& data);
  void ClearAllDisplayedNotification();
  /// Cancels every id ever recorded; the ids stay recorded.
  void CancelAllPendingLocalNotification();

  /// An address push data may open: http or https, with a host, without spaces or control
  /// characters, at most MAX_URL_LENGTH long.
  static bool IsOpenableURL(std::string_view url);

 private:
  void ProcessPushNotificationData(const std::map<std::string, std::string>& pushNotificationData) override;
  /// False, with a warning naming `operation`, before Init.
  bool RequireInit(std::string_view operation) const;
  /// The switch is on; logs when it is not.
  bool MayScheduleLocal() const;

  bool _isInitailized = false;
  std::unique_ptr<Integrator::LocalNotificationIntegrator> _local;
  std::unique_ptr<Integrator::PushNotificationIntegrator> _push;
  std::unique_ptr<NotificationSetting> _setting;
  std::unique_ptr<NotificationSchedule> _schedule;
  INotificationHandler* _handler = nullptr;
};

}  // namespace Halvex::Framework::Notification
