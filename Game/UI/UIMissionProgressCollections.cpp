/*
 * Keeps a row of mission buttons in step with the player's active missions. The first
 * UpdateMissionProgress runs Init, which sizes the grid and clones the buttons; from then on the
 * same buttons are reused, and slots without a mission are hidden rather than destroyed.
 */
#include "Game/UI/UIMissionProgressCollections.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/UserData/UserDataManager.h"

namespace Halvex::Vadozu::Pyrel::UI {

void UIMissionProgressCollections::Init() {
  _initialized = true;
  const float width = _gridLayoutParent ? _gridLayoutParent->rect().width : 0.0f;
  // A width of 440 gives (440 - 140) / 3 = 100, while 500 gives 120 and is cut to 110. With no
  // parent the width is 0, and the result of about 46.7 is raised to 95.
  _gridSize = std::clamp(std::abs((width - 140.0f) / 3.0f), MIN_GRID_SIZE, MAX_GRID_SIZE);
  if (Engine::GridLayoutGroup* grid = _gridLayout.Get()) {
    grid->SetCellSize({_gridSize, _gridSize});
    grid->SetSpacing({GRID_SPACING, 0.0f});
  }
  Engine::Transform* parent = _gridLayoutParent ? &_gridLayoutParent->transform() : &transform();
  const float iconScale = _gridSize < LARGE_GRID_SIZE ? SMALL_ICON_SCALE : LARGE_ICON_SCALE;
  for (int i = 0; i < _maxCount && !_missionProgressPrefab.empty(); ++i) {
    UIMissionProgress* button = Shell::PrefabFactory::GetClone<UIMissionProgress>(_missionProgressPrefab, parent);
    if (button == nullptr) break;
    if (i == 0) {
      const Engine::Vector3 scale = button->transform().localScale();
      // The template's scale is read from the first clone and applied to them all.
      _fixedSize = {scale.x, scale.y};
    }
    button->gameObject().SetName("Mission " + std::to_string(i));
    button->gameObject().SetActive(true);
    button->transform().SetLocalScale({_fixedSize.x, _fixedSize.y, 0.0f});
    button->_index = i;
    if (Engine::RectTransform* icon = button->iconRect.Get()) icon->transform().SetLocalScale({iconScale, iconScale, 0.0f});
    _missionProgress.emplace_back(button);
  }
}

void UIMissionProgressCollections::UpdateMissionProgress() {
  if (!_initialized) Init();
  const auto& active = UserData::UserDataManager::data.mission.activeMissions;
  // Missions beyond the number of buttons are not shown.
  _currentMission = static_cast<int>(std::min(active.size(), _missionProgress.size()));
  for (std::size_t i = 0; i < _missionProgress.size(); ++i) {
    UIMissionProgress* button = _missionProgress[i].Get();
    if (button == nullptr) continue;
    if (i < active.size()) {
      button->gameObject().SetActive(true);
      // Must precede UpdateProgress, which ignores a completed mission while the finish state from
      // a claim is still set.
      button->ResetAnim();
      button->UpdateProgress(active[i]);
    } else {
      button->gameObject().SetActive(false);
    }
  }
}

void UIMissionProgressCollections::ResetMissionList() {
  for (const Engine::Ref<UIMissionProgress>& button : _missionProgress) {
    if (button) button->gameObject().SetActive(false);
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI
