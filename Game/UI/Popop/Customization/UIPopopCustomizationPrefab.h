#pragma once
// One wallpaper card of the customization popup. Its object's name holds its sort key: the id
// once unlocked, the id plus the number of wallpapers while locked, so unlocked cards sort first.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Localization/LocalizationObject.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Customization {

class UIPopopCustomizationPrefab final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Image> frame;
  Engine::Ref<Engine::Image> wallpaper;
  Engine::Ref<Framework::Localization::LocalizationObject> wallpaperName;
  Engine::Ref<Engine::Text> wallpaperText;
  Engine::Ref<Engine::GameObject> premium;
  /// Its parent is the cover hidden on unlock.
  Engine::Ref<Engine::GameObject> locked;
  Engine::Ref<Engine::GameObject> highlight;
  Engine::Ref<Engine::GameObject> checkbox;
  Engine::Ref<Engine::GameObject> check;

  int id = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Customization
