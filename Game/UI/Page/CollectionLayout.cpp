/*
 * Recomputes the stack from the cards currently active, so a card that changes group or a group
 * that is hidden shows up in the layout on the next late update.
 */
#include "Game/UI/Page/CollectionLayout.h"

#include <cstddef>

#include "Engine/Core/GameObject.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

namespace {

int ActiveChildren(const Engine::Transform& parent) {
  int count = 0;
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    if (parent.GetChild(i).gameObject().activeSelf()) ++count;
  }
  return count;
}

}  // namespace

void CollectionLayout::ApplyLayout() {
  Engine::RectTransform* content = gameObject().GetComponent<Engine::RectTransform>();
  if (content == nullptr) return;
  float top = 0.0f;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    Engine::RectTransform* group = groups[i].Get();
    const Engine::GridLayoutGroup* grid = grids[i].Get();
    if (group == nullptr || grid == nullptr || !group->gameObject().activeSelf()) continue;
    const int columns = grid->constraintCount();
    // Rounds up to whole rows: 7 cards in 3 columns give (7 + 2) / 3 = 3. The column count has to
    // be at least 1.
    const int rows = (ActiveChildren(grid->transform()) + columns - 1) / columns;
    const float cells = rows > 0 ? static_cast<float>(rows) * grid->cellSize().y + static_cast<float>(rows - 1) * grid->spacing().y +
                                       static_cast<float>(grid->padding().vertical())
                                 : 0.0f;
    const float height = headerHeight + cells;
    // Runs every frame, so positions and sizes are written only when they differ.
    if (group->anchoredPosition().y != -top) group->SetAnchoredPosition({0.0f, -top});
    if (group->sizeDelta().y != height) group->SetSizeDelta({0.0f, height});
    // With an 80 header, 410 of cells and a gap of 30, the next group starts at -520.
    top += height + gap;
  }
  if (content->sizeDelta().y != top) content->SetSizeDelta({content->sizeDelta().x, top});
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
