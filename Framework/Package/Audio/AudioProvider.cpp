#include "Framework/Package/Audio/AudioProvider.h"

#include <utility>

#include "Framework/Package/Audio/AudioManager.h"

namespace Halvex::Framework::Audio {

std::shared_ptr<AudioProvider> AudioProvider::Create(std::string providerID, std::vector<AudioData> audioSource) {
  // Made only through here, so shared_from_this always has an owner to share.
  std::shared_ptr<AudioProvider> provider(new AudioProvider());
  provider->providerID = std::move(providerID);
  provider->audioSource = std::move(audioSource);
  return provider;
}

void AudioProvider::Load() { AudioManager::Instance().RegisterProvider(shared_from_this()); }

void AudioProvider::Unload() { AudioManager::Instance().UnregisterProvider(shared_from_this()); }

}  // namespace Halvex::Framework::Audio
