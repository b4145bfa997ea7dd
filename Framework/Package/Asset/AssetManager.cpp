/*
 * Keeps the provider list that sprite lookups walk, beside separate tables of loaders and provider
 * types that answer the id queries. RegisterProvider fills them all and then raises its event;
 * UnregisterProvider empties them once the last holder of a provider id has gone. Registrations
 * are counted per id, so overlapping scenes can share a provider. Contexts are a separate map with
 * their own event.
 */
#include "Framework/Package/Asset/AssetManager.h"

#include <algorithm>

#include "Framework/Package/Asset/AssetDebug.h"
#include "Framework/Package/Asset/AssetProvider.h"

namespace Halvex::Framework::Asset {

namespace {
constexpr Core::PackageType kPackage = Core::PackageType::Asset;

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Searches a list of pairs by key. The lists are vectors rather than maps because their order
// decides which match comes first; the template serves const and non-const lists alike.
template <class Entries>
auto FindEntry(Entries& entries, const std::string& key) {
  return std::find_if(entries.begin(), entries.end(), [&key](const auto& entry) { return entry.first == key; });
}
}  // namespace

// Both are defined here because the header only forward-declares AssetDebug, and destroying the
// unique_ptr needs the full type.
AssetManager::AssetManager() = default;
AssetManager::~AssetManager() = default;

void AssetManager::Init() {
  // A second page would register every debug row twice.
  if (_debug) return;
  _debug = std::make_unique<AssetDebug>();
  _debug->Init();
}

void AssetManager::SetContext(const std::string& assetContext, const std::string& contextValue) {
  // Stored before the event is raised, because a listener such as AssetChanger reads the value
  // back through GetContext.
  _contextDict[assetContext] = contextValue;
  onContextChanged_.Invoke(assetContext, contextValue);
}

std::string AssetManager::GetContext(const std::string& assetContext) const {
  // A lookup with find leaves the map as it is, where operator[] would add an entry for an unknown
  // name.
  const auto found = _contextDict.find(assetContext);
  return found != _contextDict.end() ? found->second : std::string();
}

std::shared_ptr<const Engine::Sprite> AssetManager::GetSprite(const std::string& assetType,
                                                              const std::string& assetValue,
                                                              const AssetProvider* provider) const {
  for (const auto& listed : _providerList) {
    // The filter compares addresses, not ids, and a provider that is not listed yields null.
    if (provider != nullptr && listed.get() != provider) continue;
    if (auto sprite = listed->GetSprite(assetType, assetValue)) return sprite;
  }
  return nullptr;
}

void AssetManager::RegisterProvider(const std::shared_ptr<AssetProvider>& provider, const std::string& loaderID) {
  if (!provider) return;
  const std::string id = provider->GetProviderID();
  if (const auto held = _registrations.find(id); held != _registrations.end()) {
    // The repeat is still recorded with its loader and its own provider object, because
    // UnregisterProvider looks for exactly that pair. If loader "L" registers "P" from two scenes
    // there are two holders: the first unregistering leaves one and changes nothing else, the
    // second removes the entries.
    held->second.holders.emplace_back(loaderID, provider.get());
    LogWarning(kPackage, "Asset provider " + id + " is already registered; loader " + loaderID + " adds nothing");
    return;
  }
  _registrations[id] = Registration{loaderID, provider, {{loaderID, provider.get()}}};
  const std::vector<std::string> types = provider->GetIncludedAssetTypes();
  RegisterLoader(loaderID, id, types);
  // Guards against listing one object twice, should it return under a different id.
  if (std::find(_providerList.begin(), _providerList.end(), provider) != _providerList.end()) return;
  _providerList.push_back(provider);
  Log(kPackage, "Asset provider " + id + " has been loaded");
  // Raised last, so that listeners looking up a sprite already find the new provider.
  onProviderAdded_.Invoke(types);
}

void AssetManager::UnregisterProvider(const std::shared_ptr<AssetProvider>& provider, const std::string& loaderID) {
  if (!provider) return;
  const std::string id = provider->GetProviderID();
  const auto held = _registrations.find(id);
  if (held == _registrations.end()) {
    LogWarning(kPackage, "Asset provider " + id + " is not registered");
    return;
  }
  auto& holders = held->second.holders;
  // Both loader id and object must match, so one of two providers sharing an id cannot give up the
  // other's registration.
  const auto holder = std::find_if(holders.begin(), holders.end(), [&](const auto& entry) {
    return entry.first == loaderID && entry.second == provider.get();
  });
  if (holder == holders.end()) {
    LogWarning(kPackage, "Asset provider " + id + " was not registered by loader " + loaderID);
    return;
  }
  // Removes a single holder, even when the same pair was registered more than once.
  holders.erase(holder);
  if (!holders.empty()) return;

  // Moved out before the erase, which invalidates the iterator and would otherwise release the
  // stored provider while it is still needed.
  const Registration registration = std::move(held->second);
  _registrations.erase(held);
  // Uses the provider that was listed, which may be a different object from the argument when two
  // share an id.
  const std::vector<std::string> types = registration.listed->GetIncludedAssetTypes();
  UnregisterLoader(loaderID, id, types);
  // The last loader to leave need not be the one that made the entries. If "A" registered first
  // and "B" leaves last, the entry under "A" has to go as well.
  if (registration.ownerLoaderID != loaderID) UnregisterLoader(registration.ownerLoaderID, id, types);
  const auto listed = std::find(_providerList.begin(), _providerList.end(), registration.listed);
  if (listed == _providerList.end()) return;
  _providerList.erase(listed);
  Log(kPackage, "Provider " + id + " has been unloaded");
}

void AssetManager::RegisterLoader(const std::string& id, const std::string& provID,
                                  const std::vector<std::string>& assetTypes) {
  // One row per provider id, as the queries by id stop at the first match.
  if (FindEntry(_providersData, provID) == _providersData.end()) {
    _providersData.emplace_back(provID, assetTypes);
  } else {
    LogWarning(kPackage, "Asset provider " + provID + " already has its types; the first ones stay");
  }
  if (LoaderData* loader = FindLoader(id)) {
    (*loader)[LoaderAttb::ProviderId].push_back(provID);
    auto& types = (*loader)[LoaderAttb::AssetType];
    // Merging Icon and Badge into a list holding Icon gives Icon, Badge; the types already there
    // keep their places.
    types = ExtractProviderAssetType(std::move(types), assetTypes);
    return;
  }
  _loadersData.emplace_back(id, LoaderData{{LoaderAttb::ProviderId, {provID}}, {LoaderAttb::AssetType, assetTypes}});
  Log(kPackage, "Loader " + id + " has been loaded");
}

void AssetManager::UnregisterLoader(const std::string& id, const std::string& provID,
                                    const std::vector<std::string>& /*assetTypes*/) {
  if (const auto provider = FindEntry(_providersData, provID); provider != _providersData.end()) {
    _providersData.erase(provider);
  }
  const auto loader = FindEntry(_loadersData, id);
  // Normal for a loader with several providers: its entry went with the first of them, and later
  // calls find nothing.
  if (loader == _loadersData.end()) return;
  _loadersData.erase(loader);
  Log(kPackage, "Loader " + id + " has been unloaded");
}

std::shared_ptr<AssetProvider> AssetManager::GetProvider(const std::string& key) const {
  for (const auto& provider : _providerList) {
    // Asks each provider for its id at this moment rather than using the id it was registered
    // under.
    if (provider->GetProviderID() == key) return provider;
  }
  return nullptr;
}

std::vector<std::string> AssetManager::GetLoadersID() const {
  std::vector<std::string> ids;
  ids.reserve(_loadersData.size());
  for (const auto& [id, data] : _loadersData) ids.push_back(id);
  return ids;
}

std::vector<std::string> AssetManager::GetProvidersID(const std::optional<std::string>& loaderId) const {
  if (!loaderId) {
    std::vector<std::string> ids;
    ids.reserve(_providerList.size());
    for (const auto& provider : _providerList) ids.push_back(provider->GetProviderID());
    return ids;
  }
  const LoaderData* loader = FindLoader(*loaderId);
  // An unknown loader gives an empty list, not the list of all providers.
  if (loader == nullptr) return {};
  const auto list = loader->find(LoaderAttb::ProviderId);
  return list != loader->end() ? list->second : std::vector<std::string>{};
}

std::vector<std::string> AssetManager::GetRegisteredAssetTypes(const std::optional<std::string>& loaderId,
                                                               const std::optional<std::string>& providerId) const {
  if (loaderId) {
    const LoaderData* loader = FindLoader(*loaderId);
    if (loader == nullptr) return {};
    if (!providerId) {
      const auto types = loader->find(LoaderAttb::AssetType);
      return types != loader->end() ? types->second : std::vector<std::string>{};
    }
    const auto ids = loader->find(LoaderAttb::ProviderId);
    // With both ids given, the provider must belong to the loader. If it does, control falls
    // through and the provider's own types are returned.
    if (ids == loader->end() || !Contains(ids->second, *providerId)) return {};
  }
  if (providerId) {
    const std::vector<std::string>* types = FindProviderTypes(*providerId);
    return types != nullptr ? *types : std::vector<std::string>{};
  }
  std::vector<std::string> all;
  // Merges row by row, so a type shared by several providers appears once, at its first position.
  for (const auto& [id, types] : _providersData) all = ExtractProviderAssetType(std::move(all), types);
  return all;
}

std::string AssetManager::GetLoaderIDFromAssetType(const std::string& assetType,
                                                   const std::optional<std::string>& assetValue) const {
  for (const auto& [id, data] : _loadersData) {
    const auto types = data.find(LoaderAttb::AssetType);
    if (types == data.end() || !Contains(types->second, assetType)) continue;
    // The sprite is searched over all listed providers, not just this loader's, so the answer is
    // the first loader that lists the type.
    if (FindsSprite(assetType, assetValue)) return id;
  }
  return NIL;
}

std::string AssetManager::GetProviderIDFromAssetType(const std::string& assetType,
                                                     const std::optional<std::string>& assetValue) const {
  for (const auto& [id, types] : _providersData) {
    // The type test comes first and spares the sprite search for providers that do not list it.
    if (Contains(types, assetType) && FindsSprite(assetType, assetValue)) return id;
  }
  return NIL;
}

std::vector<std::string> AssetManager::ExtractProviderAssetType(std::vector<std::string> input,
                                                                const std::vector<std::string>& assetTypes) {
  for (const std::string& type : assetTypes) {
    if (!Contains(input, type)) input.push_back(type);
  }
  return input;
}

AssetManager::LoaderData* AssetManager::FindLoader(const std::string& id) {
  const auto found = FindEntry(_loadersData, id);
  // Points into the vector, so it holds only until a loader is added or removed; RegisterLoader
  // finishes with it before adding any.
  return found != _loadersData.end() ? &found->second : nullptr;
}

const AssetManager::LoaderData* AssetManager::FindLoader(const std::string& id) const {
  const auto found = FindEntry(_loadersData, id);
  return found != _loadersData.end() ? &found->second : nullptr;
}

const std::vector<std::string>* AssetManager::FindProviderTypes(const std::string& id) const {
  const auto found = FindEntry(_providersData, id);
  return found != _providersData.end() ? &found->second : nullptr;
}

bool AssetManager::FindsSprite(const std::string& assetType, const std::optional<std::string>& assetValue) const {
  // No value means that the type alone decides, so the check passes without a lookup.
  return !assetValue || GetSprite(assetType, *assetValue) != nullptr;
}

}  // namespace Halvex::Framework::Asset
