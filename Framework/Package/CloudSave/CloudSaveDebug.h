#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Framework/Package/CloudSave/CloudSaveBind.h"

namespace Halvex::Framework::CloudSave {

class CloudSaveProgress;

/// Cloud save's tab of the debug panel: the state, the two automatic operations, the time of
/// the last save and the binding of a chosen account kind.
class CloudSaveDebug {
 public:
  static constexpr const char* TAB = "QVR/Package/CloudSave";

  void Init(const CloudSaveProgress* progress);

  /// "Not Saved", "just now", or the whole days, hours, minutes or seconds since `lastSaveTime`
  /// (device milliseconds) followed by " day ago", " hour ago", " minute ago" or " second ago".
  static std::string GetLastSaved(std::int64_t lastSaveTime, std::int64_t now);

 private:
  std::shared_ptr<CloudSaveBind> bind_ = std::make_shared<CloudSaveBind>(CloudSaveBind::BindToDevice);
};

}  // namespace Halvex::Framework::CloudSave
