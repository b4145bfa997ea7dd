#pragma once
// One card of the multi-card reveal: a full card (picture, level, card bar, the number granted)
// or a silhouette (an unlocked card not yet owned), of a tenant or a facility, with its badge.
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::NewPacks {

/// A full card: the kind's picture with its level and card progress.
struct NewPacksCardFace {
  Engine::Ref<Engine::GameObject> group;
  Engine::Ref<Framework::Asset::AssetChanger> assetChanger;
  Engine::Ref<Engine::Text> level;
  Engine::Ref<Engine::Slider> slider;
  Engine::Ref<Engine::Image> sliderFill;
  Engine::Ref<Engine::Text> sliderInfo;
  Engine::Ref<Engine::Image> frame;
  Engine::Ref<Engine::Image> rarity;
};

/// A silhouette: the kind's picture in its plain frame.
struct NewPacksSilhouette {
  Engine::Ref<Engine::GameObject> group;
  Engine::Ref<Framework::Asset::AssetChanger> assetChanger;
  Engine::Ref<Engine::Image> frame;
  Engine::Ref<Engine::Image> rarity;
};

class UIPopopNewPacksPrefab final : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Ref<Engine::Text> displayName;
  /// "+n", the cards granted.
  Engine::Ref<Engine::Text> count;
  Engine::Ref<Engine::GameObject> badgeRect;
  Engine::Ref<Engine::GameObject> badgeArrow;
  Engine::Ref<Engine::Text> badgeInfo;
  /// Always hidden.
  Engine::Ref<Engine::GameObject> lockAsset;
  NewPacksCardFace tenant;
  NewPacksCardFace facility;
  NewPacksSilhouette tenantSilhouette;
  NewPacksSilhouette facilitySilhouette;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::NewPacks
