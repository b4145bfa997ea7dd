/*
 * Drives one mission button from the mission data pushed into it. UpdateProgress decides whether
 * the mission is new, stores a copy and then refreshes the bar, count and icon from that copy. A
 * press looks the mission up again among the active ones and either claims it or opens the popup.
 * A claim raises _onFinishPlay, which blocks further updates of that completed mission until
 * ResetAnim clears it, so the owner calls ResetAnim before UpdateProgress.
 */
#include "Game/UI/UIMissionProgress.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Scheduler/SchedulerManager.h"
#include "Game/Mission/MissionClaim.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Mission/MissionTexts.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::UI {

using Mission::MissionTexts;
using UserData::MissionCategory;

namespace {

// The same mission as far as the button is concerned: its progress may have moved.
bool SameMission(const UserData::MissionData& a, const UserData::MissionData& b) {
  return a.category == b.category && a.targetId == b.targetId && a.goal == b.goal;
}

float Fraction(const UserData::MissionData& mission) {
  // Written as a negation so that NaN is caught along with zero and negative goals, none of which
  // can be divided by. Otherwise 3 of 12 gives 0.25, and 15 of 12 is clamped to 1.
  if (!(mission.goal > 0.0)) return mission.IsComplete() ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(mission.progress) / static_cast<float>(mission.goal), 0.0f, 1.0f);
}

void SetActive(Engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

// The first call fixes whether the button is enabled and hooks up the press; later calls merely
// refresh the bar. _button must be wired before that first call, because the flag is set up front
// and the subscription is not tried again.
void UIMissionProgress::Init(bool enableButton) {
  if (!_initialized) {
    _initialized = true;
    if (Engine::Button* button = _button.Get()) {
      button->SetEnabled(enableButton);
      _click = button->onClick().Add([this] { OnButtonClicked(); });
    }
    _finishIdleAnimationPlayed = false;
  }
  if (_data) {
    if (Engine::Image* bar = _missionBar.Get()) bar->SetFillAmount(_data->IsComplete() ? 1.0f : Fraction(*_data));
  }
}

// Returns the button to the state of a fresh mission; clearing both flags lets the finish sequence
// run again for it.
void UIMissionProgress::PlayStart() {
  if (Engine::Animation* anim = _anim.Get()) anim->Play(START_CLIP);
  playedAnim = START_CLIP;
  _onFinishPlay = false;
  _finishIdleAnimationPlayed = false;
  SetActive(_glowingAnim.Get(), false);
}

// Does nothing unless a claim has started the finish clip, so it can be called on each refresh
// without restarting a running mission's animation.
void UIMissionProgress::ResetAnim() {
  if (!_onFinishPlay) return;
  if (Engine::Animation* anim = _anim.Get()) anim->Stop();
  SetActive(_glowingAnim.Get(), false);
  if (Engine::Image* finish = _finishIcon.Get()) finish->gameObject().SetActive(false);
  // The finish clip ends at scale 0, so without this the next mission in the slot could stay
  // invisible.
  transform().SetLocalScale({1.0f, 1.0f, 0.0f});
  PlayStart();
}

void UIMissionProgress::UpdateProgress(const UserData::MissionData& mission) {
  // Compared before _data is overwritten below, since afterwards the two would always match and
  // the start clip would never play.
  const bool same = _data && SameMission(*_data, mission);
  // The claimed mission may be reported again while its finish clip runs; redrawing it would
  // disturb the clip.
  if (same && mission.IsComplete() && _onFinishPlay) return;
  if (!same) PlayStart();
  _data = mission;
  ShowProgress(Fraction(mission));
  UpdateIcon();
}

// Requires _data to be set, as it is read without a check; UpdateProgress stores the mission just
// before calling.
void UIMissionProgress::ShowProgress(float fraction) {
  const UserData::MissionData& mission = *_data;
  const bool complete = mission.IsComplete();
  if (!_hasShown || mission.progress != _shownProgress || mission.goal != _shownGoal) {
    _hasShown = true;
    _shownProgress = mission.progress;
    _shownGoal = mission.goal;
    if (Engine::Text* text = _missionInfoText.Get()) {
      // All or nothing: the staff mission reads as one step to take.
      text->SetText(mission.category == MissionCategory::OwnStaffLevel
                        ? std::string("0/1")
                        : MissionTexts::Amount(mission.category, mission.progress) + "/" +
                              MissionTexts::Amount(mission.category, mission.goal));
    }
  }
  if (Engine::Image* bar = _missionBar.Get()) bar->SetFillAmount(complete ? 1.0f : fraction);
  if (Engine::Image* finish = _finishIcon.Get()) finish->gameObject().SetActive(complete);
  if (Engine::Image* icon = _missionIcon.Get()) icon->gameObject().SetActive(!complete);
  SetActive(_missionInfo.Get(), !complete);
  if (complete && _anim && !_finishIdleAnimationPlayed) {
    // Raised when the idle clip is scheduled, not when it plays, so repeated updates during the
    // delay do not queue it again.
    _finishIdleAnimationPlayed = true;
    Framework::Core::QVR::Scheduler().WaitForSeconds(
        FINISH_IDLE_DELAY,
        [self = Engine::Ref<UIMissionProgress>(this)] {
          UIMissionProgress* button = self.Get();
          // The button may have been destroyed or claimed during the wait. In the second case the
          // idle clip would cut off the finish clip.
          if (button == nullptr || button->_onFinishPlay) return;
          if (Engine::Animation* anim = button->_anim.Get()) anim->Play(FINISH_IDLE_CLIP);
        },
        true, "Mission Finish Idle");
  }
}

void UIMissionProgress::UpdateIcon() {
  const bool room = _data->category == MissionCategory::UpgradeRoom;
  if (Engine::Text* label = _missionIconText.Get()) {
    label->gameObject().SetActive(room);
    if (room) {
      const std::string number = Vorn::VornValueGetter::GetRoomNumber(_data->targetId);
      if (label->text() != number) label->SetText(number);
    }
  }
  const std::string_view key = MissionTexts::IconKey(_data->category);
  // Comes after the room label on purpose: two room upgrades in a row share an icon key but can
  // differ in room number.
  if (key == _shownIcon) return;
  _shownIcon = std::string(key);
  if (Framework::Asset::AssetChanger* changer = _iconChanger.Get()) changer->SetValue(_shownIcon);
}

void UIMissionProgress::OnButtonClicked() {
  if (!_data) return;
  Mission::MissionManager* missions = Shell::PQ::MissionManager();
  if (missions == nullptr) return;
  // Looks up the live entry, because _data is a copy from the last refresh and may be out of date
  // by the time of the press.
  const UserData::MissionData* entry = Mission::MissionClaim::FindActive(*_data, _index);
  if (entry != nullptr && entry->IsComplete()) {
    const std::int64_t frame = Engine::Time::FrameCount();
    if (frame == _claimFrame) return;
    _claimFrame = frame;
    // Set before the claim, so that a refresh arriving during it already finds the finish state.
    _onFinishPlay = true;
    _finishIdleAnimationPlayed = false;
    if (Engine::Animation* anim = _anim.Get()) anim->Play(FINISH_CLIP);
    playedAnim = FINISH_CLIP;
    missions->ClaimMission(*entry);
    missions->GenerateNewMissionFromSeed();
    return;
  }
  // The selection is stored first, so the popup can read it as it opens.
  missions->selectedViewMissionIndex = _index;
  if (Popop::UIPopupMain* popups = Shell::PQ::UI::Popop()) popups->ShowPopUp(true, true, true, "Mission");
}

}  // namespace Halvex::Vadozu::Pyrel::UI
