#pragma once
// What a back end draws of the interface, in drawing order: world-space canvases first, then
// overlays, each by sorting order, then hierarchy order. Switched-off canvases and everything
// under them are left out; masks clip what lies under them.
#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/UI/RenderMode.h"

namespace Engine {

class Canvas;
class Graphic;

struct UIDrawItem {
  const Graphic* graphic = nullptr;
  /// The root canvas; world-space canvases are in world units, overlays in screen pixels.
  const Canvas* canvas = nullptr;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  /// Place in the walk of all canvases, which breaks ties of mode and sorting order.
  std::uint32_t walkIndex = 0;
  /// Colour times state tint, alpha times every canvas group above.
  Color color;
  /// The graphic's rectangle: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> corners{};
  /// Whether to draw only inside clipRect (the intersection of the masks above).
  bool clipped = false;
  Rect clipRect{};
};

class UIDrawList {
 public:
  /// Rebuilds the list from the current scene; the storage is kept from one call to the next.
  void Collect();
  const std::vector<UIDrawItem>& items() const { return items_; }

 private:
  std::vector<UIDrawItem> items_;
};

}  // namespace Engine
