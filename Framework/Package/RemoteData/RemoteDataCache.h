#pragma once
// The last non-empty remote configuration, kept in the preferences store with the build
// version that wrote it, for launches that get no answer in time. A cache written by another
// build is never used.
#include <string>
#include <vector>

#include "Framework/Package/RemoteData/RemoteDataItem.h"

namespace Halvex::Framework::RemoteData {

class RemoteDataCache {
 public:
  static constexpr const char* KEYWORD = "_RemoteData_Cache";

  struct CacheItem {
    std::string key;
    std::string value;
    template <class V>
    void Reflect(V& v) {
      v("key", key);
      v("value", value);
    }
  };

  struct CacheData {
    std::string version;
    std::vector<CacheItem> data;
    template <class V>
    void Reflect(V& v) {
      v("version", version);
      v("data", data);
    }
  };

  /// Stores `item` under the current build version and flushes the store.
  void Save(const RemoteDataItem& item);
  /// The cached entries when they were written by this build; an empty item otherwise, also
  /// (with a warning) when the stored text cannot be read.
  RemoteDataItem Load() const;
  void Clear();
};

}  // namespace Halvex::Framework::RemoteData
