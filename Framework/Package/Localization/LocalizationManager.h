#pragma once
// The localisation package: one table of texts for the current language, addressed by string
// type and string id, filled from the packs of the providers that loaders register. Before Init
// the language is `EN` and nothing is stored; Init chooses the language once (saved, device or
// default) and does not rebuild the table.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/Localization/Language.h"

namespace Halvex::Framework::Localization {

namespace Config { struct LocalizationConfig; }
class LocalizationDebug;
class LocalizationProvider;
class LocalizationSetting;

class LocalizationManager : public Core::BaseManager<LocalizationManager> {
 public:
  LocalizationManager();
  ~LocalizationManager();
  LocalizationManager(const LocalizationManager&) = delete;
  LocalizationManager& operator=(const LocalizationManager&) = delete;

  /// Raised after a newly listed provider's texts were added.
  Engine::Event<>& OnProviderAdded() { return onProviderAdded_; }
  /// Raised by every SetLanguage, with the language asked for.
  Engine::Event<Language>& OnLanguageChanged() { return onLanguageChanged_; }

  bool IsInitialized() const { return _isInitialized; }
  void Init();

  Language GetLanguage() const;
  /// Saves the language when there is a setting (after Init), rebuilds the table in the current
  /// language and raises OnLanguageChanged.
  void SetLanguage(Language language);

  /// The text, or the empty text when the type or the id is absent.
  std::string GetLocalizedString(const std::string& stringType, const std::string& stringID) const;
  int GetLocalizedStringCount(const std::string& stringType) const;

  /// Lists the provider and adds its texts in the current language. A provider already listed
  /// (the same loader live in two scenes during a scene load) adds nothing again but is held
  /// until every registration of it has been undone.
  void RegisterProvider(const std::shared_ptr<LocalizationProvider>& provider);
  /// Undoes one registration; the provider leaves the list with its last one. Its texts stay
  /// in the table until the next rebuild.
  void UnregisterProvider(const std::shared_ptr<LocalizationProvider>& provider);

  /// Empties the table and adds the texts of every listed provider, in list order.
  void RepopulateString();
  void PopulateStringFromProvider(const LocalizationProvider& provider, Language language);
  /// Keeps the first text of a (type, id) pair met twice.
  void AddLocalizedString(const std::string& stringType, const std::string& stringID, const std::string& value);
  /// Every backslash followed by "n" becomes a line break.
  static std::string FormatLocalizedString(std::string_view value);

 private:
  struct ListedProvider {
    std::shared_ptr<LocalizationProvider> provider;
    int registrations = 0;
  };

  Engine::Event<> onProviderAdded_;
  Engine::Event<Language> onLanguageChanged_;
  bool _isInitialized = false;
  std::vector<ListedProvider> _providerList;
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> _localizedString;
  const Config::LocalizationConfig* _config = nullptr;
  std::unique_ptr<LocalizationSetting> _setting;
  std::unique_ptr<LocalizationDebug> _debug;
};

}  // namespace Halvex::Framework::Localization
