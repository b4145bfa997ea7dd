/*
 * Draws rank progress as a row of pooled cells and swaps the count text for a rank-up button when
 * the row is full. SetValue does all the work: it skips unchanged input, sizes the cells to the
 * parent's width, grows the pool, then colours and shows the cells in use. A click on the button
 * opens the warning popup.
 */
#include "Game/UI/UIGridRankProgress.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PrefabFactory.h"
#include "Game/UI/Popop/UIPopupMain.h"

namespace Halvex::Vadozu::Pyrel::UI {

void UIGridRankProgress::SetValue(int currentVal, int maxVal) {
  // Keeps the cell width below from dividing by zero.
  maxVal = std::max(maxVal, 1);
  const float width = _layoutParent ? _layoutParent->rect().width : 0.0f;
  // The header refreshes on every mission event; an unchanged bar is left as it stands.
  if (_initialized && currentVal == _currentVal && maxVal == _maxVal && width == _laidOutWidth) return;
  // The click is hooked up on the first call only, so _rankUpBtn must be set before it.
  if (!_initialized) {
    _initialized = true;
    if (Engine::Button* button = _rankUpBtn.Get()) _rankUpClick = button->onClick().Add([this] { OnRankUpClick(); });
  }
  _currentVal = currentVal;
  _maxVal = maxVal;
  _laidOutWidth = width;
  if (Engine::Text* text = _progressText.Get()) text->SetText(std::to_string(currentVal) + "/" + std::to_string(maxVal));

  if (Engine::GridLayoutGroup* grid = _layoutGroup.Get()) {
    const float count = static_cast<float>(maxVal);
    // One spacing is taken off per cell: width 800 with 5 cells gives (800 - 50) / 5 = 150. With
    // width 0 the result would be -10, which abs turns into 10.
    grid->SetCellSize({std::abs((width - CELL_SPACING * count) / count), CELL_HEIGHT});
    grid->SetSpacing({CELL_SPACING, 0.0f});
  }

  std::erase_if(_gridPools, [](const Engine::Ref<Engine::Image>& cell) { return !cell; });
  // Hiding the whole pool first lets a shorter bar work: going from 5 cells to 3 shows three again
  // and leaves two idle.
  for (const Engine::Ref<Engine::Image>& cell : _gridPools) cell->gameObject().SetActive(false);
  Engine::Transform* parent = _layoutParent ? &_layoutParent->transform() : &transform();
  while (static_cast<int>(_gridPools.size()) < maxVal && !_fillProgressPrefab.empty()) {
    Engine::Image* cell = Shell::PrefabFactory::GetClone<Engine::Image>(_fillProgressPrefab, parent);
    // A failed clone does not grow the pool, so going on would loop forever.
    if (cell == nullptr) break;
    cell->SetColor(_emptyColor);
    cell->transform().SetLocalScale({1.0f, 1.0f, 0.0f});
    _gridPools.emplace_back(cell);
  }
  for (int i = 0; i < maxVal && i < static_cast<int>(_gridPools.size()); ++i) {
    Engine::Image& cell = *_gridPools[static_cast<std::size_t>(i)];
    cell.SetColor(i < currentVal ? _fillColor : _emptyColor);
    cell.gameObject().SetActive(true);
  }

  _expRankUp = currentVal == maxVal;
  if (Engine::Button* button = _rankUpBtn.Get()) button->gameObject().SetActive(_expRankUp);
  if (Engine::Text* text = _progressText.Get()) text->gameObject().SetActive(!_expRankUp);
}

void UIGridRankProgress::OnRankUpClick() {
  if (Popop::UIPopupMain* popups = Shell::PQ::UI::Popop()) popups->ShowPopUp(true, true, true, "Prestige Warning");
}

}  // namespace Halvex::Vadozu::Pyrel::UI
