#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Purchase/PurchaseBaseUI.h"

namespace Halvex::Vadozu::Pyrel::Purchase {

/// A plain gem pack: the gem icon for its amount and the amount.
class PurchaseGeneralUI : public PurchaseBaseUI {
 public:
  Engine::Ref<Engine::Text> value;
  Engine::Ref<Framework::Asset::AssetChanger> icon;

  void SetContent(const Database::PurchaseDB& pack) override;
};

}  // namespace Halvex::Vadozu::Pyrel::Purchase
