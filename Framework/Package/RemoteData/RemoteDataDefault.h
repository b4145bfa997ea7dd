#pragma once
#include <string>

#include "Framework/Package/RemoteData/GameStatusConfig.h"
#include "Framework/Package/RemoteData/RemoteDataItem.h"

namespace Halvex::Framework::RemoteData {

/// The records read out of the remote configuration, each under the key of its type's name.
class RemoteDataDefault {
 public:
  static constexpr const char* STATUS_KEY = "GameStatusConfig";

  GameStatusConfig status;

  /// Overwrites the records from the item's values.
  void Init(const RemoteDataItem& item);

 private:
  /// Reads the value under `key` over `record`, field by field. Nothing changes for an empty
  /// value, or (with a warning) for a value that is not such a record.
  template <class T>
  static void Process(const RemoteDataItem& item, const std::string& key, T& record);
};

}  // namespace Halvex::Framework::RemoteData
