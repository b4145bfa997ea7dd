#pragma once
#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Framework/Package/Audio/AudioType.h"

namespace Halvex::Framework::Audio {

/// One clip of a provider: the channel and the name it is registered under.
struct AudioData {
  AudioType Type = AudioType::BGM;
  std::string Name;
  std::shared_ptr<const Engine::AudioClip> Audio;
};

}  // namespace Halvex::Framework::Audio
