/*
 * Runs the heads-up display: it clones missing widgets, wires the header buttons, refreshes header
 * texts and rank state from the saved data, and steps the rooms each frame. Init has to come
 * before Start, because Start hooks up the header that Init may have just cloned. UpdatePerFrame
 * goes from the money texts to the rooms and turns what they report into page notifications.
 * Screen effects come from two pools that Start fills and SpawnEffect reuses or grows.
 */
#include "Game/UI/UIMain.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "Engine/Core/ObjectTemplate.h"
#include "Game/Camera/CameraPagination.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Room/RoomMain.h"
#include "Game/Shell/Formatter.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/Shell/PyrelConstant.h"
#include "Game/Tutorial/TutorialMain.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UserData/UserDataManager.h"
#include "Game/Vorn/VornMain.h"
#include "Game/Vorn/VornValueGetter.h"

namespace Halvex::Vadozu::Pyrel::UI {

namespace {

using UserData::UserDataManager;

// A scene without the template (a test, a bare scene) simply has no such widget.
template <class T>
T* CloneUnder(std::string_view path, Engine::GameObject& parent, std::size_t siblingIndex) {
  const std::string key(path);
  // Looks for the path among the templates and in the factory's cache before cloning, so an
  // unknown path ends in null without a clone attempt.
  if (Engine::ObjectTemplate::Find(key) == nullptr && !Shell::PrefabFactory::CACHE.contains(key)) return nullptr;
  T* clone = Shell::PrefabFactory::GetClone<T>(key, &parent.transform());
  // The sibling index fixes the place among the display's children: Init puts the header at 1 and
  // the side arrows at 2.
  if (clone != nullptr) clone->transform().SetSiblingIndex(siblingIndex);
  return clone;
}

void OpenPopup(const char* id) {
  if (Popop::UIPopupMain* popups = Shell::PQ::UI::Popop()) popups->ShowPopUp(true, true, true, std::string(id));
}

void SetActive(Engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void UIMain::Init() {
  if (_initialized) return;
  _initialized = true;
  // A header handed over earlier through SetHeader is kept; only an empty reference is filled.
  if (!_header) _header = CloneUnder<UIHeader>(Shell::PyrelConstant::UI_HEADER_PATH, gameObject(), 1);
  if (!CameraSideNotif) {
    CameraSideNotif = CloneUnder<Camera::CameraSideNotification>(Shell::PyrelConstant::UI_SIDENOTIF_PATH, gameObject(), 2);
  }
}

void UIMain::Start() {
  if (UIHeader* header = _header.Get()) {
    // The tutorial state is read once here: the rank block and its animation wait for the first
    // mission, the header as a whole for the first collect or a skipped tutorial.
    const bool ranked = Tutorial::TutorialMain::IsCompleteTutorial(Tutorial::TutorialMarker::FirstMission);
    if (Engine::RectTransform* rank = header->rankParent.Get()) rank->gameObject().SetActive(ranked);
    if (Engine::Animation* rankAnim = header->rankAnim.Get()) rankAnim->SetEnabled(ranked);
    header->gameObject().SetActive(Tutorial::TutorialMain::IsCompleteTutorial(Tutorial::TutorialMarker::FirstCollect) ||
                                   Tutorial::TutorialMain::skipTutorial);
    if (Engine::Button* settings = header->settings.Get()) {
      _settingsClick = settings->onClick().Add([] { OpenPopup("Settings"); });
    }
    if (Engine::Button* rank = header->rankButton.Get()) {
      _rankClick = rank->onClick().Add([] { OpenPopup("Mission"); });
    }
  }
  // SpawnEffect takes an inactive entry as free, and these clones are not switched off here, so
  // they are ready for use at once only if their template is kept inactive. An empty template path
  // leaves the pool empty.
  for (int i = 0; i < COLLECT_POOL_COUNT; ++i) {
    if (Engine::GameObject* coin = CreateEffect(ScreenEffect::Collect)) _pooledCollectEffects.emplace_back(coin);
  }
  for (int i = 0; i < TAP_POOL_COUNT; ++i) {
    if (Engine::GameObject* splash = CreateEffect(ScreenEffect::Tap)) _pooledTapEffects.emplace_back(splash);
  }
}

void UIMain::Update() {
  const UIHeader* header = _header.Get();
  // Without a header or its money rect, the last known position stays in place.
  if (header != nullptr && header->moneyRect) _coinWorldPos = header->moneyRect->transform().position();
}

void UIMain::UpdateRankWording() {
  const int level = UserDataManager::data.rank ? UserDataManager::data.rank->level : 0;
  UIHeader* header = _header.Get();
  if (header == nullptr) return;
  if (Engine::Text* rankInfo = header->rankInfo.Get()) rankInfo->SetText(std::to_string(level));
  if (Framework::Asset::AssetChanger* badge = header->rankChanger.Get()) {
    // The number is not capped but the badge is: level 60 shows the text "60" with badge key "49".
    badge->SetValue(std::to_string(std::min(level, MAX_RANK_EMBLEM)));
  }
}

void UIMain::CheckForRankNotification() {
  const Mission::MissionManager* missions = Shell::PQ::MissionManager();
  const UserData::RankProgress* rank = UserDataManager::data.rank.get();
  if (missions == nullptr || rank == nullptr || missions->ranks().empty()) return;
  const int last = static_cast<int>(missions->ranks().size()) - 1;
  // A rank past the table reads its last row; a negative one only comes from a damaged save.
  const int index = std::clamp(rank->level, 0, last);
  const int required = missions->ranks()[static_cast<std::size_t>(index)].missionRequired;
  // Clamping lets a count beyond the requirement still match: 7 claimed of 5 becomes 5 and shows
  // the notice, while 4 of 5 does not.
  ShowRankNotification(std::clamp(rank->completedCount, 0, std::max(required, 0)) == required);
}

void UIMain::UpdateRankProgressBar() {
  UIHeader* header = _header.Get();
  UIGridRankProgress* bar = header != nullptr ? header->rankProgress.Get() : nullptr;
  if (bar == nullptr || Mission::MissionManager::rank.rankList.empty()) return;
  const UserData::RankProgress* rank = UserDataManager::data.rank.get();
  const int level = rank != nullptr ? rank->level : 0;
  // Every rank requires a mission; the bar needs one cell at least.
  const int required = std::max(Mission::MissionManager::rank.GetRequiredMission(level), 1);
  // The bar counts as full only when both numbers are equal, so a surplus has to be cut here: 7 of
  // 5 is passed as 5 of 5, which brings up the rank-up button.
  bar->SetValue(std::clamp(rank != nullptr ? rank->completedCount : 0, 0, required), required);
}

void UIMain::UpdateMissionProgress() {
  UIHeader* header = _header.Get();
  if (UIMissionProgressCollections* row = header != nullptr ? header->missionProgress.Get() : nullptr) {
    row->UpdateMissionProgress();
  }
}

void UIMain::ShowRankNotification(bool show) {
  UIHeader* header = _header.Get();
  if (header == nullptr) return;
  SetActive(header->rankNotification.Get(), show);
  SetActive(header->rankBacklight.Get(), show);
  SetActive(header->rankGlow.Get(), show);
  // Play stops every other clip.
  if (Engine::Animation* rankAnim = header->rankAnim.Get()) rankAnim->Play(show ? "rank_glow" : "rank_idle");
}

void UIMain::SetLabel(Engine::Text* label, const std::string& text) {
  // Setting the same text again would parse it again for nothing.
  if (label != nullptr && label->text() != text) label->SetText(text);
}

// The order matters. The income text is written before the passive total is reset, and the reset
// comes before the rooms are stepped; zeroing it later would wipe out what they have just added.
void UIMain::UpdatePerFrame() {
  Vorn::VornValueGetter* value = Shell::PQ::Vorn::Value();
  if (UIHeader* header = _header.Get()) {
    SetLabel(header->money.Get(), Shell::Formatter::DoubleToCurrency(UserDataManager::data.money, false));
    if (value != nullptr) {
      SetLabel(header->moneyPerSecond.Get(), Shell::Formatter::DoubleToCurrency(value->activeDps(), false) + PER_SECOND_SUFFIX);
    }
  }
  // The rooms' frame steps below add the passive income up again.
  if (value != nullptr) value->SetPassiveDps(0);
  Camera::CameraPagination* pages = Shell::PQ::Camera::Page();
  const auto& saved = UserDataManager::data.buildings;
  // This pass only switches notifications on, for buildings that can be unlocked but are not built
  // yet, and uses the index in the saved list as the page number. The room loop below may set the
  // same page again.
  for (std::size_t index = 0; index < saved.size(); ++index) {
    if (pages != nullptr && saved[index].isReadyToUnlock && !saved[index].isBuilt) {
      pages->ShowNotification(static_cast<int>(index), true);
    }
  }
  Vorn::VornMain* main = Shell::PQ::Vorn::Main();
  if (main == nullptr) return;
  // Must run before the Contains calls below, so that they answer for this frame.
  _inView.Update();
  for (auto& [id, building] : main->buildings) {
    int toDo = 0;
    int buildingId = -1;
    bool shown = true;
    for (const Engine::Ref<Room::RoomMain>& entry : building.rooms) {
      Room::RoomMain* room = entry.Get();
      if (room == nullptr) continue;
      // The first live room supplies the building's id, and visibility is looked up once for all
      // its rooms. A building with no live room keeps -1 and leaves its page notification
      // untouched.
      if (buildingId < 0) {
        buildingId = room->buildingId;
        shown = _inView.Contains(buildingId);
      }
      // Rooms out of view are stepped too, with false, since their income still has to be added
      // up; skipping them would lower the passive total.
      room->UpdatePerFrame(shown);
      // Read after the step, so that a change made by the step counts in this frame.
      toDo += room->hasSomethingToDo ? 1 : 0;
    }
    // Called with false as well, which clears the notification once the last task is done.
    if (pages != nullptr && buildingId >= 0) pages->ShowNotification(buildingId, toDo > 0);
  }
}

Engine::GameObject* UIMain::CreateEffect(ScreenEffect type) {
  const std::string& path = type == ScreenEffect::Collect ? collectEffectPrefab : tapEffectPrefab;
  if (path.empty()) return nullptr;
  Engine::GameObject* parent = effectParent ? effectParent.Get() : &gameObject();
  return Shell::PrefabFactory::GetClone(path, &parent->transform());
}

// Reuses the first inactive effect of the matching pool, or clones a new one when all are busy. An
// effect returns to the pool simply by becoming inactive; nothing here switches it off.
void UIMain::SpawnEffect(Engine::Vector3 position, ScreenEffect type) {
  std::vector<Engine::Ref<Engine::GameObject>>& pool = type == ScreenEffect::Collect ? _pooledCollectEffects : _pooledTapEffects;
  // Destroyed effects must go first, because the search below dereferences each entry.
  std::erase_if(pool, [](const Engine::Ref<Engine::GameObject>& entry) { return !entry; });
  Engine::GameObject* effect = nullptr;
  for (const Engine::Ref<Engine::GameObject>& entry : pool) {
    if (!entry->activeSelf()) {
      effect = entry.Get();
      break;
    }
  }
  if (effect != nullptr) {
    effect->SetActive(true);
    // A reused effect keeps its old place among its siblings, so it is moved to the end to be
    // drawn on top.
    effect->transform().SetAsLastSibling();
  } else {
    // The test is "more than", so a pool of 55 busy effects still gets a 56th, and at 56 the
    // request is dropped without a trace.
    if (static_cast<int>(pool.size()) > MAX_POOLED_COUNT) return;
    effect = CreateEffect(type);
    if (effect == nullptr) return;
    // A template kept inactive (so that the first frame's pool stays idle) is shown here.
    effect->SetActive(true);
    pool.emplace_back(effect);
  }
  // Placed after activation on both paths, so code that runs while the effect is being enabled
  // still sees the former position.
  effect->transform().SetPosition(position);
}

}  // namespace Halvex::Vadozu::Pyrel::UI
