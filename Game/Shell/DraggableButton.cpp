#include "Game/Shell/DraggableButton.h"

#include <cmath>

#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/PointerEvent.h"

namespace Halvex::Vadozu::Pyrel::Shell {

namespace {
// A zero divisor (no screen, or a drag that took no time) gives no speed rather than a
// meaningless infinity.
float Ratio(float value, float divisor) { return divisor != 0.0f ? value / divisor : 0.0f; }
}  // namespace

void DraggableButton::OnBeginDrag(Engine::PointerEvent& event) {
  isDragging_ = true;
  dragDuration_ = Engine::Time::DeltaTime();
  _originPointer = event.position;
  if (onBeginDrag) onBeginDrag();
}

void DraggableButton::OnDrag(Engine::PointerEvent& event) {
  if (!isDragging_) return;
  if (!Engine::Input::PointerHeld() || Engine::Input::TouchCount() > 1) {
    EndDrag();
    return;
  }
  dragPixelDistance_ = event.position - _originPointer;
  dragDistance = {Ratio(dragPixelDistance_.x, static_cast<float>(Engine::Screen::Width())),
                  Ratio(dragPixelDistance_.y, static_cast<float>(Engine::Screen::Height()))};
  dragDuration_ += Engine::Time::DeltaTime();
  if (onDrag) onDrag();
}

void DraggableButton::OnEndDrag(Engine::PointerEvent& /*event*/) { EndDrag(); }

void DraggableButton::EndDrag() {
  if (!isDragging_) return;
  dragSpeed_ = {Ratio(dragDistance.x, dragDuration_), Ratio(dragDistance.y, dragDuration_)};
  isQuickDragX_ = minDragSpeed < std::fabs(dragSpeed_.x);
  isQuickDragY_ = minDragSpeed < std::fabs(dragSpeed_.y);
  if (onEndDrag) onEndDrag();
  isDragging_ = false;
}

void DraggableButton::OnPointerClick(Engine::PointerEvent& event) {
  // A drag that ended early (the finger lifted while moving, or a second finger landed) still
  // makes its release no click.
  if (isDragging_ || event.dragging) return;
  if (onClick) onClick();
}

}  // namespace Halvex::Vadozu::Pyrel::Shell
