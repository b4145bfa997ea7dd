#pragma once
// The news popup's hide-for-today record: whether the player asked not to see news again today,
// and when news was last shown. "Today" is the player's local calendar day by the device
// clock, so the choice ends at the player's midnight, not at midnight UTC.
#include <cstdint>
#include <string>

#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::News {

class NewsPanelStatus : public Core::Progress<NewsPanelStatus> {
 public:
  std::string KEYWORD() const override { return "_News_Panel_Status_"; }
  bool SyncWithCloudSave() const override { return false; }

  /// Stores the device time as the last show; saved.
  void SetLastShown();
  void SetNeverShowToday(bool value);
  /// Clears (and saves) a flag set on an earlier local day.
  void RefreshStatus();
  /// The flag is set and the last show was today.
  bool IsHideToday() const;
  /// The local calendar day of an epoch-millisecond time, as a day count.
  static std::int64_t LocalDay(std::int64_t time);

  template <class V>
  void Reflect(V& v) {
    v("IsNeverShowToday", IsNeverShowToday);
    v("LastNewsShown", LastNewsShown);
  }

  bool IsNeverShowToday = false;
  /// Device time of the last show, epoch milliseconds; 0 before the first.
  std::int64_t LastNewsShown = 0;
};

}  // namespace Halvex::Framework::News
