#pragma once
// A card of the facility page: the facility's picture by id.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UI/Page/CollectionCard.h"
#include "Game/UI/Page/CollectionKind.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageFacilityPrefab final : public CollectionCard<FacilityKind> {
 public:
  Engine::Ref<Engine::Image> sprite;
  Engine::Ref<Framework::Asset::AssetChanger> spriteChanger;

 protected:
  Framework::Asset::AssetChanger* PictureChanger() const override { return spriteChanger.Get(); }
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
