#pragma once
// Sample of the audio package: "Init Audio" instantiates the scene's loader template (which
// registers the sample's clips), starts the package and opens the voice, BGM and SFX tabs.
#include <string>

#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Audio {
class AudioManager;
}

namespace Halvex::Framework::Sample::Audio {

class AudioExample : public Engine::Behaviour {
 public:
  /// Resource path of the object template that carries the clips; editor-set, empty when the
  /// sample was added at run time.
  std::string loaderTemplate;
  bool isLoaded = false;
  std::string tabName = "Example/Audio";

  /// Does nothing once loaded; without a template only warns, and stays retryable.
  void LoadAudio();

 protected:
  void Start() override;

 private:
  void SetDebug();
  void LoadedDebug();

  Framework::Audio::AudioManager* _audio = nullptr;
};

}  // namespace Halvex::Framework::Sample::Audio
