/*
 * Draws the mission popup from the saved progress and keeps it in step with claims. OnEnable fills
 * the texts, sets the bar's target and refreshes the rows and reward state; Update then moves the
 * bar toward that target frame by frame. A claim arrives through the manager's event, which
 * advances the target by one and redraws the rows. The reward state swaps the bar for the rank-up
 * button once enough missions are claimed, after a delay guarded by a generation counter.
 */
#include "Game/Mission/MissionPopop.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Scheduler/SchedulerManager.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/UIMain.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::Mission {

using UserData::UserDataManager;

namespace {

// A save without a rank reads as level 0 with nothing claimed, so the popup can still be drawn.
int RankLevel() { return UserDataManager::data.rank ? UserDataManager::data.rank->level : 0; }
int CompletedCount() { return UserDataManager::data.rank ? UserDataManager::data.rank->completedCount : 0; }

// Switches from this popup to another one: the overlay stays, so no queued popup slips in.
void SwitchTo(const char* id) {
  UI::Popop::UIPopupMain* popups = Shell::PQ::UI::Popop();
  if (popups == nullptr) return;
  popups->ShowPopUp(false, true, false, std::nullopt);
  popups->ShowPopUp(true, true, true, std::string(id));
}

void SetActive(Engine::Component* component, bool active) {
  if (component != nullptr) component->gameObject().SetActive(active);
}

}  // namespace

// Both handlers disable their own button before switching, so a second tap cannot start a second
// switch; OnEnable makes them pressable again. The rank-up button is hidden too, and comes back
// through RefreshRewardStatus.
void MissionPopop::Awake() {
  if (Engine::Button* button = settingButton.Get()) {
    _settingClick = button->onClick().Add([this] {
      settingButton->SetInteractable(false);
      SwitchTo("Settings");
    });
  }
  if (Engine::Button* button = rewardIconButton.Get()) {
    _rankUpClick = button->onClick().Add([this] {
      rewardIconButton->SetInteractable(false);
      rewardIconButton->gameObject().SetActive(false);
      SwitchTo("Prestige Warning");
    });
  }
}

void MissionPopop::OnEnable() {
  MissionManager* missions = Shell::PQ::MissionManager();
  // OnEnable runs at every showing, so the flag keeps the popup from subscribing again and
  // counting one claim several times.
  if (!_initialized) {
    if (missions != nullptr) _missionFinished = missions->OnMissionFinishedEvent.Add([this] { OnMissionFinish(); });
    _initialized = true;
  }
  for (Engine::Button* button : {settingButton.Get(), rewardIconButton.Get()}) {
    if (button != nullptr) button->SetInteractable(true);
  }
  const int level = RankLevel();
  if (Engine::Text* label = rankInfo.Get()) label->SetText("Peringkat " + std::to_string(level));
  if (missions != nullptr) {
    const RankDetail detail = missions->GetRankData();
    if (Engine::Text* label = rankTitle.Get()) label->SetText(detail.RankName);
    if (Framework::Asset::AssetChanger* badge = rankChanger.Get()) badge->SetValue(std::to_string(detail.RankAssetId));
  }
  if (Framework::Asset::AssetChanger* emblem = emblemChanger.Get()) {
    // Levels above MAX_RANK_EMBLEM share the last emblem.
    emblem->SetValue(std::to_string(std::min(level, UI::UIMain::MAX_RANK_EMBLEM)));
  }
  const int maximum = RequiredMissions();
  if (Engine::Slider* bar = rankProgressBar.Get()) bar->SetMaxValue(static_cast<float>(maximum));
  // Claims beyond the requirement are cut off: 7 claimed of 5 gives a target of 5 and the text "5
  // / 5". The target has to be set before WriteProgressInfo, which prints it.
  _targetRankBarValue = static_cast<float>(std::clamp(CompletedCount(), 0, maximum));
  WriteProgressInfo();
  StartBar();
  RefreshMissionList();
  RefreshRewardStatus();
}

void MissionPopop::OnDestroy() {
  // The subscription removes itself, also when the manager has gone first.
  _missionFinished.Reset();
}

void MissionPopop::Update() {
  if (!_isInterpolatingRankBar) return;
  Engine::Slider* bar = rankProgressBar.Get();
  if (bar == nullptr) {
    _isInterpolatingRankBar = false;
    return;
  }
  // Each frame covers a tenth of what is left, so from 2 to 3 the bar reads 2.1, 2.19, 2.271 and
  // so on. The remainder only shrinks by a factor, so without the snap the bar would keep
  // creeping; here it drops below 0.01 on the 44th frame and the movement ends. The speed follows
  // the frame rate, as no elapsed time enters the step.
  float value = bar->value() + (_targetRankBarValue - bar->value()) * BAR_STEP;
  if (std::abs(value - _targetRankBarValue) < BAR_SNAP) {
    value = _targetRankBarValue;
    _isInterpolatingRankBar = false;
  }
  bar->SetValue(value, false);
}

