#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Halvex::Framework::Notification {

/// The ids of the local notifications scheduled on this installation, kept in the preferences
/// store. The list only grows: cancelling leaves the ids recorded.
class NotificationSchedule {
 public:
  static constexpr const char* KEYWORD = "_NOTIF_";

  std::vector<int> scheduledID;

  /// Overwrites the record from the stored text, when there is one. A stored text that cannot
  /// be read is reported and leaves the record as it was.
  void Load();
  /// Writes the record and flushes the store.
  void Save() const;
  /// Appends, in order, every id not yet listed; saves once.
  void AddId(std::span<const int> ids);
  void AddId(int id);
  /// The ids, or none when nothing is recorded.
  std::optional<std::vector<int>> GetScheduledId() const;
  void Clear();

  template <class V>
  void Reflect(V& v) {
    v("scheduledID", scheduledID);
  }
};

}  // namespace Halvex::Framework::Notification
