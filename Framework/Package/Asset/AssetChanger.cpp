/*
 * Awake finds the targets, shows the first sprite and then subscribes to the asset service.
 * Context changes pass through SetValue and new providers through Refresh, and both end in
 * RefreshTarget, which does the lookup.
 */
#include "Framework/Package/Asset/AssetChanger.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Framework/Package/Asset/AssetManager.h"

namespace Halvex::Framework::Asset {

void AssetChanger::Awake() {
  if (IsAutoDetectTarget) {
    // A target that is already assigned is kept; only an unset one is looked up.
    if (!TargetImage) TargetImage = GetComponent<Engine::Image>();
    if (!TargetSpriteRenderer) TargetSpriteRenderer = GetComponent<Engine::SpriteRenderer>();
  }
  Refresh();
  AssetManager& service = AssetManager::Instance();
  contextChanged_ = service.OnContextChanged().Add(
      [this](const std::string& name, const std::string& value) { UpdateValueByContext(name, value); });
  providerAdded_ = service.OnProviderAdded().Add(
      [this](const std::vector<std::string>& types) { RefreshAssetByProvider(types); });
}

void AssetChanger::OnDestroy() {
  // The handlers capture this component, so they must not outlive it.
  contextChanged_.Reset();
  providerAdded_.Reset();
}

void AssetChanger::SetValue(const std::string& value) {
  AssetValue = value;
  if (IsAutoRefresh) Refresh();
}

void AssetChanger::Refresh() {
  // Overwrites a value given by hand while a context is followed. SetContext stores the value
  // before raising its event, so this reads the new one.
  if (IsAutoSetValueByContext) AssetValue = AssetManager::Instance().GetContext(AssetContext);
  RefreshTarget();
}

void AssetChanger::RefreshTarget() {
  Engine::Image* image = TargetImage.Get();
  Engine::SpriteRenderer* renderer = TargetSpriteRenderer.Get();
  if (image == nullptr && renderer == nullptr) return;
  std::shared_ptr<const Engine::Sprite> sprite = AssetManager::Instance().GetSprite(AssetType, AssetValue);
  if (image != nullptr) {
    // A null sprite is passed on too, which replaces the one shown before.
    image->SetSprite(sprite);
    // Has to follow SetSprite, since the native size comes from the sprite.
    if (IsAutoSetNativeSize) image->SetNativeSize();
  }
  if (renderer != nullptr) renderer->SetSprite(std::move(sprite));
}

void AssetChanger::UpdateValueByContext(const std::string& contextName, const std::string& contextValue) {
  if (IsAutoSetValueByContext && contextName == AssetContext) SetValue(contextValue);
}

void AssetChanger::RefreshAssetByProvider(const std::vector<std::string>& assetType) {
  if (IsAutoRefresh && std::find(assetType.begin(), assetType.end(), AssetType) != assetType.end()) Refresh();
}

}  // namespace Halvex::Framework::Asset
