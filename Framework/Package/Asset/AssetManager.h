#pragma once
// The asset package: sprites found by (asset type, asset value) over the providers that scene
// loaders register, in registration order, and named asset contexts that many components can
// follow. Nothing needs Init, which only readies the debug page.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Render/Sprite.h"
#include "Framework/Package/Core/BaseManager.h"

namespace Halvex::Framework::Asset {

class AssetDebug;
class AssetProvider;

class AssetManager : public Core::BaseManager<AssetManager> {
 public:
  /// The lists kept per loader.
  enum class LoaderAttb { ProviderId = 0, AssetType = 1 };

  /// The id query answer when nothing matches.
  static constexpr const char* NIL = "nil";

  AssetManager();
  ~AssetManager();
  AssetManager(const AssetManager&) = delete;
  AssetManager& operator=(const AssetManager&) = delete;

  /// Raised by every SetContext, changed value or not: (context name, value).
  Engine::Event<const std::string&, const std::string&>& OnContextChanged() { return onContextChanged_; }
  /// Raised with the provider's asset types when a provider joins the list.
  Engine::Event<const std::vector<std::string>&>& OnProviderAdded() { return onProviderAdded_; }

  /// Readies the debug page; later calls do nothing.
  void Init();

  void SetContext(const std::string& assetContext, const std::string& contextValue);
  /// The stored value, or the empty text for a context never set.
  std::string GetContext(const std::string& assetContext) const;

  /// The first sprite for type and value over the listed providers in registration order, only
  /// `provider` when one is given; null when none has it.
  std::shared_ptr<const Engine::Sprite> GetSprite(const std::string& assetType, const std::string& assetValue,
                                                  const AssetProvider* provider = nullptr) const;

  /// Lists the provider under the loader. A provider id that is already registered (the same
  /// loader live in two scenes during a scene load, or two providers sharing an id) changes
  /// nothing and is logged; its entries stay until every registration of that id is undone.
  void RegisterProvider(const std::shared_ptr<AssetProvider>& provider, const std::string& loaderID);
  /// Undoes one registration. With the last one the provider leaves the list and its loader's
  /// entry (with the ids and types of all that loader's providers) is dropped. No event.
  void UnregisterProvider(const std::shared_ptr<AssetProvider>& provider, const std::string& loaderID);
  void RegisterLoader(const std::string& id, const std::string& provID, const std::vector<std::string>& assetTypes);
  void UnregisterLoader(const std::string& id, const std::string& provID, const std::vector<std::string>& assetTypes);

  /// The first listed provider with this id, or null.
  std::shared_ptr<AssetProvider> GetProvider(const std::string& key) const;
  std::vector<std::string> GetLoadersID() const;
  /// Without a loader id, the ids of every listed provider; else that loader's provider ids.
  std::vector<std::string> GetProvidersID(const std::optional<std::string>& loaderId = std::nullopt) const;
  /// A provider's types within a loader, a loader's merged types, a provider's types, or with
  /// neither id the union of every registered provider's types; empty when nothing matches.
  std::vector<std::string> GetRegisteredAssetTypes(const std::optional<std::string>& loaderId = std::nullopt,
                                                   const std::optional<std::string>& providerId = std::nullopt) const;
  /// The first loader listing the type (and, with a value, when any provider finds its sprite); NIL.
  std::string GetLoaderIDFromAssetType(const std::string& assetType,
                                       const std::optional<std::string>& assetValue = std::nullopt) const;
  /// The same rule over the registered providers.
  std::string GetProviderIDFromAssetType(const std::string& assetType,
                                         const std::optional<std::string>& assetValue = std::nullopt) const;

  /// `input` with every type of `assetTypes` that it lacked appended, in order.
  static std::vector<std::string> ExtractProviderAssetType(std::vector<std::string> input,
                                                           const std::vector<std::string>& assetTypes);

 private:
  using LoaderData = std::map<LoaderAttb, std::vector<std::string>>;
  // Who holds a registered provider id: the registration that made its entries and every loader
  // that registered it since, so that the entries leave only with the last of them.
  struct Registration {
    std::string ownerLoaderID;
    std::shared_ptr<AssetProvider> listed;
    std::vector<std::pair<std::string, const AssetProvider*>> holders;
  };

  LoaderData* FindLoader(const std::string& id);
  const LoaderData* FindLoader(const std::string& id) const;
  const std::vector<std::string>* FindProviderTypes(const std::string& id) const;
  bool FindsSprite(const std::string& assetType, const std::optional<std::string>& assetValue) const;

  Engine::Event<const std::string&, const std::string&> onContextChanged_;
  Engine::Event<const std::vector<std::string>&> onProviderAdded_;
  std::unordered_map<std::string, std::string> _contextDict;
  std::vector<std::shared_ptr<AssetProvider>> _providerList;
  std::unique_ptr<AssetDebug> _debug;
  // Both in registration order, which the id queries follow.
  std::vector<std::pair<std::string, LoaderData>> _loadersData;
  std::vector<std::pair<std::string, std::vector<std::string>>> _providersData;
  std::unordered_map<std::string, Registration> _registrations;
};

}  // namespace Halvex::Framework::Asset
