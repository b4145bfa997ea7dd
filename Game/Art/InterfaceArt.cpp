/*
 * Sends painter registration to the widget, card, mission and tutorial painters, and builds the
 * list that lets the asset service find interface sprites by asset type and key. Provide gathers
 * rank emblems, rank badges, reward icons and facility effect icons into one vector, and a single
 * provider takes it over. The mission icons follow through a provider of their own. Each entry
 * pairs a sprite, fetched by texture name, with a type constant and a text key.
 */
#include "Game/Art/InterfaceArt.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Package/Asset/AssetManager.h"
#include "Framework/Package/Asset/AssetModel.h"
#include "Framework/Package/Asset/AssetProvider.h"
#include "Game/Art/InterfaceCardArt.h"
#include "Game/Art/InterfaceMissionArt.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/InterfaceTutorialArt.h"
#include "Game/Art/InterfaceWidgetArt.h"
#include "Game/UI/Popop/Main/UIPopopMainFacility.h"
#include "Game/UI/Popop/Main/UIPopopMainPeriodic.h"
#include "Game/UI/UIMain.h"
#include "Game/UI/UIMainTemplates.h"

namespace Halvex::Vadozu::Pyrel::Art {

void InterfaceArt::Register() {
  InterfaceWidgetArt::Register();
  InterfaceCardArt::Register();
  InterfaceMissionArt::Register();
  InterfaceTutorialArt::Register();
}

void InterfaceArt::Provide() {
  std::vector<Framework::Asset::AssetModel> emblems;
  // The bound is inclusive, so MAX_RANK_EMBLEM + 1 emblems are listed, level 0 among them. The
  // number ends the texture name and is also the key: level 3 gives the prefix followed by 3, and
  // key "3".
  for (int level = 0; level <= UI::UIMain::MAX_RANK_EMBLEM; ++level) {
    emblems.push_back({InterfaceSprites::Get(InterfaceSprites::RANK_EMBLEM_PREFIX + std::to_string(level)),
                       UI::UIMainTemplates::RANK_EMBLEM_ASSET_TYPE, std::to_string(level)});
  }
  // Keys run from 0 to 8, one below RANK_BADGE_COUNT.
  for (int key = 0; key < RANK_BADGE_COUNT; ++key) {
    emblems.push_back({InterfaceSprites::Get(InterfaceSprites::RANK_BADGE_PREFIX + std::to_string(key)),
                       RANK_BADGE_ASSET_TYPE, std::to_string(key)});
  }
  // Reward and shop icons by iconId: the boosts, facility cards (3, gold 4), money, gems by amount
  // (6 to 8), time skips and wallpapers.
  const std::pair<int, const char*> rewardIcons[] = {
      {1, InterfaceSprites::ICON_INCOME},    {2, InterfaceSprites::ICON_TAP},
      {3, "tab_icon_facility"},              {4, "rarity_gold"},
      {5, InterfaceSprites::ICON_COIN},      {6, InterfaceSprites::ICON_GEM},
      {7, InterfaceSprites::ICON_GEM},       {8, InterfaceSprites::ICON_GEM},
      {9, InterfaceSprites::ICON_TIME_SKIP}, {10, InterfaceSprites::ICON_WALLPAPER}};
  // Several ids may share a texture, as 6, 7 and 8 do; the id alone tells the entries of this type
  // apart.
  for (const auto& [key, texture] : rewardIcons) {
    emblems.push_back({InterfaceSprites::Get(texture), UI::Popop::Main::UIPopopMainPeriodic::ICON_ASSET_TYPE,
                       std::to_string(key)});
  }
  // Facility effect icons by effect-type name, from the icons that read as each effect.
  const std::pair<const char*, const char*> effectIcons[] = {
      {"All", InterfaceSprites::ICON_RANK},          {"IncomeCoin", InterfaceSprites::ICON_COIN},
      {"OfflineBonus", InterfaceSprites::ICON_INCOME}, {"PurchaseDiscount", InterfaceSprites::ICON_GEM},
      {"UpgradeDiscount", InterfaceSprites::ICON_COIN}, {"IncomeBonus", InterfaceSprites::ICON_INCOME},
      {"ProgressSpeed", InterfaceSprites::ICON_TAP},   {"GoldTenantSlower", "rarity_gold"},
      {"DoubleTapChance", InterfaceSprites::ICON_TAP}, {"DoubleCollectChance", InterfaceSprites::ICON_COIN},
      {"SilverFacilityChance", "rarity_silver"},       {"ShardBonus", InterfaceSprites::BADGE_ARROW}};
  for (const auto& [effect, texture] : effectIcons) {
    emblems.push_back({InterfaceSprites::Get(texture), UI::Popop::Main::UIPopopMainFacility::EFFECT_ASSET_TYPE, effect});
  }
  // The vector is moved from here, so an entry has to be pushed before this line.
  auto provider = std::make_shared<Framework::Asset::AssetProvider>(PROVIDER_ID, std::move(emblems));
  Framework::Asset::AssetManager::Instance().RegisterProvider(provider, PROVIDER_ID);
  InterfaceMissionArt::Provide();
}

}  // namespace Halvex::Vadozu::Pyrel::Art
