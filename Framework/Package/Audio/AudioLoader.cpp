#include "Framework/Package/Audio/AudioLoader.h"

#include "Engine/Core/GameObject.h"

namespace Halvex::Framework::Audio {

void AudioLoader::Start() {
  if (IsAutoLoadOnCreate) Load();
}

void AudioLoader::OnDestroy() {
  if (IsAutoUnloadOnDestroy) Unload();
}

void AudioLoader::Load() {
  if (isLoaded_) return;
  isLoaded_ = true;
  for (const std::shared_ptr<AudioProvider>& provider : providers) {
    if (provider) provider->Load();
  }
}

void AudioLoader::Unload() {
  if (!isLoaded_) return;
  isLoaded_ = false;
  for (const std::shared_ptr<AudioProvider>& provider : providers) {
    if (provider) provider->Unload();
  }
  providers.clear();
  // Already on its way when called from OnDestroy; Destroy ignores a second request.
  Engine::Object::Destroy(gameObject());
}

}  // namespace Halvex::Framework::Audio
