#pragma once
// The notification package's push side: relays the data map of every arriving push message to
// one handler, after opening the web address found under "openURL".
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Notification/INotificationHandler.h"

namespace Halvex::Framework::Notification {

class NotificationSchedule;
class NotificationSetting;
namespace Integrator { class PushNotificationIntegrator; }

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

  /// An address push data may open: http or https, with a host, without spaces or control
  /// characters, at most MAX_URL_LENGTH long.
  static bool IsOpenableURL(std::string_view url);

 private:
  void ProcessPushNotificationData(const std::map<std::string, std::string>& pushNotificationData) override;

  bool _isInitailized = false;
  std::unique_ptr<Integrator::PushNotificationIntegrator> _push;
  std::unique_ptr<NotificationSetting> _setting;
  std::unique_ptr<NotificationSchedule> _schedule;
  INotificationHandler* _handler = nullptr;
};

}  // namespace Halvex::Framework::Notification
