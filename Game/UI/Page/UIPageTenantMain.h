#pragma once
// The tenant collection page, tab 1 of the bottom panel, with the obtained-over-all counter.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Page/CollectionKind.h"
#include "Game/UI/Page/CollectionPage.h"
#include "Game/UI/Page/UIPageTenantPrefab.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

class UIPageTenantMain : public CollectionPage<UIPageTenantMain, TenantKind, UIPageTenantPrefab> {
 public:
  /// "obtained / all".
  Engine::Ref<Engine::Text> counter;
  /// The scrolled list.
  Engine::Ref<Engine::RectTransform> contentRect;

  /// Moves one tenant's card to the unlocked group without the rank test; nothing once it left
  /// the locked group.
  void UnlockSpecificTenant(const std::string& id);
  /// Refreshes an owned tenant's card; the first time it also moves to the obtained group.
  void UpdateNewTenant(const std::string& id);

 protected:
  void OnReordered() override;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
