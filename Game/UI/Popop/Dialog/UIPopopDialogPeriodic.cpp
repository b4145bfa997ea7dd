/*
 * Confirms a single offer, which the player either earns by watching a video or buys with gems.
 * OnEnable takes the mode and the offer from the shared UIPopupMain and shows the matching button;
 * that button's handler closes the dialog, books the result and opens a follow-up popup. Data
 * passes between popups through the fields of UIPopupMain, so these are written before ShowPopUp.
 * The shop path finishes within the click, while the video path goes on in callbacks that may
 * arrive when this popup has changed or gone.
 */
#include "Game/UI/Popop/Dialog/UIPopopDialogPeriodic.h"

#include <cstddef>
#include <optional>
#include <string>

#include "Framework/Package/Advertisement/AdvertisementManager.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Database/RarityType.h"
#include "Game/Database/ShopDB.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/Times/TimesMain.h"
#include "Game/UI/Popop/PopupTexts.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

namespace {

constexpr auto SetText = PopupTexts::SetText;

using Database::RewardType;
using Shell::PQ;
using Times::TimesMain;
using UserData::UserDataManager;

constexpr double kSecondsPerDay = 86400;

// Restores interactable as well as visibility, because the click handlers switch it off; otherwise
// a reopened dialog would show a dead button.
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (Engine::Button* target = button.Get()) {
    target->gameObject().SetActive(shown);
    target->SetInteractable(shown);
  }
}

// An index outside the list gives an empty text: with two entries, mode 2 or -1 yields "".
std::string ByMode(const std::vector<std::string>& texts, int mode) {
  return mode >= 0 && static_cast<std::size_t>(mode) < texts.size() ? texts[static_cast<std::size_t>(mode)] : "";
}

// Opens a follow-up popup. The index is set before ShowPopUp because a popup may read it as soon
// as it is enabled, as OnEnable below does.
void Show(UIPopupMain& popups, int mode, const char* id) {
  popups.isCloseable = false;
  popups.descriptionIndex = mode;
  popups.ShowPopUp(true, true, true, std::string(id));
}

}  // namespace

// Subscribes here and not in OnEnable, which runs again on each activation and would add the
// handlers a second time.
void UIPopopDialogPeriodic::Awake() {
  if (Engine::Button* button = adsButton.Get()) _subscriptions.push_back(button->onClick().Add([this] { OnAdsClicked(); }));
  if (Engine::Button* button = shopButton.Get()) _subscriptions.push_back(button->onClick().Add([this] { OnShopClicked(); }));
}

void UIPopopDialogPeriodic::OnEnable() {
  const UIPopupMain* popups = PQ::UI::Popop();
  if (popups == nullptr) return;
  _mode = popups->descriptionIndex;
  // Mode 1 is the shop; any other value is treated as the video offer.
  const bool shop = _mode == 1;
  SetShown(shopButton, shop);
  SetShown(adsButton, !shop);
  SetText(header, ByMode(headerTexts, _mode));
  SetText(description, ByMode(descriptionTexts, _mode));

  // Both sources are reduced to the base record they share, so text and icon need one path only.
  // If the source is empty, the reward text is cleared and the icon is left as it was.
  std::optional<Database::PeriodicRewardDB> record;
  if (shop && popups->shop) record = static_cast<const Database::PeriodicRewardDB&>(*popups->shop);
  if (!shop) record = popups->reward;
  SetText(reward, record ? Shell::Formatter::GetParsedPeriodicText(*record, 90) : std::string());
  if (Framework::Asset::AssetChanger* icon = sprite.Get(); icon != nullptr && record) {
    icon->SetValue(std::to_string(record->iconId));
    const bool wide = record->effectType == RewardType::Wallpaper || record->effectType == RewardType::TimeSkip;
    // Wallpapers and time skips use 0.9 whatever their icon. For the rest the icon id decides: 3
    // gives 0.75, 4 gives 1.5.
    const float scale = wide ? 0.9f : record->iconId > 3 ? 1.5f : 0.75f;
    icon->transform().SetLocalScale({scale, scale, 1.0f});
  }
  if (shop && popups->shop) SetText(price, PopupTexts::NumberText(popups->shop->price));
}

void UIPopopDialogPeriodic::OnAdsClicked() {
  Engine::Button* button = adsButton.Get();
  if (button != nullptr && !button->interactable()) return;
  // Locked before the video starts, so a second click cannot request another one.
  if (button != nullptr) button->SetInteractable(false);
  TimesMain::ShowAdsCover(true);
  // The callbacks hold a Ref instead of this and test it, since the popup may be gone when the
  // video ends.
  const Engine::Ref<UIPopopDialogPeriodic> self(this);
  Framework::Core::QVR::Advertisement().ShowRewardedVideoAds(
      [self](bool /*isClicked*/) {
        // Done before and apart from the popup test, so the cover is lifted even without a popup;
        // the failure callback does the same.
        TimesMain::ShowAdsCover(false);
        if (UIPopopDialogPeriodic* popup = self.Get()) popup->OnVideoWatched();
      },
      [self] {
        TimesMain::ShowAdsCover(false);
        // Nothing is granted or counted; the player may try again or decline.
        if (UIPopopDialogPeriodic* popup = self.Get()) {
          if (Engine::Button* again = popup->adsButton.Get()) again->SetInteractable(true);
        }
      });
}

