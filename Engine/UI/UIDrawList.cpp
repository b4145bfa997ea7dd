/*
 * Flattens the canvases into a sorted list of self-contained draw items. The walker calls
 * Collector back for each mask and graphic; masks narrow the clip rectangle in the walk state, and
 * graphics copy that state into an item. Sorting comes last, once every item has its walk index.
 */
#include "Engine/UI/UIDrawList.h"

#include <algorithm>

#include "Engine/UI/CanvasWalker.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
  const float xMin = std::max(a.xMin(), b.xMin());
  const float yMin = std::max(a.yMin(), b.yMin());
  // Rectangles that do not meet give an empty one, not a negative size: for x in 0..10 and 20..30,
  // xMin is 20 and xMax is max(20, 10) = 20.
  const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
  const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

struct Collector {
  std::vector<UIDrawItem>& items;

  bool BeginCanvas(const Canvas& /*root*/, CanvasWalkState& /*state*/) const { return true; }
  bool Descend(const CanvasWalkState& /*state*/) const { return true; }
  bool EnterMask(const RectMask& mask, CanvasWalkState& state) const {
    const Rect clip = mask.worldClipRect();
    // The first mask sets the clip rectangle outright; until then there is none to intersect with.
    state.clipRect = state.clipped ? Intersect(state.clipRect, clip) : clip;
    state.clipped = true;
    return true;
  }
  void OnGraphic(Graphic& graphic, const CanvasWalkState& state) const {
    UIDrawItem item;
    item.graphic = &graphic;
    item.canvas = state.root;
    item.renderMode = state.root->renderMode();
    item.sortingOrder = state.sortingOrder;
    item.walkIndex = static_cast<std::uint32_t>(items.size());
    item.color = graphic.color() * graphic.stateTint();
    item.color.a *= state.alpha;
    item.corners = graphic.rectTransform().GetWorldCorners();
    item.clipped = state.clipped;
    item.clipRect = state.clipRect;
    items.push_back(item);
  }
};
}  // namespace

void UIDrawList::Collect() {
  items_.clear();
  Collector collector{items_};
  CanvasWalker::Walk(collector);
  // Canvases interleave by mode and sorting order; the walk index keeps hierarchy order among
  // equals without the buffer a stable sort would allocate every frame.
  std::sort(items_.begin(), items_.end(), [](const UIDrawItem& a, const UIDrawItem& b) {
    const int layerA = a.renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    const int layerB = b.renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    // Walk indices are unique, so no two items compare equal and the order is fully determined.
    if (layerA != layerB) return layerA < layerB;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.walkIndex < b.walkIndex;
  });
}

}  // namespace Engine
