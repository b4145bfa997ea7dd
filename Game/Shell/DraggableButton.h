#pragma once
// Tells a drag from a click on one widget: the owner sets the four actions and reads the drag
// measures inside them. A drag ends early when the primary pointer lifts or a second finger
// lands; the engine's own end notification then does nothing, and the release is no click.
#include <functional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/PointerHandlers.h"

namespace Halvex::Vadozu::Pyrel::Shell {

class DraggableButton final : public Engine::Behaviour,
                              public Engine::IBeginDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler,
                              public Engine::IPointerClickHandler {
 public:
  /// Screen fractions per second above which a drag counts as quick.
  float minDragSpeed = 0.5f;
  /// The last drag offset as fractions of the screen width and height.
  Engine::Vector2 dragDistance{};
  std::function<void()> onBeginDrag;
  std::function<void()> onDrag;
  std::function<void()> onEndDrag;
  std::function<void()> onClick;

  /// Seconds the drag has lasted.
  float dragDuration() const { return dragDuration_; }
  /// Screen fractions per second, signed; set when the drag ends.
  Engine::Vector2 dragSpeed() const { return dragSpeed_; }
  /// The last drag offset in pixels.
  Engine::Vector2 dragPixelDistance() const { return dragPixelDistance_; }
  bool isDragging() const { return isDragging_; }
  bool isQuickDragX() const { return isQuickDragX_; }
  bool isQuickDragY() const { return isQuickDragY_; }

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;
  void OnPointerClick(Engine::PointerEvent& event) override;

 private:
  void EndDrag();

  /// Pixels where the drag began.
  Engine::Vector2 _originPointer{};
  float dragDuration_ = 0.0f;
  Engine::Vector2 dragSpeed_{};
  Engine::Vector2 dragPixelDistance_{};
  bool isDragging_ = false;
  bool isQuickDragX_ = false;
  bool isQuickDragY_ = false;
};

}  // namespace Halvex::Vadozu::Pyrel::Shell
