#pragma once
// The header's segmented rank bar: one cell per mission the rank requires, filled for those
// already claimed, and a rank-up button in place of the count once the bar is full. The cells
// are pooled and only grow.
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Halvex::Vadozu::Pyrel::UI {

class UIGridRankProgress : public Engine::Behaviour {
 public:
  static constexpr float CELL_SPACING = 10.0f;
  static constexpr float CELL_HEIGHT = 30.0f;

  /// Template path of one cell, an image.
  std::string _fillProgressPrefab;
  Engine::Ref<Engine::GridLayoutGroup> _layoutGroup;
  /// Parent of the cells.
  Engine::Ref<Engine::RectTransform> _layoutParent;
  Engine::Color _fillColor = Engine::Color::White();
  Engine::Color _emptyColor = Engine::Color::White();
  Engine::Ref<Engine::Text> _progressText;
  Engine::Ref<Engine::Button> _rankUpBtn;

  /// `currentVal` of `maxVal` missions claimed; `maxVal` is at least 1.
  void SetValue(int currentVal, int maxVal);
  void OnRankUpClick();

  const std::vector<Engine::Ref<Engine::Image>>& gridPools() const { return _gridPools; }
  int currentVal() const { return _currentVal; }
  int maxVal() const { return _maxVal; }

 private:
  std::vector<Engine::Ref<Engine::Image>> _gridPools;
  int _maxVal = 0;
  int _currentVal = 0;
  bool _initialized = false;
  bool _expRankUp = false;
  float _laidOutWidth = -1.0f;
  Engine::Subscription _rankUpClick;
};

}  // namespace Halvex::Vadozu::Pyrel::UI
