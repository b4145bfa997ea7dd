#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Framework/Package/Audio/AudioData.h"

namespace Halvex::Framework::Audio {

/// A data asset listing clips to register together. The audio manager lists a registered
/// provider by identity and keeps it alive while it is listed.
class AudioProvider : public std::enable_shared_from_this<AudioProvider> {
 public:
  static std::shared_ptr<AudioProvider> Create(std::string providerID, std::vector<AudioData> audioSource = {});

  const std::string& getProviderID() const { return providerID; }
  /// The entries in authoring order.
  const std::vector<AudioData>& getAudioData() const { return audioSource; }

  /// Registers this provider with the audio manager, without initialising the service.
  void Load();
  /// Unregisters it; its clips stay registered.
  void Unload();

  std::string providerID;
  std::vector<AudioData> audioSource;

 private:
  AudioProvider() = default;
};

}  // namespace Halvex::Framework::Audio
