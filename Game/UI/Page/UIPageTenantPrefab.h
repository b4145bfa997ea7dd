#pragma once
// A card of the tenant page: the tenant's photo by id.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UI/Page/CollectionCard.h"
#include "Game/UI/Page/CollectionKind.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageTenantPrefab final : public CollectionCard<TenantKind> {
 public:
  Engine::Ref<Engine::Image> photo;
  Engine::Ref<Framework::Asset::AssetChanger> photoChanger;

 protected:
  Framework::Asset::AssetChanger* PictureChanger() const override { return photoChanger.Get(); }
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
