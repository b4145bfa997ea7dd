#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Framework/Package/Audio/AudioProvider.h"

namespace Halvex::Framework::Audio {

/// Registers its providers in its first frame and unregisters them when it is destroyed.
class AudioLoader final : public Engine::Behaviour {
 public:
  /// Calls Load of every provider, in list order; nothing while loaded.
  void Load();
  /// When loaded: calls Unload of every provider, drops the list and destroys this object.
  void Unload();
  bool IsLoaded() const { return isLoaded_; }

  bool IsAutoLoadOnCreate = true;
  bool IsAutoUnloadOnDestroy = true;
  std::vector<std::shared_ptr<AudioProvider>> providers;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool isLoaded_ = false;
};

}  // namespace Halvex::Framework::Audio
