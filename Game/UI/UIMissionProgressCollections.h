#pragma once
// The header's row of mission buttons: one per active mission, made from a template at the
// first refresh and sized by the row's width.
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/UIMissionProgress.h"

namespace Halvex::Vadozu::Pyrel::UI {

class UIMissionProgressCollections : public Engine::Behaviour {
 public:
  static constexpr float MIN_GRID_SIZE = 95.0f;
  static constexpr float MAX_GRID_SIZE = 110.0f;
  static constexpr float GRID_SPACING = 30.0f;
  /// Buttons of this size and larger show their icons at the large scale.
  static constexpr float LARGE_GRID_SIZE = 100.0f;
  static constexpr float SMALL_ICON_SCALE = 0.55f;
  static constexpr float LARGE_ICON_SCALE = 0.7f;

  Engine::Ref<Engine::GridLayoutGroup> _gridLayout;
  Engine::Ref<Engine::RectTransform> _gridLayoutParent;
  /// Template path of one button.
  std::string _missionProgressPrefab;
  int _maxCount = 3;

  void UpdateMissionProgress();
  /// Hides every button.
  void ResetMissionList();

  const std::vector<Engine::Ref<UIMissionProgress>>& missionProgress() const { return _missionProgress; }
  float gridSize() const { return _gridSize; }

 private:
  void Init();

  std::vector<Engine::Ref<UIMissionProgress>> _missionProgress;
  bool _initialized = false;
  Engine::Vector2 _fixedSize{1.0f, 1.0f};
  float _gridSize = 0.0f;
  int _currentMission = 0;
};

}  // namespace Halvex::Vadozu::Pyrel::UI
