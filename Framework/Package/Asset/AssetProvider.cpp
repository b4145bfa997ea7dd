/*
 * Answers sprite lookups by a linear scan of the entries, gated by a cached list of their types,
 * and hands the provider itself to the asset service. The gate reads only the cache, so entries
 * added later under a new type stay hidden until CacheAssetType runs again.
 */
#include "Framework/Package/Asset/AssetProvider.h"

#include <algorithm>

#include "Framework/Package/Asset/AssetManager.h"

namespace Halvex::Framework::Asset {

AssetProvider::AssetProvider(std::string id, std::vector<AssetModel> assets)
    : providerID(std::move(id)), assetList(std::move(assets)) {
  CacheAssetType();
}

std::shared_ptr<const Engine::Sprite> AssetProvider::GetSprite(const std::string& assetType,
                                                               const std::string& assetValue) const {
  if (std::find(includedAssetTypes.begin(), includedAssetTypes.end(), assetType) == includedAssetTypes.end()) {
    return nullptr;
  }
  for (const AssetModel& model : assetList) {
    if (model.assetType == assetType && model.assetValue == assetValue) return model.assetImage;
  }
  return nullptr;
}

void AssetProvider::Load(const std::string& loaderID) {
  // Needs a std::shared_ptr that already owns this object; without one shared_from_this throws
  // std::bad_weak_ptr, so neither Load nor Unload can run in a constructor.
  AssetManager::Instance().RegisterProvider(shared_from_this(), loaderID);
}

void AssetProvider::Unload(const std::string& loaderID) {
  AssetManager::Instance().UnregisterProvider(shared_from_this(), loaderID);
}

void AssetProvider::CacheAssetType() {
  includedAssetTypes.clear();
  for (const AssetModel& model : assetList) {
    if (std::find(includedAssetTypes.begin(), includedAssetTypes.end(), model.assetType) == includedAssetTypes.end()) {
      includedAssetTypes.push_back(model.assetType);
    }
  }
}

}  // namespace Halvex::Framework::Asset
