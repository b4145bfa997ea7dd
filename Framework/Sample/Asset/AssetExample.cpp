/*
 * Creates asset loaders from templates, then lets a debug tab load and unload them one at a time.
 * Start marks each template as not loaded, and LoadAsset later instantiates them, builds the tab
 * and starts the asset manager, once per sample. One index ties together the template path, the
 * loader id, the loaded flag and the created object. ChangeValue and ChangeContext work apart from
 * this and flip a value between 0 and 1.
 */
#include "Framework/Sample/Asset/AssetExample.h"

#include <algorithm>
#include <memory>

#include "Engine/Core/ObjectTemplate.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Framework/Package/Asset/AssetLoader.h"
#include "Framework/Package/Asset/AssetManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"

namespace Halvex::Framework::Sample::Asset {

using Framework::Core::QVR;
using Framework::Core::StringFormat;

void AssetExample::Start() {
  InitLoader();
  QVR::Debug().Init();
}

void AssetExample::InitLoader() {
  // LoadAsset walks this map and not the template list, so the templates must be set before Start.
  // A call to LoadAsset before Start would find no entries, yet still mark the sample as loaded.
  for (int i = 0; i < static_cast<int>(loaderTemplates.size()); ++i) isAssetsLoaded[i] = false;
}

std::string AssetExample::LoaderId(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < loadersID.size() ? loadersID[static_cast<std::size_t>(index)]
                                                                          : std::string();
}

void AssetExample::LoadAsset() {
  if (isLoaded) return;
  // Sized before the loop so that each template has its slot, including one whose template is not
  // found and whose slot stays unset.
  createdLoaders_.resize(loaderTemplates.size());
  for (auto& [index, loaded] : isAssetsLoaded) {
    if (loaded) continue;
    const std::string& path = loaderTemplates[static_cast<std::size_t>(index)];
    const Engine::ObjectTemplate* found = Engine::ObjectTemplate::Find(path);
    if (found == nullptr) {
      // A template the scene names but nobody registered stays unloaded rather than failing the rest.
      QVR::LogWarning("AssetExample: no object template at \"" + path + "\"");
      continue;
    }
    createdLoaders_[static_cast<std::size_t>(index)] = &found->Instantiate();
    const std::vector<std::string> ids = QVR::Asset().GetLoadersID();
    const std::string id = LoaderId(index);
    // The ids are read after the instantiation, so the flag tells whether the manager lists this
    // loader by now. With the two default ids, a third template gets an empty id and stays marked
    // as not loaded even though its object was created.
    loaded = !id.empty() && std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  InitDebug();
  QVR::Asset().Init();
  isLoaded = true;
}

void AssetExample::InitDebug() {
  constexpr const char* tab = "Example/Asset/Loader State";
  struct Selection {
    int selectedLoader = 0;
    int selectedProvider = 0;
  };
  // The callbacks share this selection and keep it alive after the method returns, as a plain
  // local would not be.
  auto selection = std::make_shared<Selection>();
  Framework::Debug::DebugManager& debug = QVR::Debug();
  auto owned = debug.OwnedBy(this);
  debug.AddDropdown(
      "Select Loader", tab, [selection] { return selection->selectedLoader; },
      [this, selection](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < loadersID.size()) selection->selectedLoader = index;
      },
      loadersID);
  debug.AddInspector("Is Loaded", tab, [this, selection] {
    // Uses find because operator[] would insert an entry for an unknown index.
    const auto found = isAssetsLoaded.find(selection->selectedLoader);
    return StringFormat::ToText(found != isAssetsLoaded.end() && found->second);
  });
  debug.AddInspector("Provider", tab, [this, selection] {
    return std::to_string(QVR::Asset().GetProvidersID(LoaderId(selection->selectedLoader)).size());
  });
  // The fixed option list is empty; the last callback looks up the providers of whichever loader
  // is selected when it is called.
  debug.AddDropdown(
      "Preview Provider", tab, [selection] { return selection->selectedProvider; },
      [selection](int index) { selection->selectedProvider = index; }, {},
      [this, selection] { return QVR::Asset().GetProvidersID(LoaderId(selection->selectedLoader)); });
  debug.AddButton("Load", tab, [this, selection] {
    const int index = selection->selectedLoader;
    const auto entry = isAssetsLoaded.find(index);
    if (entry == isAssetsLoaded.end() || entry->second) return;
    // An index is added to this list on unload and not removed, so a loader that was unloaded here
    // cannot be loaded again from the tab.
    if (std::find(unloadedIndices_.begin(), unloadedIndices_.end(), index) != unloadedIndices_.end()) return;
    Engine::GameObject* object = createdLoaders_[static_cast<std::size_t>(index)].Get();
    auto* loader = object != nullptr ? object->GetComponent<Framework::Asset::AssetLoader>() : nullptr;
    if (loader == nullptr) return;
    loader->Load();
    entry->second = true;
  });
  debug.AddButton("Unload", tab, [this, selection] {
    const int index = selection->selectedLoader;
    const auto entry = isAssetsLoaded.find(index);
    if (entry == isAssetsLoaded.end() || !entry->second) return;
    Engine::GameObject* object = createdLoaders_[static_cast<std::size_t>(index)].Get();
    if (auto* loader = object != nullptr ? object->GetComponent<Framework::Asset::AssetLoader>() : nullptr) {
      loader->Unload();
    }
    // The flag is cleared and the index recorded even if the object or its loader component is
    // gone, so the tab does not go on showing it as loaded.
    entry->second = false;
    unloadedIndices_.push_back(index);
  });
}

void AssetExample::ChangeValue() {
  // Alternates 1, 0, 1 and so on, so the first call sends "1". The value advances even when no
  // changer is set.
  _value = (_value + 1) % 2;
  if (auto* changer = assetChangerByValue.Get()) changer->SetValue(std::to_string(_value));
}

void AssetExample::ChangeContext() {
  _context = (_context + 1) % 2;
  QVR::Asset().SetContext(TEST_CONTEXT, std::to_string(_context));
}

}  // namespace Halvex::Framework::Sample::Asset
