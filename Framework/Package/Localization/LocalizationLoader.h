#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Framework/Package/Localization/LocalizationProvider.h"

namespace Halvex::Framework::Localization {

/// A scene component that registers its providers while its object lives.
class LocalizationLoader : public Engine::Behaviour {
 public:
  /// Registers every provider that is set, in order; once while loaded.
  void Load();
  /// Unregisters the providers, drops them and destroys the loader's object.
  void Unload();
  bool IsLoaded() const { return _isLoaded; }

  bool IsAutoLoadOnCreate = true;
  bool IsAutoUnloadOnDestroy = true;
  /// Informational only.
  std::string LoaderID;
  std::vector<std::shared_ptr<LocalizationProvider>> providers;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _isLoaded = false;
};

}  // namespace Halvex::Framework::Localization
