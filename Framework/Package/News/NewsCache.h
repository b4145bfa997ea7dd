#pragma once
// The news package's picture cache: downloaded news pictures kept as PNG files in the
// persistent data folder, and its small record.
#include <string>
#include <vector>

#include "Framework/Package/Core/BaseProgress.h"

namespace Halvex::Framework::News {

class NewsCache : public Core::Progress<NewsCache> {
 public:
  NewsCache();

  std::string KEYWORD() const override { return "_News_Cache_"; }
  bool SyncWithCloudSave() const override { return false; }

  /// Loads the record, then creates the picture folder (a failure is reported, not thrown).
  void Init() override;

  template <class V>
  void Reflect(V& v) {
    v("data", data);
  }

  /// The picture folder: the persistent data folder + "/news/cache/img/". Not stored.
  std::string CACHED_IMAGE_PATH;
  std::vector<std::string> data;
};

}  // namespace Halvex::Framework::News
