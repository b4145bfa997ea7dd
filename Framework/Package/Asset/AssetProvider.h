#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Framework/Package/Asset/AssetModel.h"

namespace Halvex::Framework::Asset {

/// A data asset of sprites by (asset type, asset value). Providers are shared objects (always
/// held by std::shared_ptr): the service lists them by identity.
class AssetProvider : public std::enable_shared_from_this<AssetProvider> {
 public:
  AssetProvider() = default;
  /// A provider whose type list is already cached from its entries.
  AssetProvider(std::string id, std::vector<AssetModel> assets);

  const std::string& GetProviderID() const { return providerID; }
  std::vector<std::string> GetIncludedAssetTypes() const { return includedAssetTypes; }
  /// The sprite of the first entry with exactly this type and value; null when there is none or
  /// the type is not in the cached type list.
  std::shared_ptr<const Engine::Sprite> GetSprite(const std::string& assetType, const std::string& assetValue) const;

  void Load(const std::string& loaderID);
  void Unload(const std::string& loaderID);

  /// Rebuilds `includedAssetTypes` from the entries: their distinct types, first seen first.
  void CacheAssetType();

  std::string providerID;
  /// Only these types are ever looked up; the authoring tool rebuilds it when the entries change.
  std::vector<std::string> includedAssetTypes;
  std::vector<AssetModel> assetList;
};

}  // namespace Halvex::Framework::Asset
