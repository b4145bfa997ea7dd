#include "Framework/Package/Error/Config/ErrorConfig.h"

#include <optional>

#include "Engine/Core/ObjectTemplate.h"
#include "Framework/Package/Core/SettingsAsset.h"

namespace Halvex::Framework::Error::Config {

namespace {
std::optional<ErrorConfig> _instance;
}  // namespace

ErrorConfig* ErrorConfig::Instance() {
  if (!_instance) {
    // The shared loader hands out read-only settings, so the two-path rule is applied here
    // with its single-resource read to keep a copy that can change.
    _instance = Core::SettingsAsset<ErrorConfig>::Load(std::string(CUSTOM));
    if (!_instance) _instance = Core::SettingsAsset<ErrorConfig>::Load(std::string(DEFAULT));
  }
  return _instance ? &*_instance : nullptr;
}

const ErrorString* ErrorConfig::GetErrorString(ErrorLanguage language) const {
  for (const ErrorStringConfig& entry : _errorStrings) {
    if (entry.Language == language) return &entry.String;
  }
  return nullptr;
}

std::string ErrorConfig::GetErrorPopupPrefabPath(ErrorOrientation orientation) const {
  for (const ErrorPopupConfig& entry : _errorPopupPrefab) {
    if (entry.Orientation == orientation) return entry.Prefab;
  }
  return {};
}

const Engine::ObjectTemplate* ErrorConfig::GetErrorPopupPrefab(ErrorOrientation orientation) const {
  for (const ErrorPopupConfig& entry : _errorPopupPrefab) {
    if (entry.Orientation == orientation) return Engine::ObjectTemplate::Find(entry.Prefab);
  }
  return nullptr;
}

}  // namespace Halvex::Framework::Error::Config