// The empty test comes first because GetRequiredMission throws on an empty table. A result of at
// least 1 also keeps the upper bound of the callers' clamps above their lower bound of 0.
int MissionPopop::RequiredMissions() const {
  // Every rank requires at least one mission; a table that says otherwise still gets a bar.
  return std::max(MissionManager::rank.rankList.empty() ? 1 : MissionManager::rank.GetRequiredMission(RankLevel()), 1);
}

void MissionPopop::StartBar() { _isInterpolatingRankBar = true; }

// Prints the target and not the bar's moving value, so the number changes at once while the bar
// catches up.
void MissionPopop::WriteProgressInfo() {
  if (Engine::Text* label = rankProgressInfo.Get()) {
    label->SetText(std::to_string(static_cast<int>(_targetRankBarValue)) + " / " + std::to_string(RequiredMissions()));
  }
}

void MissionPopop::RefreshMissionList() {
  const auto& active = UserDataManager::data.mission.activeMissions;
  // Rows follow the active list by position: with two active missions and three rows, the third is
  // hidden. The index is written again at each refresh because a claim takes a mission off the
  // list and moves the later ones up.
  for (std::size_t i = 0; i < managers.size(); ++i) {
    MissionUI* row = managers[i].Get();
    if (row == nullptr) continue;
    if (i < active.size()) {
      row->index = static_cast<int>(i);
      row->SetData(active[i]);
      row->gameObject().SetActive(true);
    } else {
      row->gameObject().SetActive(false);
    }
  }
}

void MissionPopop::RefreshRewardStatus() {
  if (!_initialized && !gameObject().activeInHierarchy()) return;
  // Raised before the early return below, so any call that gets this far cancels a reveal still
  // waiting.
  ++_revealGeneration;
  if (MissionManager::rank.rankList.empty()) return;
  const int last = static_cast<int>(MissionManager::rank.rankList.size()) - 1;
  // The clamp makes a rank past the table read its last row, as MissionRank::RowFor does.
  const int required = MissionManager::rank.rankList[static_cast<std::size_t>(std::clamp(RankLevel(), 0, last))].missionRequired;
  Engine::Image* icon = rewardIcon.Get();
  if (CompletedCount() < required) {
    SetActive(rankProgressBar.Get(), true);
    SetActive(rewardIconButton.Get(), false);
    const UI::UIMain* display = Shell::PQ::UI::Main();
    _rewardIconMaterial = display != nullptr ? display->greyscaleMaterial : nullptr;
    if (icon != nullptr) {
      icon->SetColor(GREY_TINT);
      // The reward clip scales this icon, so its pose is put back to neutral in case the pulse was
      // under way.
      icon->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
      icon->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (Engine::Animation* anim = rewardIconAnim.Get()) anim->Stop();
    return;
  }
  _rewardIconMaterial = nullptr;
  if (icon != nullptr) icon->SetColor(Engine::Color::White());
  SetActive(rankProgressBar.Get(), false);
  // Each showing reveals the button anew, so it always arrives with its animation.
  SetActive(rewardIconButton.Get(), false);
  // The callback compares this copy with the current counter. A reveal scheduled at generation 4
  // does nothing if another refresh has raised it to 5 within the 0.75 seconds. The Ref is tested
  // first because the popup may be gone by then.
  const int generation = _revealGeneration;
  Framework::Core::QVR::Scheduler().WaitForSeconds(
      RANK_UP_DELAY,
      [self = Engine::Ref<MissionPopop>(this), generation] {
        MissionPopop* popup = self.Get();
        if (popup == nullptr || popup->_revealGeneration != generation) return;
        SetActive(popup->rewardIconButton.Get(), true);
        if (Engine::Animation* anim = popup->rewardIconAnim.Get()) anim->Play();
      },
      true, "Mission Rank Up");
}

void MissionPopop::AddRankProgress() {
  const int maximum = RequiredMissions();
  // The row's claim and the manager's event both report one claim: the bar follows the save.
  const float claimed = static_cast<float>(std::clamp(CompletedCount(), 0, maximum));
  // With 5 required, a target of 2 and 3 claims saved, the first report moves the target to 3 and
  // the second finds 3 < 3 false and leaves it. RefreshRewardStatus still runs both times, and the
  // counter lets just the later reveal through.
  if (_targetRankBarValue < static_cast<float>(maximum) && _targetRankBarValue < claimed) {
    _targetRankBarValue += 1.0f;
    StartBar();
    WriteProgressInfo();
  }
  RefreshRewardStatus();
}

// Relies on the save already holding the claim when the event is raised, since both calls read it
// from there.
void MissionPopop::OnMissionFinish() {
  AddRankProgress();
  RefreshMissionList();
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
