#include "Framework/Package/News/NewsManager.h"

#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/News/NewsCache.h"
#include "Framework/Package/News/NewsPanelStatus.h"
#include "Framework/Package/Storage/StorageManager.h"

namespace Halvex::Framework::News {

NewsManager::NewsManager() = default;
NewsManager::~NewsManager() = default;

void NewsManager::Init() {
  if (_isInitialized) return;
  _isInitialized = true;
  _cache = std::make_unique<NewsCache>();
  _cache->Init();
  Core::QVR::Storage().Init();
  _panelStatus = std::make_unique<NewsPanelStatus>();
  _panelStatus->Init();
}

}  // namespace Halvex::Framework::News
