/*
 * Shows one reward and carries out its effect when the player confirms. OnEnable copies the mode
 * from UIPopupMain::descriptionIndex and fills icon and texts from the purchase, push message,
 * shop entry or reward that UIPopupMain holds. OnConfirm acts on the same mode and the same data,
 * so these must stay in place between the two. It then either restarts this popup for the next
 * queued reward or closes it.
 */
#include "Game/UI/Popop/Main/UIPopopMainPeriodic.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Framework/Package/Audio/AudioManager.h"
#include "Framework/Package/Core/QVR.h"
#include "Game/Analytics/AnalyticsMain.h"
#include "Game/Database/PeriodicRewardDB.h"
#include "Game/Reward/RewardMain.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/PopupTexts.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

namespace {

constexpr auto SetText = PopupTexts::SetText;

using Database::RewardType;
using Shell::PQ;

// Writes whole amounts without decimals: 50 becomes "{50}Gem". With a fraction std::to_string
// keeps six decimals, so 2.5 becomes "{2.500000}Gem". The amount must fit a long long, as it is
// cast to test for a fraction.
std::string GemText(double amount) {
  const double whole = static_cast<double>(static_cast<long long>(amount));
  const std::string number = whole == amount ? std::to_string(static_cast<long long>(amount)) : std::to_string(amount);
  return Shell::Formatter::GetLargeSmallText("{" + number + "}Gem", 70);
}

}  // namespace

void UIPopopMainPeriodic::Awake() {
  if (Engine::Button* button = confirmButton.Get()) _confirm = button->onClick().Add([this] { OnConfirm(); });
}

void UIPopopMainPeriodic::SetIcon(const std::string& key, float scale) {
  Framework::Asset::AssetChanger* icon = sprite.Get();
  if (icon == nullptr) return;
  icon->SetValue(key);
  icon->transform().SetLocalScale({scale, scale, 1.0f});
}

void UIPopopMainPeriodic::OnEnable() {
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(true);
  UIPopupMain* popups = PQ::UI::Popop();
  if (popups == nullptr) return;
  _mode = popups->descriptionIndex;
  switch (_mode) {
    case 3: {
      const double gems = popups->purchase ? static_cast<double>(popups->purchase->gem) : 0.0;
      SetIcon(UIPopupMain::GemSpriteKey(gems), 2.0f);
      SetText(reward, GemText(gems));
      break;
    }
    case 1:
      if (popups->queuedNotifKey && popups->queuedNotifKey->find("gem") != std::string::npos) {
        // A message without a value counts as 0, and so does text that does not start with a
        // number, since strtod then returns 0.
        const double gems = std::strtod(popups->queuedNotifValue.value_or("0").c_str(), nullptr);
        SetIcon(UIPopupMain::GemSpriteKey(gems), 2.0f);
        SetText(reward, GemText(gems));
        // The key is used up here, so enabling the popup again does not show the same message as a
        // new one.
        popups->queuedNotifKey.reset();
      }
      break;
    default: {
      std::optional<Database::PeriodicRewardDB> record;
      if (_mode == 2) {
        // Copies only the PeriodicRewardDB part of the shop entry, which is all that the text and
        // icon below need.
        if (popups->shop) record = static_cast<const Database::PeriodicRewardDB&>(*popups->shop);
      } else {
        record = popups->reward;
      }
      if (record) {
        SetText(reward, Shell::Formatter::GetParsedPeriodicText(*record, 90));
        // Icon ids up to 3 are drawn at normal size and those from 4 on at double size.
        SetIcon(std::to_string(record->iconId), record->iconId > 3 ? 2.0f : 1.0f);
      } else {
        SetText(reward, {});
      }
      if (_mode == 2 && popups->shop) {
        if (popups->ignoreReward) {
          // A pack stored the boost when it was bought.
          popups->ignoreReward = false;
        } else {
          // The boost is stored and saved as the popup opens, so it does not depend on the
          // confirm, which only starts it through StartEffect. Each enable without ignoreReward
          // adds it once more.
          UserData::UserDataManager::AddEffect(*popups->shop);
          UserData::UserDataManager::Save(true);
        }
      }
      break;
    }
  }
  const std::size_t entry = _mode >= 2 ? 1 : 0;
  SetText(description, entry < descriptionTexts.size() ? descriptionTexts[entry] : std::string());
}

void UIPopopMainPeriodic::OnConfirm() {
  Engine::Button* button = confirmButton.Get();
  // The first press takes the reward; a second one in the same frame finds the button off, or,
  // when the next reward took the popup at once, lands on a reward the player has not seen.
  const std::int64_t frame = Engine::Time::FrameCount();
  if ((button != nullptr && !button->interactable()) || frame == _confirmFrame) return;
  // Noted before anything is shown or queued, because ShowQueuedPopUp below can run OnEnable
  // within this same press and turn the button on again.
  _confirmFrame = frame;
  if (button != nullptr) button->SetInteractable(false);
  UIPopupMain* popups = PQ::UI::Popop();
  if (popups == nullptr) return;
  bool closingSound = false;
  Reward::RewardMain* rewards = PQ::Rewards();
  if (_mode == 0 && popups->reward) {
    if (Analytics::AnalyticsMain* analytics = PQ::Analytics()) {
      analytics->TrackReward(popups->reward->id, Analytics::PayloadPeriodicAction::Accepted);
    }
    if (popups->reward->effectType == RewardType::AmountOfGem) popups->ShowGemPopUp(true, 1.0f);
    if (rewards != nullptr) rewards->StartEffect(*popups->reward, false);
    // Compares the order of the RewardType values: only types declared with a value above
    // AmountOfGem ask for the closing sound. Gem rewards have the gem display instead.
    closingSound = popups->reward->effectType > RewardType::AmountOfGem;
  } else if (_mode == 2 && popups->shop) {
    if (rewards != nullptr) rewards->StartEffect(*popups->shop, true);
    closingSound = popups->shop->effectType > RewardType::AmountOfGem;
  } else if (_mode == 1 || _mode == 3) {
    // These modes only show the gems arriving; no effect is started and no balance is changed
    // here.
    popups->ShowGemPopUp(true, 1.0f);
    Framework::Core::QVR::Audio().PlaySFX("gem", false);
  }
  popups->isCloseable = true;
  if (!popups->nextPopopIDs.empty() && popups->nextPopopIDs.front() == POPUP_ID) {
    // The next reward follows at once over the same overlay.
    gameObject().SetActive(false);
    popups->ShowQueuedPopUp();
    return;
  }
  popups->ShowPopUp(false, false, closingSound, std::nullopt);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
