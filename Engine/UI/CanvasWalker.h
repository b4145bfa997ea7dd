#pragma once
// Walks the interface trees under the active, enabled root canvases, each in drawing order
// (an object's graphics before its children, children in sibling order). What the canvases,
// canvas groups and masks above an element decide reaches the visitor in the walk state.
//
// A visitor provides:
//   bool BeginCanvas(const Canvas& root, CanvasWalkState& state);  // false skips the canvas
//   bool Descend(const CanvasWalkState& state);                     // false skips the subtree
//   void OnGraphic(Graphic& graphic, const CanvasWalkState& state);
//   bool EnterMask(const RectMask& mask, CanvasWalkState& state);   // false skips its children
#include <cstddef>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Rect.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask.h"

namespace Engine {

struct CanvasWalkState {
  const Canvas* root = nullptr;
  int sortingOrder = 0;
  /// The product of the canvas groups' alphas so far.
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  /// Whether a mask above clips, and to what, in the root canvas's world units.
  bool clipped = false;
  Rect clipRect{};
};

class CanvasWalker {
 public:
  template <class Visitor>
  static void Walk(Visitor& visitor) {
    const auto& canvases = Canvas::All();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
      const Canvas* canvas = canvases[i];
      if (canvas->IsDestroying() || !canvas->Enabled() || !canvas->gameObject().activeInHierarchy() ||
          !canvas->isRootCanvas()) {
        continue;
      }
      CanvasWalkState state;
      state.root = canvas;
      state.sortingOrder = canvas->sortingOrder();
      if (!visitor.BeginCanvas(*canvas, state)) continue;
      Visit(canvas->gameObject(), state, visitor);
    }
  }

 private:
  template <class Visitor>
  static void Visit(GameObject& object, CanvasWalkState state, Visitor& visitor) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    const auto& components = object.components();
    const RectMask* mask = nullptr;
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component* component = components[i].get();
      if (auto* canvas = ComponentCast<Canvas>(component)) {
        if (!canvas->Enabled()) return;
        if (canvas != state.root && canvas->useOwnSortingOrder()) state.sortingOrder = canvas->sortingOrder();
      } else if (auto* group = ComponentCast<CanvasGroup>(component)) {
        if (!group->Enabled()) continue;
        state.alpha *= group->alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
      } else if (auto* rectMask = ComponentCast<RectMask>(component)) {
        if (rectMask->Enabled()) mask = rectMask;
      }
    }
    if (!visitor.Descend(state)) return;
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (auto* graphic = ComponentCast<Graphic>(components[i].get()); graphic != nullptr && graphic->Enabled()) {
        visitor.OnGraphic(*graphic, state);
      }
    }
    if (mask != nullptr && !visitor.EnterMask(*mask, state)) return;
    const Transform& t = object.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) Visit(t.GetChild(i).gameObject(), state, visitor);
  }
};

}  // namespace Engine
