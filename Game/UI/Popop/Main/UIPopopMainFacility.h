#pragma once
// The popup "Facility": one facility's card in detail (picture, rarity, level, its effect now and
// at the next level) with the card level-up. A facility met but not owned shows its effect for
// one level and a link to the shop, where facility packs are sold.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/UI/Page/CollectionKind.h"
#include "Game/UI/Popop/Main/CardDetailPopop.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

class UIPopopMainFacility final : public CardDetailPopop<Page::FacilityKind> {
 public:
  /// Asset type of the effect icons, by effect-type name.
  static constexpr const char* EFFECT_ASSET_TYPE = "FacilityEffect";

  Engine::Ref<Engine::Image> rarityInfo;
  /// The effect's label.
  Engine::Ref<Engine::Text> effect;
  Engine::Ref<Framework::Asset::AssetChanger> effectChanger;
  Engine::Ref<Engine::Text> effectPercentage;
  Engine::Ref<Engine::Text> effectPercentageUpgrade;
  /// Shown only while the facility is not owned.
  Engine::Ref<Engine::Button> shopButton;

  /// Closes the popup and the overlay and opens the shop tab.
  void OnShop();

 protected:
  void Awake() override;
  Engine::Image* RarityImage() const override { return rarityInfo.Get(); }
  const RaritySpriteSet::SpriteList& FrameList() const override { return rarityArt.facilityRarityFrames; }
  void FillKind(const Row& row, bool owned) override;
  void RefreshEffect(const Row& row) override;
  void SetUpgradeTexts(const Row& row, bool on) override;

 private:
  Engine::Subscription _shopClick;
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
