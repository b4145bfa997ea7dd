#include "Framework/Package/Share/ShareManager.h"

#include "Framework/Package/Share/ShareDebug.h"
#include "Framework/Package/Share/ShareProgress.h"

namespace Halvex::Framework::Share {

ShareManager::ShareManager() = default;
ShareManager::~ShareManager() = default;

void ShareManager::Init() {
  if (_isInitialized) return;
  _isInitialized = true;
  _progress = std::make_unique<ShareProgress>();
  _progress->Init();
  ShareDebug().Init(_progress.get());
}

}  // namespace Halvex::Framework::Share
