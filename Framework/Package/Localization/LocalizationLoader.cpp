/*
 * Ties a set of providers to the life of a scene object: Awake registers them and OnDestroy takes
 * them back, if the flags allow, and _isLoaded keeps the two steps paired.
 */
#include "Framework/Package/Localization/LocalizationLoader.h"

#include "Engine/Core/GameObject.h"

namespace Halvex::Framework::Localization {

void LocalizationLoader::Awake() {
  if (IsAutoLoadOnCreate) Load();
}

void LocalizationLoader::OnDestroy() {
  if (IsAutoUnloadOnDestroy) Unload();
}

void LocalizationLoader::Load() {
  if (_isLoaded) return;
  _isLoaded = true;
  for (const auto& provider : providers) {
    if (provider) provider->Load();
  }
}

void LocalizationLoader::Unload() {
  if (!_isLoaded) return;
  // Cleared before the object is destroyed, so an Unload from OnDestroy then returns at once.
  _isLoaded = false;
  for (const auto& provider : providers) {
    if (provider) provider->Unload();
  }
  providers.clear();
  Engine::Object::Destroy(gameObject());
}

}  // namespace Halvex::Framework::Localization
