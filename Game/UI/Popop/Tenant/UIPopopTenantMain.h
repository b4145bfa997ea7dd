#pragma once
// The popup "Tenant": one tenant's card in detail (picture, rarity, level, length of stay, its
// income or speed multiplier and the facilities it strengthens, its biography) with the card
// level-up. A tenant met but not owned shows its rarity's multiplier and a hint instead.
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Framework/Package/Localization/LocalizationObject.h"
#include "Game/UI/Page/CollectionKind.h"
#include "Game/UI/Popop/Main/CardDetailPopop.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Tenant {

class UIPopopTenantMain final : public Main::CardDetailPopop<Page::TenantKind> {
 public:
  /// Broken into lines that fit the panel: the text widgets do not wrap.
  static constexpr const char* MET_TEXT =
      "Kamu sudah kenal dengan penghuni ini.\nDapatkan penghuni ini ketika mencoba\nmendatangkan calon penghuni";

  Engine::Ref<Engine::Image> raritySprite;
  Engine::Ref<Engine::Text> effectMultiplier;
  Engine::Ref<Engine::Text> effectMultiplierUpgrade;
  /// One entry per facility card slot; a slot is the changer's parent object.
  std::vector<Engine::Ref<Framework::Asset::AssetChanger>> facilityChangers;
  std::vector<Engine::Ref<Engine::Text>> facilityBonusses;
  std::vector<Engine::Ref<Engine::Text>> facilityBonussesUpgrade;
  std::vector<Engine::Ref<Engine::Text>> facilityName;
  Engine::Ref<Engine::Text> durationInfo;
  Engine::Ref<Engine::GameObject> biodata;
  Engine::Ref<Engine::GameObject> biodataLocked;
  Engine::Ref<Framework::Localization::LocalizationObject> jobTitle;
  Engine::Ref<Framework::Localization::LocalizationObject> hobby;
  Engine::Ref<Framework::Localization::LocalizationObject> motto;
  Engine::Ref<Engine::Text> mottoText;

  /// "+10.00%": a fraction in the percent format with two decimals.
  static std::string PercentText(float fraction);

 protected:
  Engine::Image* RarityImage() const override { return raritySprite.Get(); }
  const Main::RaritySpriteSet::SpriteList& FrameList() const override { return rarityArt.rarityFrames; }
  void FillKind(const Row& row, bool owned) override;
  void RefreshEffect(const Row& row) override { FillEffect(row, owned()); }
  void SetUpgradeTexts(const Row& row, bool on) override;

 private:
  void FillEffect(const Row& row, bool owned);
  /// The rarity's multiplier per level; 0 without its row.
  static float RarityMultiplier(const Row& row);
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Tenant
