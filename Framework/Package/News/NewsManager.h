#pragma once
// The news package's manager. Init starts what news is built on: the picture cache (its folder
// included), the hide-for-today record and the file store.
#include <memory>

#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::News {

class NewsCache;
class NewsPanelStatus;

class NewsManager : public Core::BaseManager<NewsManager> {
 public:
  NewsManager();
  ~NewsManager();
  NewsManager(const NewsManager&) = delete;
  NewsManager& operator=(const NewsManager&) = delete;

  /// Once: starts the picture cache (its folder included), the hide-for-today record and the
  /// file store.
  void Init();
  bool IsInitialized() const { return _isInitialized; }

 private:
  bool _isInitialized = false;
  std::unique_ptr<NewsCache> _cache;
  std::unique_ptr<NewsPanelStatus> _panelStatus;
};

}  // namespace Halvex::Framework::News