// Counts the video and opens "Periodic" with index 0. It adds no reward to the user data itself
// and leaves popups->reward in place.
void UIPopopDialogPeriodic::OnVideoWatched() {
  UIPopupMain* popups = PQ::UI::Popop();
  // The reward belongs to the offer still shown; one declined meanwhile is not granted.
  if (popups == nullptr || popups->lastPopop != POPUP_ID || !popups->reward) return;
  if (Analytics::AnalyticsMain* analytics = PQ::Analytics()) {
    analytics->TrackAdsReward(static_cast<Analytics::PayloadRewardType>(popups->reward->effectType), true);
  }
  popups->isCloseable = true;
  popups->ShowPopUp(false, true, false, std::nullopt);
  UserDataManager::data.rewardAdsDayCount += 1;
  UserDataManager::Save(false);
  Show(*popups, 0, "Periodic");
}

void UIPopopDialogPeriodic::OnShopClicked() {
  Engine::Button* button = shopButton.Get();
  if (button != nullptr && !button->interactable()) return;
  if (button != nullptr) button->SetInteractable(false);
  UIPopupMain* popups = PQ::UI::Popop();
  if (popups == nullptr || !popups->shop) return;
  // A copy, so price, tracking and grant use the same row even if popups->shop changes while
  // popups close and open.
  const Database::ShopDB shop = *popups->shop;
  // The shop opens this only when the gems are there; a balance that fell since buys nothing,
  // and so does a row that would grant nothing (the tables refuse a money, gem or boost row
  // without a duration at load): its gems would go and the overlay stay with nothing over it.
  const bool instant = shop.effectType >= RewardType::FacilityPack && shop.effectType <= RewardType::TimeSkip;
  const bool grantsNothing = shop.duration <= 0 && !instant;
  // Tested before any gem is taken. At a price of 50, a balance of 49 closes the dialog and one of
  // exactly 50 buys.
  if (UserDataManager::data.gem < shop.price || grantsNothing) {
    popups->isCloseable = true;
    popups->ShowPopUp(false, false, true, std::nullopt);
    return;
  }
  UserDataManager::ReduceGem(shop.price, UserData::GemPurposeType::Shop);
  Analytics::AnalyticsMain* analytics = PQ::Analytics();
  if (analytics != nullptr) analytics->TrackGameShop(shop.id);
  popups->ShowGemPopUp(true, 1.0f);
  popups->isCloseable = true;
  popups->ShowPopUp(false, true, false, std::nullopt);
  // Duration is tested before type, so a row with a positive duration goes to "Periodic" with
  // index 2 and does not reach GrantItem.
  if (shop.duration > 0) {
    int& bought = UserDataManager::data.analytics.count.shopBoostBought;
    bought += 1;
    if (analytics != nullptr) analytics->TrackProperty("shopBoostBought", bought);
    Show(*popups, 2, "Periodic");
    return;
  }
  Framework::Core::QVR::Audio().PlaySFX("gacha_get", false);
  GrantItem(shop);
}

// Hands out a row that takes effect at once. It dereferences the popup main unchecked, so the
// caller must have tested it, as OnShopClicked does.
void UIPopopDialogPeriodic::GrantItem(const Database::ShopDB& shop) {
  UIPopupMain& popups = *PQ::UI::Popop();
  // The fraction is cut off. The number is the count of facilities for a pack but the wallpaper's
  // id for a wallpaper; a time skip ignores it.
  const int count = static_cast<int>(shop.value);
  using Database::RarityType;
  switch (shop.effectType) {
    case RewardType::FacilityPack:
    case RewardType::GoldFacilityPack: {
      const std::vector<int> rarities =
          shop.effectType == RewardType::FacilityPack
              ? std::vector<int>{static_cast<int>(RarityType::Bronze), static_cast<int>(RarityType::Silver)}
              : std::vector<int>{static_cast<int>(RarityType::Gold)};
      // The grant shows its own pack reveal.
      if (Vorn::VornMain* complex = PQ::Vorn::Main()) complex->AddRandomFacilityByRarity(true, true, count, rarities);
      break;
    }
    case RewardType::Wallpaper:
      UserDataManager::data.boughtWallpapers.push_back(std::to_string(count));
      UserDataManager::Save(true);
      popups.wallpaper = count;
      Show(popups, 7, "New Collectible");
      break;
    case RewardType::TimeSkip: {
      // Uses the uncut value in days, so half a day works: 0.5 * 86400 = 43200 seconds.
      const double seconds = shop.value * kSecondsPerDay;
      const Vorn::VornValueGetter* value = PQ::Vorn::Value();
      const double amount = value != nullptr ? value->GetTimeSkipIncomes(static_cast<float>(seconds)) : 0.0;
      popups.skipBonus = amount;
      popups.skipSecond = static_cast<std::int64_t>(seconds);
      // The money is credited here, before the popup opens with the same amount in skipBonus.
      UserDataManager::AddMoney(amount);
      UserDataManager::Save(true);
      Show(popups, 1, "Offline Earning");
      break;
    }
    default:
      break;
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
