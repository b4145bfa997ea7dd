/*
 * Fills the rank popup at each activation and closes it on confirm. The number and frame come from
 * the saved rank, the title and badge from the mission manager; without that manager these two
 * keep their earlier content.
 */
#include "Game/UI/Popop/UIPopopMainRank.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "Game/Mission/MissionManager.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

void UIPopopMainRank::Awake() {
  IdlingPopop::Awake();
  if (Engine::Button* button = confirmButton.Get()) _confirmClick = button->onClick().Add([this] { OnConfirm(); });
}

void UIPopopMainRank::ResetState() {
  IdlingPopop::ResetState();
  if (Engine::RectTransform* rect = iconRect.Get()) rect->SetAnchoredPosition({0, 0});
}

void UIPopopMainRank::OnEnable() {
  ResetState();
  // OnConfirm turns the button off, so each showing has to turn it on again.
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(true);
  const auto& rank = UserData::UserDataManager::data.rank;
  const int level = rank ? rank->level : 0;
  std::string info = rankInfoTemplate;
  // Only the first token is replaced, and 7 is its length: "Rank {value}" at level 12 becomes
  // "Rank 12". A template without the token is shown as it stands.
  if (const std::size_t at = info.find("{value}"); at != std::string::npos) info.replace(at, 7, std::to_string(level));
  if (Engine::Text* text = rankInfo.Get()) text->SetText(Shell::Formatter::GetLargeSmallText(info, RANK_INFO_LARGE_SIZE));
  if (const Mission::MissionManager* missions = Shell::PQ::MissionManager()) {
    const Mission::RankDetail detail = missions->GetRankData();
    if (Engine::Text* text = rankTitle.Get()) text->SetText(detail.RankName);
    if (Framework::Asset::AssetChanger* changer = iconChanger.Get()) changer->SetValue(std::to_string(detail.RankAssetId));
  }
  if (Framework::Asset::AssetChanger* changer = frameChanger.Get()) {
    // Higher ranks share the last frame: level 12 asks for "12", level 60 for "49".
    changer->SetValue(std::to_string(std::min(level, MAX_FRAME)));
  }
}

void UIPopopMainRank::OnConfirm() {
  if (Engine::Button* button = confirmButton.Get()) button->SetInteractable(false);
  UIPopupMain* popups = Shell::PQ::UI::Popop();
  if (popups == nullptr) return;
  // ShowPopUp returns early from a hide while this is false, so it must be set before the call.
  popups->isCloseable = true;
  // The overlay's going releases the queued reveals of the rank-up.
  popups->ShowPopUp(false, false, false, std::nullopt);
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
