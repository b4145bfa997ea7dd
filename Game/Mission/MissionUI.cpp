/*
 * Drives one mission row: SetData stores the mission and refreshes description, progress and icon,
 * while a press on the button runs FinishMission. The refreshes compare against what was last
 * shown, so they can be called often without rewriting labels. A claim goes to the mission manager
 * first, then planning fills the list again, and last come the popup's bar and the coins. The
 * claim frame is shared by the claim and by UpdateProgress, which together keep the button locked
 * for the rest of that frame.
 */
#include "Game/Mission/MissionUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Game/Mission/MissionClaim.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Mission/MissionPopop.h"
#include "Game/Mission/MissionTexts.h"
#include "Game/Shell/PQ.h"
#include "Game/UI/UIMain.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::Mission {

using UserData::MissionCategory;

namespace {

void SetLabel(Engine::Text* label, const std::string& text) {
  if (label != nullptr && label->text() != text) label->SetText(text);
}

bool SameMission(const UserData::MissionData& a, const UserData::MissionData& b) {
  return a.category == b.category && a.targetId == b.targetId && a.goal == b.goal && a.progress == b.progress;
}

// A point of the unit disc, uniformly.
Engine::Vector2 InsideUnitCircle() {
  // Draws from the enclosing square and rejects points outside the circle, which keeps the spread
  // even; about 79% of the draws (pi / 4) are accepted.
  for (;;) {
    const Engine::Vector2 point{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f)};
    if (point.x * point.x + point.y * point.y <= 1.0f) return point;
  }
}

}  // namespace

void MissionUI::Awake() {
  if (Engine::Button* button = finishButton.Get()) _finishClick = button->onClick().Add([this] { FinishMission(); });
}

void MissionUI::OnEnable() {
  if (Engine::Button* button = finishButton.Get()) button->SetInteractable(true);
  if (_initialized) return;
  _initialized = true;
  UpdateContentDescription();
}

void MissionUI::SetData(const UserData::MissionData& mission) {
  // Progress is left out on purpose of this test: the description depends on category, target and
  // goal only, so a progress step does not fetch the localised text again.
  const bool another = !_hasShown || mission.category != data.category || mission.targetId != data.targetId ||
                       mission.goal != data.goal;
  data = mission;
  if (another) SetLabel(description.Get(), MissionTexts::Description(data));
  UpdateProgress();
  UpdateIcon();
}

void MissionUI::UpdateContentDescription() {
  SetLabel(description.Get(), MissionTexts::Description(data));
  // Forgetting what was shown makes UpdateProgress write its label even though the mission is
  // unchanged.
  _hasShown = false;
  UpdateProgress();
}

void MissionUI::UpdateProgress() {
  const bool complete = data.IsComplete();
  if (Engine::Button* button = finishButton.Get()) {
    button->gameObject().SetActive(complete);
    // In the frame of a claim the row may already hold the next mission; if that one is complete
    // too, its button stays locked until a refresh in a later frame.
    if (complete && Engine::Time::FrameCount() != _claimFrame) button->SetInteractable(true);
  }
  // The button is handled above this return, so its state is brought up to date even when the
  // label needs no change.
  if (_hasShown && SameMission(_shown, data)) return;
  _shown = data;
  _hasShown = true;
  std::string text;
  if (data.category == MissionCategory::OwnStaffLevel) {
    // All or nothing: the mission reads as one step to take.
    text = "0 / 1";
  } else {
    text = MissionTexts::Amount(data.category, data.progress) + " / " + MissionTexts::Amount(data.category, data.goal);
  }
  SetLabel(progressInfo.Get(), text);
}

void MissionUI::UpdateIcon() {
  const bool room = data.category == MissionCategory::UpgradeRoom;
  if (Engine::Text* label = iconText.Get()) {
    label->gameObject().SetActive(room);
    if (room) SetLabel(label, Vorn::VornValueGetter::GetRoomNumber(data.targetId));
  }
  const std::string key(MissionTexts::IconKey(data.category));
  // Both start out empty, so a category without an icon key leaves the changer untouched on a
  // fresh row.
  if (key == _assetIcon) return;
  _assetIcon = key;
  if (Framework::Asset::AssetChanger* changer = iconChanger.Get()) changer->SetValue(key);
}

void MissionUI::FinishMission() {
  const std::int64_t frame = Engine::Time::FrameCount();
  MissionManager* missions = Shell::PQ::MissionManager();
  // The claim works on the entry found in the active list, not on the row's own copy, whose
  // progress may be out of date.
  const UserData::MissionData* entry = MissionClaim::FindActive(data, index);
  if (frame == _claimFrame || missions == nullptr || entry == nullptr || !entry->IsComplete()) return;
  // Set before the claim, so a refresh set off by the calls below already sees the lock. The entry
  // is not read again once ClaimMission has run.
  _claimFrame = frame;
  if (Engine::Button* button = finishButton.Get()) button->SetInteractable(false);
  missions->ClaimMission(*entry);
  missions->GenerateNewMissionFromSeed();
  OnFinishMission();
}

void MissionUI::OnFinishMission() {
  if (!gameObject().activeInHierarchy()) return;
  if (MissionPopop* popup = MissionPopop::instance()) popup->AddRankProgress();
  UI::UIMain* display = Shell::PQ::UI::Main();
  Engine::Button* button = finishButton.Get();
  if (display == nullptr || button == nullptr) return;
  const Engine::Vector3 origin = button->transform().position();
  for (int i = 0; i < CLAIM_COIN_COUNT; ++i) {
    const Engine::Vector2 offset = InsideUnitCircle();
    // Each offset lies within the unit disc, so a coin starts at most 44 units from the button: an
    // offset of (0.5, -0.5) shifts it by 22 and -22.
    display->SpawnEffect({origin.x + offset.x * CLAIM_COIN_SPREAD, origin.y + offset.y * CLAIM_COIN_SPREAD, 0.0f},
                         UI::ScreenEffect::Collect);
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Mission
