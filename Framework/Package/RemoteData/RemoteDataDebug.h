#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/RemoteData/RemoteDataItem.h"

namespace Halvex::Framework::RemoteData {

/// Remote configuration's tabs of the debug panel: its state, what the received values decide,
/// and each received key with its value.
class RemoteDataDebug {
 public:
  static constexpr const char* DATA_TAB = "QVR/Package/RemoteData/Data";
  static constexpr const char* STATUS_TAB = "QVR/Package/RemoteData/Status";

  void Init();
  /// Shows `item`'s keys and the value of the chosen one. The rows are added at the first item
  /// that has a key; a later answer (the late fetch after a time-out) replaces what they show
  /// instead of adding a second pair of rows.
  void ShowData(const RemoteDataItem& item);

 private:
  struct Shown {
    std::optional<RemoteDataItem> item;
    std::vector<std::string> keys;
    int selected = 0;
  };
  std::shared_ptr<Shown> shown_ = std::make_shared<Shown>();
};

}  // namespace Halvex::Framework::RemoteData
