#pragma once
// The news popup's hide-for-today record: whether the player asked not to see news again today,
// and when news was last shown.
#include <cstdint>
#include <string>

#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::News {

class NewsPanelStatus : public Core::Progress<NewsPanelStatus> {
 public:
  std::string KEYWORD() const override { return "_News_Panel_Status_"; }
  bool SyncWithCloudSave() const override { return false; }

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
