#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Localization/Language.h"
#include "Framework/Package/Localization/LocalizationBundle.h"
#include "Framework/Package/Localization/LocalizationData.h"
#include "Framework/Package/Localization/LocalizationPack.h"

namespace Halvex::Framework::Localization {

/// A data asset naming the packs of one text source, any number per language. Providers are
/// shared objects (always held by std::shared_ptr): the service lists them by identity.
class LocalizationProvider : public std::enable_shared_from_this<LocalizationProvider> {
 public:
  LocalizationProvider() = default;
  LocalizationProvider(std::string id, std::vector<LocalizationBundle> bundles)
      : providerID(std::move(id)), localizationSource(std::move(bundles)) {}

  /// The provider asset at a resource path, read once and shared by every later call; null,
  /// with an error line, when it is missing or unreadable.
  static std::shared_ptr<LocalizationProvider> FromResource(const std::string& path);

  const std::string& GetProviderID() const { return providerID; }
  /// The pack resources of one language, in bundle order.
  std::vector<std::string> GetPackLanguage(Language language) const;
  /// Nothing for a missing resource; also nothing, with an error line, for one that cannot be read.
  static std::optional<LocalizationPack> ReadPackFromSource(const std::string& source);
  /// Every text of the language's packs, in bundle order and then pack order.
  std::vector<LocalizationData> GetLocalizationDatas(Language language) const;

  /// Registers with the localisation service (which stays uninitialised).
  void Load();
  void Unload();

  template <class V>
  void Reflect(V& v) {
    v("providerID", providerID);
    v("localizationSource", localizationSource);
  }

  std::string providerID;
  std::vector<LocalizationBundle> localizationSource;
};

}  // namespace Halvex::Framework::Localization
