/*
 * Sits between the application and the notification back ends. Init must come first: it picks the
 * back ends from the settings, loads the saved setting and schedule, and registers the manager as
 * the receiver of push data. Local requests pass the checks for Init, for the user setting when
 * scheduling, and for a present back end, and the ids are recorded so they can be cancelled later.
 * Push data, whether received or made in the debug tab, is logged, may open a web address, and
 * then goes on to the application's handler.
 */
#include "Framework/Package/Notification/NotificationManager.h"

#include <cctype>
#include <optional>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Framework/Package/Notification/Config/NotificationConfig.h"
#include "Framework/Package/Notification/Integrator/LocalNotificationIntegrator.h"
#include "Framework/Package/Notification/Integrator/PushNotificationIntegrator.h"
#include "Framework/Package/Notification/Integrator/NotificationVendor.h"
#include "Framework/Package/Notification/NotificationDebug.h"
#include "Framework/Package/Notification/NotificationSchedule.h"
#include "Framework/Package/Notification/NotificationSetting.h"

namespace Halvex::Framework::Notification {

using Core::PackageType;

namespace {

// Lowers only `text`, so `prefix` must be written in lower case. The cast to unsigned char is
// needed because tolower is undefined for negative values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

NotificationManager::NotificationManager() = default;
// Defined here, where the owned back end, setting and schedule types are complete, as deleting
// them requires.
NotificationManager::~NotificationManager() = default;

// Only the first call counts; a later one returns at once and its handler is ignored.
void NotificationManager::Init(INotificationHandler* handler) {
  if (_isInitailized) return;
  // Stored before the push back end starts, so that a message arriving early already finds the
  // application's handler.
  _handler = handler;
  _isInitailized = true;
  const Config::NotificationConfig* asset = Config::NotificationConfig::Instance();
  // Works on a copy, with the default vendors when there is no asset.
  const Config::NotificationConfig config = asset != nullptr ? *asset : Config::NotificationConfig{};
  _local = Integrator::NotificationVendor::GetLocalNotificationIntegrator(config.localNotifVendor);
  _push = Integrator::NotificationVendor::GetPushNotificationIntegrator(config.pushNotifVendor);
  // The manager passes itself, not `handler`, so that received data is logged and checked for an
  // address before the application sees it.
  if (_push) _push->Init(this);
  _setting = std::make_unique<NotificationSetting>();
  _setting->Load();
  _schedule = std::make_unique<NotificationSchedule>();
  _schedule->Load();
  // The tab's test push travels the road of a received message: through this manager.
  NotificationDebug().Init(this);
  Log(PackageType::Notification, "Initializing Notification");
}

bool NotificationManager::RequireInit(std::string_view operation) const {
  if (_isInitailized) return true;
  Engine::Log::Warning("NotificationManager." + std::string(operation) + " was called before Init and does nothing.");
  return false;
}

// Uses `_setting` without a null check, so RequireInit has to succeed first; the callers ensure
// this by the order of their conditions.
bool NotificationManager::MayScheduleLocal() const {
  if (_setting->IsEnabled()) return true;
  Log(PackageType::Notification, "Notification not scheduled, because it is disabled from setting");
  return false;
}

// Answers false before Init instead of warning, so it can be asked at any time.
bool NotificationManager::IsLocalNotificationEnabled() const { return _setting != nullptr && _setting->IsEnabled(); }

void NotificationManager::EnableLocalNotification(bool enabled) {
  if (RequireInit("EnableLocalNotification")) _setting->Enable(enabled);
}

// The setting is checked once for the whole batch: either every entry is passed on or none.
void NotificationManager::ScheduleLocalNotification(std::span<const NotificationData> data) {
  if (!RequireInit("ScheduleLocalNotification") || !MayScheduleLocal() || !_local) return;
  _local->ScheduleLocalNotification(data);
  std::vector<int> ids;
  ids.reserve(data.size());
  for (const NotificationData& one : data) ids.push_back(one.Id);
  // Recorded so that CancelAllPendingLocalNotification can find these ids, also after a restart if
  // the schedule loads them back.
  _schedule->AddId(ids);
  Log(PackageType::Notification, "Scheduling Notifications");
  for (const NotificationData& one : data) Log(PackageType::Notification, one.LogString());
}

void NotificationManager::ScheduleLocalNotification(const NotificationData& data) {
  if (!RequireInit("ScheduleLocalNotification") || !MayScheduleLocal() || !_local) return;
  _local->ScheduleLocalNotification(data);
  _schedule->AddId(data.Id);
  Log(PackageType::Notification, "Scheduling Notification");
  Log(PackageType::Notification, data.LogString());
}

// Does not look at the user setting, so shown notifications can be cleared while scheduling is
// disabled. The same goes for cancelling below.
void NotificationManager::ClearAllDisplayedNotification() {
  if (!RequireInit("ClearAllDisplayedNotification") || !_local) return;
  _local->ClearAllDisplayedLocalNotification();
  Log(PackageType::Notification, "Clear All Displayed Notification");
}

void NotificationManager::CancelAllPendingLocalNotification() {
  if (!RequireInit("CancelAllPendingLocalNotification") || !_local) return;
  // Read once, so the ids cancelled and the ids logged are the same. There may be no list at all,
  // which cancels nothing and logs an empty one.
  const std::optional<std::vector<int>> ids = _schedule->GetScheduledId();
  _local->CancelLocalNotification(ids);
  std::string joined;
  // The comma is added before every id but the first: 3 and 7 give "3,7".
  for (const int id : ids.value_or(std::vector<int>{})) joined += (joined.empty() ? "" : ",") + std::to_string(id);
  Log(PackageType::Notification, "Cancel All Pending Notification. Canceled ID : " + joined);
}

// Checks the form only: length, scheme, a host that is not empty, and no blanks or control
// characters. It does not parse the host or look it up.
bool NotificationManager::IsOpenableURL(std::string_view url) {
  if (url.size() > MAX_URL_LENGTH) return false;
  std::size_t hostStart = 0;
  if (StartsWithNoCase(url, "https://")) {
    hostStart = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') return false;
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    // Refuses spaces, tabs, line breaks and other ASCII control characters anywhere in the
    // address; bytes above 0x7F pass.
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  return true;
}

// Runs for real messages and for the debug tab's test push alike. A map without the address key
// skips straight to the handler.
void NotificationManager::ProcessPushNotificationData(const std::map<std::string, std::string>& pushNotificationData) {
  Log(PackageType::Notification, "Received Push Notification Data");
  Log(PackageType::Notification, "Parsing Notification Data");
  for (const auto& [key, value] : pushNotificationData) Log(PackageType::Notification, key + " : " + value);
  const auto url = pushNotificationData.find(OPEN_URL_KEY);
  if (url != pushNotificationData.end()) {
    if (IsOpenableURL(url->second)) {
      Log(PackageType::Notification, "Found openURL keyword. Open URL to " + url->second);
      Engine::Application::OpenURL(url->second);
    } else {
      // Push data comes from outside: only a plain web address is handed to the platform,
      // never a file, script or app-specific link. The value stays out of the log.
      Engine::Log::Warning("Push notification \"openURL\" is not an http or https address and was not opened.");
    }
  }
  // The application gets the whole map, the address entry included, whether or not the address was
  // opened.
  if (_handler != nullptr) _handler->ProcessPushNotificationData(pushNotificationData);
}

}  // namespace Halvex::Framework::Notification
