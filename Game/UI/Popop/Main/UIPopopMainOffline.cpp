/*
 * Fills the money popup whenever it is enabled and pays out when the collect button is pressed.
 * OnEnable takes the mode from UIPopupMain::descriptionIndex and picks the source by it: the
 * TimesOffliner record in mode 0, the skip values of UIPopupMain otherwise. OnCollect relies on
 * that stored mode, so OnEnable has to run first. Only mode 0 pays there, through TimesMain.
 */
#include "Game/UI/Popop/Main/UIPopopMainOffline.h"

#include <algorithm>
#include <optional>

#include "Engine/Core/GameObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/Times/TimesMain.h"
#include "Game/Times/TimesOffliner.h"
#include "Game/UI/Popop/PopupTexts.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

namespace {

constexpr auto SetText = PopupTexts::SetText;

using Shell::PQ;

// Puts the number in place of each occurrence of the key and searches on behind the inserted
// digits. The key must not be empty: an empty one matches at every position and the loop would not
// end.
void Replace(std::string& text, const std::string& key, long long value) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
    const std::string number = std::to_string(value);
    text.replace(at, key.size(), number);
    at += number.size();
  }
}

void SetAsset(const Engine::Ref<Framework::Asset::AssetChanger>& changer, int value) {
  if (Framework::Asset::AssetChanger* target = changer.Get()) target->SetValue(std::to_string(value));
}

}  // namespace

void UIPopopMainOffline::Awake() {
  IdlingPopop::Awake();
  if (Engine::Button* button = collectButton.Get()) _collectClick = button->onClick().Add([this] { OnCollect(); });
}

// Splits the time by division and remainder and drops the odd seconds. 93784 seconds give 93784 /
// 86400 = 1 day, the remaining 7384 give 2 hours, and the last 184 give 3 minutes. Negative input
// counts as 0.
std::string UIPopopMainOffline::TimeText(long long seconds) const {
  seconds = std::max(0LL, seconds);
  std::string text = descriptionText;
  Replace(text, "{Day}", seconds / 86400);
  Replace(text, "{Hour}", seconds % 86400 / 3600);
  Replace(text, "{Minute}", seconds % 3600 / 60);
  return text;
}

void UIPopopMainOffline::OnEnable() {
  ResetState();
  const UIPopupMain* popups = PQ::UI::Popop();
  _mode = popups != nullptr ? popups->descriptionIndex : 0;

  const int level = UserData::UserDataManager::data.rank ? UserData::UserDataManager::data.rank->level : 0;
  SetText(rankInfo, "Peringkat " + std::to_string(level));
  if (const Mission::MissionManager* missions = PQ::MissionManager()) {
    const Mission::RankDetail detail = missions->GetRankData();
    SetText(rankTitle, detail.RankName);
    SetAsset(rankChanger, detail.RankAssetId);
    // Ranks past the last emblem keep the last one.
    SetAsset(emblemChanger, std::min(detail.Rank, UIMain::MAX_RANK_EMBLEM));
  }
  if (Engine::Transform* picture = icon.Get()) picture->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (Engine::Button* button = collectButton.Get()) button->SetInteractable(true);

  long long seconds = 0;
  double amount = 0;
  // With neither source at hand, both values stay 0 and the popup shows a zero amount.
  if (_mode == 0) {
    const Times::TimesMain* times = PQ::Times();
    if (const Times::TimesOffliner* away = times != nullptr ? times->offliner.Get() : nullptr) {
      seconds = away->second;
      amount = away->income;
    }
  } else if (popups != nullptr) {
    seconds = popups->skipSecond;
    amount = popups->skipBonus;
  }
  _bonusIncome = amount;
  SetText(money, Shell::Formatter::DoubleToCurrency(amount));
  SetText(time, TimeText(seconds));
}

void UIPopopMainOffline::OnCollect() {
  Engine::Button* button = collectButton.Get();
  if (button != nullptr && !button->interactable()) return;
  // Switched off before the payment, so a further press ends at the check above until OnEnable
  // turns the button on again.
  if (button != nullptr) button->SetInteractable(false);
  // The amount waits in the progress until this press, so it is paid once even across a crash
  // (a time skip was paid when it was bought).
  if (_mode == 0) {
    if (Times::TimesMain* times = PQ::Times()) times->CollectOfflineIncome(1.0);
  }
  UIPopupMain* popups = PQ::UI::Popop();
  if (popups == nullptr) return;
  popups->isCloseable = true;
  popups->ShowPopUp(false, false, true, std::nullopt);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
