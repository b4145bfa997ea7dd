#pragma once
// One card of the gacha popup: its window, the card back that slides away and the spinning photo.
#include <memory>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Gacha {

class UIPopopGachaPrefab : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Ref<Engine::Button> button;
  /// The rarity background.
  Engine::Ref<Engine::Image> background;
  /// The card back that slides away before the spin.
  Engine::Ref<Engine::RectTransform> placeholder;
  /// The rarity frame.
  Engine::Ref<Engine::Image> baseFrame;
  Engine::Ref<Engine::Image> photo;
  Engine::Ref<Engine::RectTransform> photoRect;
  /// Its value is a tenant id.
  Engine::Ref<Framework::Asset::AssetChanger> photoChanger;
  Engine::Ref<Engine::Text> displayName;
  Engine::Ref<Engine::Text> level;
  /// Marks a tenant that is new to the player.
  Engine::Ref<Engine::GameObject> label;
  /// The material the photo is drawn with; none draws it in full colour.
  std::shared_ptr<const Engine::Material> photoMaterial;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Gacha
