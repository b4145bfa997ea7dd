/*
 * Fills the two debug tabs with rows whose callbacks share one PageState. The loader tab narrows
 * step by step, from loader to provider to asset types, and its option callbacks fetch the lists
 * from the service again. The finder tab keeps a chosen type and a typed id, and its button stores
 * the sprite and source ids that the other rows display.
 */
#include "Framework/Package/Asset/AssetDebug.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Asset/AssetManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Asset {

namespace {

// What the rows share between frames. Every call goes to the service as it is at that moment.
struct PageState {
  // The indexes point into lists that can shrink as scenes unload, so each must be checked against
  // the current list before use.
  int loaderIndex = 0;
  int providerIndex = 0;
  int typeIndex = 0;
  int finderTypeIndex = 0;
  std::vector<std::string> loaderIds;
  std::vector<std::string> assetTypes;
  // Shared ownership keeps the sprite alive while the image row hands out a plain pointer to it.
  std::shared_ptr<const Engine::Sprite> found;
  std::string assetId;
  std::string loaderSource = AssetManager::NIL;
  std::string providerSource = AssetManager::NIL;
};

// Puts an index that ran past the end of its list back to the first entry.
void Clamp(int& index, std::size_t count) {
  // Index 3 in a list of two becomes 0. An empty list also gives 0, which is still no valid
  // position, so callers must test for emptiness before indexing. The sign is tested before the
  // cast, which would turn a negative index into a huge one.
  if (index < 0 || static_cast<std::size_t>(index) >= count) index = 0;
}

// The selected loader after fetching the ids again; nothing when there are none.
std::optional<std::string> SelectedLoader(PageState& state) {
  // The stored ids may be out of date, so they are replaced before the index is checked against
  // them.
  state.loaderIds = Core::QVR::Asset().GetLoadersID();
  if (state.loaderIds.empty()) return std::nullopt;
  Clamp(state.loaderIndex, state.loaderIds.size());
  return state.loaderIds[static_cast<std::size_t>(state.loaderIndex)];
}

}  // namespace

void AssetDebug::Init() {
  Debug::DebugManager& debug = Core::QVR::Debug();
  debug.Init();
  // Each callback holds a copy of this pointer, so the state outlives Init for as long as a row
  // keeps its callbacks.
  auto state = std::make_shared<PageState>();
  state->loaderIds = Core::QVR::Asset().GetLoadersID();
  state->assetTypes = Core::QVR::Asset().GetRegisteredAssetTypes();

  debug.AddDropdown(
      "Asset Loaded", LOADER_TAB, [state] { return state->loaderIndex; },
      [state](int index) { state->loaderIndex = index; }, {}, [state] {
        std::vector<std::string> ids = Core::QVR::Asset().GetLoadersID();
        Clamp(state->loaderIndex, ids.size());
        return ids;
      });
  debug.AddDropdown(
      "Preview Providers", LOADER_TAB, [state] { return state->providerIndex; },
      [state](int index) { state->providerIndex = index; }, {}, [state] {
        const std::optional<std::string> loader = SelectedLoader(*state);
        // Without a loader the list is empty. Passing an empty optional on would instead list the
        // providers of every loader.
        return loader ? Core::QVR::Asset().GetProvidersID(loader) : std::vector<std::string>{};
      });
  debug.AddDropdown(
      "Registered AssetType", LOADER_TAB, [state] { return state->typeIndex; },
      [state](int index) { state->typeIndex = index; }, {}, [state] {
        const std::optional<std::string> loader = SelectedLoader(*state);
        if (!loader) return std::vector<std::string>{};
        AssetManager& service = Core::QVR::Asset();
        const std::vector<std::string> providers = service.GetProvidersID(loader);
        // The provider index may still belong to a loader selected earlier, so it is checked
        // against this loader's list before it is used.
        Clamp(state->providerIndex, providers.size());
        std::optional<std::string> provider;
        // With no providers the optional stays empty, and the query below answers with the
        // loader's merged types.
        if (!providers.empty()) provider = providers[static_cast<std::size_t>(state->providerIndex)];
        std::vector<std::string> types = service.GetRegisteredAssetTypes(loader, provider);
        Clamp(state->typeIndex, types.size());
        return types;
      });

  debug.AddDropdown(
      "Pick AssetType", FINDER_TAB, [state] { return state->finderTypeIndex; },
      [state](int index) { state->finderTypeIndex = index; }, {}, [state] {
        state->assetTypes = Core::QVR::Asset().GetRegisteredAssetTypes();
        Clamp(state->finderTypeIndex, state->assetTypes.size());
        return state->assetTypes;
      });
  debug.AddImageViewer("Image", FINDER_TAB, [state] { return state->found.get(); });
  debug.AddInput(
      "Input Asset ID", FINDER_TAB, [state] { return state->assetId; },
      [state](const std::string& id) { state->assetId = id; }, Debug::DebugInputType::Standard);
  debug.AddInspector("Loader source", FINDER_TAB, [state] { return state->loaderSource; });
  debug.AddInspector("Provider source", FINDER_TAB, [state] { return state->providerSource; });
  debug.AddButton("Find", FINDER_TAB, [state] {
    AssetManager& service = Core::QVR::Asset();
    // Types may have come or gone since the dropdown was last filled, so the index is tested
    // against a fresh list.
    state->assetTypes = service.GetRegisteredAssetTypes();
    const auto index = static_cast<std::size_t>(state->finderTypeIndex);
    // Clears the earlier result, so that a failed search does not leave an old sprite and its
    // sources on display.
    if (state->finderTypeIndex < 0 || index >= state->assetTypes.size()) {
      state->loaderSource = AssetManager::NIL;
      state->providerSource = AssetManager::NIL;
      state->found = nullptr;
      return;
    }
    const std::string& type = state->assetTypes[index];
    // The id is always passed as a value, so a source is named only if some provider has a sprite
    // for it; listing the type is not enough.
    state->loaderSource = service.GetLoaderIDFromAssetType(type, state->assetId);
    state->providerSource = service.GetProviderIDFromAssetType(type, state->assetId);
    state->found = service.GetSprite(type, state->assetId);
  });
}

}  // namespace Halvex::Framework::Asset
