/*
 * Keeps the current language's texts in a two-level table, type then id, filled from a counted
 * list of providers. Registering a provider adds its texts to what is there, while a language
 * change empties the table and refills it from the list. Init settles the language in the setting,
 * and the other methods read it back through GetLanguage. Texts enter through AddLocalizedString,
 * which drops duplicates and formats line breaks once, so lookups return them as stored.
 */
#include "Framework/Package/Localization/LocalizationManager.h"

#include <algorithm>

#include "Framework/Package/Localization/Config/LocalizationConfig.h"
#include "Framework/Package/Localization/LanguageDetector.h"
#include "Framework/Package/Localization/LocalizationDebug.h"
#include "Framework/Package/Localization/LocalizationProvider.h"
#include "Framework/Package/Localization/LocalizationSetting.h"

namespace Halvex::Framework::Localization {

namespace {
constexpr Core::PackageType kPackage = Core::PackageType::Localization;

bool IsKnown(Language language) { return Core::FindEnumName(language).has_value(); }
}  // namespace

LocalizationManager::LocalizationManager() = default;
LocalizationManager::~LocalizationManager() = default;

void LocalizationManager::Init() {
  if (_isInitialized) return;
  // Set before the work, so an Init call made from within it returns at once.
  _isInitialized = true;
  _config = Config::LocalizationConfig::Instance();
  _setting = std::make_unique<LocalizationSetting>();
  bool loaded = _setting->Load();
  // A stored number such as 7 may load but names no member, so it is treated like a missing save
  // and the choice below runs.
  if (loaded && !IsKnown(_setting->GetLanguage())) {
    LogWarning(kPackage, "Saved language " + LanguageName(_setting->GetLanguage()) + " is unknown and is chosen again");
    loaded = false;
  }
  if (!loaded) {
    Language language = Language::EN;
    if (_config == nullptr) {
      LogWarning(kPackage, "Localization settings are missing; using " + LanguageName(language));
    } else if (_config->AutoDetectLanguage()) {
      // No IsKnown check is needed here, as LanguageCode returns a language from its own table or
      // EN.
      language = LanguageDetector::GetDeviceLanguage();
      Log(kPackage, "Auto Detect Device Language : " + LanguageName(language));
    } else {
      language = _config->DefaultLanguage();
      if (!IsKnown(language)) {
        LogWarning(kPackage, "Default language " + LanguageName(language) + " is unknown; using EN");
        language = Language::EN;
      }
      Log(kPackage, "Use Default Language : " + LanguageName(language));
    }
    // Written straight to the setting, so no language event is raised during Init.
    _setting->SetLanguage(language);
  }
  _debug = std::make_unique<LocalizationDebug>();
  _debug->Init();
}

Language LocalizationManager::GetLanguage() const { return _setting ? _setting->GetLanguage() : Language::EN; }

void LocalizationManager::SetLanguage(Language language) {
  // The order matters: RepopulateString reads the language back through GetLanguage, so the
  // setting must change first, and listeners run last so that they find the new texts.
  if (_setting) _setting->SetLanguage(language);
  RepopulateString();
  Log(kPackage, "Language Set to " + LanguageName(language));
  onLanguageChanged_.Invoke(language);
}

std::string LocalizationManager::GetLocalizedString(const std::string& stringType, const std::string& stringID) const {
  const auto type = _localizedString.find(stringType);
  if (type == _localizedString.end()) return {};
  const auto text = type->second.find(stringID);
  return text != type->second.end() ? text->second : std::string();
}

int LocalizationManager::GetLocalizedStringCount(const std::string& stringType) const {
  const auto type = _localizedString.find(stringType);
  return type != _localizedString.end() ? static_cast<int>(type->second.size()) : 0;
}

void LocalizationManager::RegisterProvider(const std::shared_ptr<LocalizationProvider>& provider) {
  if (!provider) return;
  const auto listed = std::find_if(_providerList.begin(), _providerList.end(),
                                   [&](const ListedProvider& entry) { return entry.provider == provider; });
  if (listed != _providerList.end()) {
    // Two registrations bring the count to 2; the first UnregisterProvider lowers it to 1 and
    // keeps the entry, the second reaches 0 and removes it.
    ++listed->registrations;
    Log(kPackage, "Provider " + provider->providerID + " is already loaded");
    return;
  }
  _providerList.push_back({provider, 1});
  Log(kPackage, "Provider " + provider->providerID + " has been loaded");
  // The texts go in before the event, because LocalizationObject refreshes from the table when it
  // is raised.
  PopulateStringFromProvider(*provider, GetLanguage());
  onProviderAdded_.Invoke();
}

void LocalizationManager::UnregisterProvider(const std::shared_ptr<LocalizationProvider>& provider) {
  const auto listed = std::find_if(_providerList.begin(), _providerList.end(),
                                   [&](const ListedProvider& entry) { return entry.provider == provider; });
  if (listed == _providerList.end()) return;
  if (--listed->registrations > 0) return;
  // Copied for the log before the erase drops the list's reference to the provider.
  const std::string id = provider->providerID;
  _providerList.erase(listed);
  Log(kPackage, "Provider " + id + " has been unloaded");
}

void LocalizationManager::RepopulateString() {
  _localizedString.clear();
  const Language language = GetLanguage();
  for (const ListedProvider& entry : _providerList) PopulateStringFromProvider(*entry.provider, language);
}

void LocalizationManager::PopulateStringFromProvider(const LocalizationProvider& provider, Language language) {
  for (const LocalizationData& data : provider.GetLocalizationDatas(language)) {
    AddLocalizedString(data.Type, data.Id, data.Value);
  }
}

void LocalizationManager::AddLocalizedString(const std::string& stringType, const std::string& stringID,
                                             const std::string& value) {
  auto& ids = _localizedString[stringType];
  // On a rebuild the providers come in list order, so the text of the one listed earlier wins.
  if (ids.contains(stringID)) {
    LogWarning(kPackage, "Found Duplicate Localized String Type : " + stringType + " ID : " + stringID);
    return;
  }
  ids.emplace(stringID, FormatLocalizedString(value));
}

std::string LocalizationManager::FormatLocalizedString(std::string_view value) {
  std::string formatted;
  formatted.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // The length check lets a lone backslash at the end be copied as it is. The four characters a,
    // backslash, n, b become three; with two backslashes before the n, the first is copied and the
    // second forms the break.
    if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
      formatted.push_back('\n');
      ++i;
    } else {
      formatted.push_back(value[i]);
    }
  }
  return formatted;
}

}  // namespace Halvex::Framework::Localization
