#pragma once
// Authoring aid: previews the numbered variants of a scene's sprites and texts by pushing one
// shared id, cycled through 1 to 30, into every sprite-by-key changer and localised text.
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Halvex::Framework::Asset {
class AssetChanger;
class AssetLoader;
}  // namespace Halvex::Framework::Asset
namespace Halvex::Framework::Localization {
class LocalizationLoader;
class LocalizationObject;
}  // namespace Halvex::Framework::Localization

namespace Halvex::Vadozu::Pyrel::Extras {

class DetailPositioner;

class AssetRefresher : public Engine::Behaviour {
 public:
  static constexpr int FIRST_ID = 1;
  static constexpr int LAST_ID = 30;

  std::string id = "1";

  /// Moves the id by `direction`, wrapping round within 1 to 30, and applies it.
  void ChangeID(int direction);
  /// Shows the current id on every changer and text, and reloads the detail positions.
  void ApplyAsset();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Engine::Ref<DetailPositioner> _detailPositioner;
  Engine::Ref<Framework::Asset::AssetLoader> _assetLoader;
  Engine::Ref<Framework::Localization::LocalizationLoader> _localyLoader;
  std::vector<Engine::Ref<Framework::Asset::AssetChanger>> _assetChangers;
  std::vector<Engine::Ref<Framework::Localization::LocalizationObject>> _localyChangers;
};

}  // namespace Halvex::Vadozu::Pyrel::Extras
