#pragma once
#include <string>

namespace Halvex::Framework::Notification {

/// The player's switch for local notifications, kept in the preferences store.
class NotificationSetting {
 public:
  static constexpr const char* KEYWORD = "_Notification_Setting_";

  bool enableLocalNotification = true;

  /// Overwrites the record from the stored text, when there is one. A stored text that cannot
  /// be read is reported and leaves the record as it was.
  void Load();
  /// Writes the record and flushes the store.
  void Save() const;
  bool IsEnabled() const { return enableLocalNotification; }
  /// Sets the switch and saves.
  void Enable(bool value);

  template <class V>
  void Reflect(V& v) {
    v("enableLocalNotification", enableLocalNotification);
  }
};

}  // namespace Halvex::Framework::Notification
