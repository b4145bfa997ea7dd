#pragma once
#include <string>
#include <vector>

namespace Halvex::Framework::Notification {

/// The ids of the local notifications scheduled on this installation, kept in the preferences store.
class NotificationSchedule {
 public:
  static constexpr const char* KEYWORD = "_NOTIF_";

  std::vector<int> scheduledID;

  /// Overwrites the record from the stored text, when there is one. A stored text that cannot
  /// be read is reported and leaves the record as it was.
  void Load();

  template <class V>
  void Reflect(V& v) {
    v("scheduledID", scheduledID);
  }
};

}  // namespace Halvex::Framework::Notification
