/*
 * Hands its providers to the asset service on Load and takes them back on Unload, which also
 * destroys the game object.
 */
#include "Framework/Package/Asset/AssetLoader.h"

#include "Engine/Core/GameObject.h"

namespace Halvex::Framework::Asset {

void AssetLoader::Awake() {
  if (IsAutoLoadOnCreate) Load();
}

void AssetLoader::OnDestroy() {
  if (IsAutoUnloadOnDestroy) Unload();
}

void AssetLoader::Load() {
  // The flag makes repeated loads harmless, so each provider is registered once per load.
  if (_isLoaded) return;
  _isLoaded = true;
  for (const auto& provider : providers) {
    if (provider) provider->Load(LoaderID);
  }
}

void AssetLoader::Unload() {
  if (!_isLoaded) return;
  // Cleared before the object is destroyed, so that an Unload coming from OnDestroy returns at
  // once.
  _isLoaded = false;
  for (const auto& provider : providers) {
    if (provider) provider->Unload(LoaderID);
  }
  providers.clear();
  Engine::Object::Destroy(gameObject());
}

}  // namespace Halvex::Framework::Asset
