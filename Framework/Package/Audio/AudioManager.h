#pragma once
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Audio {

class AudioManager : public Core::BaseManager<AudioManager> {
 public:
  AudioManager() = default;
};

}  // namespace Halvex::Framework::Audio
