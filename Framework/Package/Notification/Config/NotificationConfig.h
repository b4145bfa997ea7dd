/*
 * Holds the choice of back end for local and for push notifications, as a settings asset that can
 * be read by field name. The initial values name a working vendor for each kind, so a
 * default-constructed config is usable when no asset is found.
 */
#pragma once
#include <string_view>

#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Notification::Config {

enum class LocalNotificationVendor { Pellwin = 0 };
enum class PushNotificationVendor { Firebase = 0 };

/// The notification package's settings asset.
struct NotificationConfig {
  static constexpr std::string_view CUSTOM = "Notification/NotificationConfig";
  static constexpr std::string_view DEFAULT = "_Notification_/NotificationConfig";

  LocalNotificationVendor localNotifVendor = LocalNotificationVendor::Pellwin;
  PushNotificationVendor pushNotifVendor = PushNotificationVendor::Firebase;

  // Can be null; NotificationManager then falls back to a default-constructed config.
  static const NotificationConfig* Instance() { return Core::SettingsAsset<NotificationConfig>::Instance(); }

  // Hands each field to the visitor by name and by reference, so it can read or fill it. A new
  // field needs its own line here.
  template <class V>
  void Reflect(V& v) {
    v("localNotifVendor", localNotifVendor);
    v("pushNotifVendor", pushNotifVendor);
  }
};

}  // namespace Halvex::Framework::Notification::Config
