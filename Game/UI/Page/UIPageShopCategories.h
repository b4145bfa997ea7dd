#pragma once
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Package/Localization/LocalizationObject.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

/// A category block of the gem shop: its title and the parent of its item cards.
class UIPageShopCategories : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RectTransform> ContentParent;
  Engine::Ref<Framework::Localization::LocalizationObject> ContentCategoryLabel;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
