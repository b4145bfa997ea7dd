/*
 * Compares the number of prop data assets with the number of sprites in each room layout.
 * VerifyData reads the assets first, then gathers both layouts through GetRenderers, and keeps all
 * three lists in members. Its result depends on counts alone; no prop is matched to a particular
 * sprite.
 */
#include "Game/Extras/PropertyLocator.h"

#include "Engine/Core/GameObject.h"
#include "Framework/Package/Database/DatabaseException.h"
#include "Game/Database/EditorAssetLoader.h"
#include "Game/Shell/PyrelDebug.h"

namespace Halvex::Vadozu::Pyrel::Extras {

std::vector<Engine::Ref<Engine::SpriteRenderer>> PropertyLocator::GetRenderers(int index) const {
  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers;
  const Engine::Transform& root = transform();
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  if (index < 0 || static_cast<std::size_t>(index) >= root.childCount()) return renderers;
  const Engine::Transform& layout = root.GetChild(static_cast<std::size_t>(index));
  if (layout.childCount() == 0) return renderers;
  for (auto* renderer : layout.GetChild(0).gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
    renderers.emplace_back(renderer);
  }
  return renderers;
}

bool PropertyLocator::VerifyData() {
  try {
    // If this throws, the assignment never happens, so the handler clears what an earlier call
    // left and PropertyData() comes back empty.
    _propertyData = Database::EditorAssetLoader::LoadProperties(dataDirectory);
  } catch (const Framework::Database::DatabaseException& error) {
    // A broken asset is a fault of the data, not a reason to stop the authoring scene.
    _propertyData.clear();
    Shell::PyrelDebug::LogError(std::string("Property Data cannot be read: ") + error.what());
    return false;
  }
  _singleRenderers = GetRenderers(SINGLE_ROOM);
  _doubleRenderers = GetRenderers(DOUBLE_ROOM);

  if (_propertyData.empty()) {
    Shell::PyrelDebug::LogError("Property Data has not found!");
    return false;
  }
  const std::size_t count = _propertyData.size();
  // Both layouts must cover the data: 5 assets pass with 5 and 7 sprites but fail with 5 and 4.
  if (_singleRenderers.size() >= count && _doubleRenderers.size() >= count) {
    if (_singleRenderers.size() > count && _doubleRenderers.size() > count) {
      Shell::PyrelDebug::LogWarning("Scene objects are more than current Property Data, some object will be ignored!");
    }
    return true;
  }
  Shell::PyrelDebug::LogError("Property Data is more than scene objects!");
  return false;
}

}  // namespace Halvex::Vadozu::Pyrel::Extras
