/*
 * Builds the list of texts for one language from a provider asset. FromResource parses the asset
 * and keeps it in a process-wide map; GetLocalizationDatas then takes the language's bundles,
 * reads the pack behind each and joins their entries. Packs are parsed anew on each call, and one
 * that fails is skipped, so the others still count.
 */
#include "Framework/Package/Localization/LocalizationProvider.h"

#include <exception>
#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonUtility.h"
#include "Engine/Storage/Resources.h"
#include "Framework/Package/Localization/LocalizationManager.h"

namespace Halvex::Framework::Localization {

std::shared_ptr<LocalizationProvider> LocalizationProvider::FromResource(const std::string& path) {
  // Like any engine asset, one path is one object for the whole process.
  static std::map<std::string, std::shared_ptr<LocalizationProvider>> loaded;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  const std::optional<std::string> text = Engine::Resources::LoadText(path);
  if (!text) {
    Engine::Log::Error("Localization provider \"" + path + "\" is missing");
    return nullptr;
  }
  auto provider = std::make_shared<LocalizationProvider>();
  try {
    Engine::JsonUtility::FromJsonOverwrite(*text, *provider);
  } catch (const std::exception& error) {
    Engine::Log::Error("Localization provider \"" + path + "\" cannot be read: " + error.what());
    return nullptr;
  }
  // Stored only after a complete read, so a path that failed is tried again by the next call. The
  // map holds its own reference, which keeps the provider alive until the process ends.
  loaded.emplace(path, provider);
  return provider;
}

std::vector<std::string> LocalizationProvider::GetPackLanguage(Language language) const {
  std::vector<std::string> sources;
  for (const LocalizationBundle& bundle : localizationSource) {
    if (bundle.language == language) sources.push_back(bundle.source);
  }
  return sources;
}

std::optional<LocalizationPack> LocalizationProvider::ReadPackFromSource(const std::string& source) {
  const std::optional<std::string> text = Engine::Resources::LoadText(source);
  if (!text) return std::nullopt;
  // Filled locally, so a pack that fails halfway is dropped whole.
  LocalizationPack pack;
  try {
    Engine::JsonUtility::FromJsonOverwrite(*text, pack);
  } catch (const std::exception& error) {
    Engine::Log::Error("Localization pack \"" + source + "\" cannot be read and adds nothing: " + error.what());
    return std::nullopt;
  }
  return pack;
}

std::vector<LocalizationData> LocalizationProvider::GetLocalizationDatas(Language language) const {
  std::vector<LocalizationData> datas;
  for (const std::string& source : GetPackLanguage(language)) {
    std::optional<LocalizationPack> pack = ReadPackFromSource(source);
    if (!pack) continue;
    // Moving is fine because the pack is this loop's own copy. Repeated entries are kept in order,
    // not merged.
    for (LocalizationData& data : pack->Data) datas.push_back(std::move(data));
  }
  return datas;
}

// shared_from_this throws std::bad_weak_ptr unless a std::shared_ptr already owns the provider.
void LocalizationProvider::Load() { LocalizationManager::Instance().RegisterProvider(shared_from_this()); }

void LocalizationProvider::Unload() { LocalizationManager::Instance().UnregisterProvider(shared_from_this()); }

}  // namespace Halvex::Framework::Localization
