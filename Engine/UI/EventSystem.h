#pragma once
// Routes pointer presses to interface elements. Each pointer sample is hit-tested against the
// raycast targets of the active, enabled canvases: inside every mask above them, not under a
// canvas group that lets the pointer through. The topmost one wins (overlay canvases above
// world-space ones, then sorting order, then hierarchy order), and each event goes to the
// nearest object with a handler for it, from the hit one up the hierarchy.
//
// A press sends pointer down (and tells the drag handler it is a candidate); moving past the
// drag threshold begins a drag on that handler, and if it is not the object that took the
// press, that object gets pointer up and the press is no click any more. Releasing sends
// pointer up, a click when released over the object that took the press and no drag took it
// away, and the end of the drag. A cancelled touch never clicks.
//
// The behaviour feeds the touches of Engine::Input once per frame; tests and bots may call
// ProcessPointer directly instead. Typed text, Backspace and Return go to the focused text field.
#include <cstdint>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/TouchPhase.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {

class Graphic;

class EventSystem final : public Behaviour {
 public:
  /// Pointer id that means "the pointer sampled last".
  static constexpr int kAnyPointer = -1;

  EventSystem();
  ~EventSystem() override;

  /// The first enabled event system on an active object, in creation order, or null.
  static EventSystem* current();

  /// Pixels a press must travel before it becomes a drag.
  int dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(int pixels);

  /// Handles one sample of one pointer; screen pixels, origin at the bottom-left.
  void ProcessPointer(int pointerId, Vector2 position, TouchPhase phase);
  /// Whether the pointer's latest sample, this frame or while it is still down, lay on an
  /// interface element.
  bool IsPointerOverGameObject(int pointerId = kAnyPointer);
  /// The state of a pointer this system has seen, or null.
  const PointerEvent* pointer(int pointerId) const;

  /// The topmost raycast target under a screen point, or null.
  static Graphic* RaycastTopmost(Vector2 screen);

  /// The object that has keyboard focus, or null.
  GameObject* focusedObject() const { return focused_.Get(); }
  /// Moves the focus, telling the old and the new holder.
  void SetFocus(GameObject* object);

 protected:
  void Update() override;

 private:
  struct PointerState {
    PointerEvent event;
    bool pressed = false;
    std::int64_t releasedFrame = -1;
  };

  PointerState* Find(int pointerId);
  PointerState& FindOrAdd(int pointerId);
  void ProcessInputOncePerFrame();
  void ProcessKeyboard();
  void Press(PointerState& state, Vector2 position);
  void Move(PointerState& state, Vector2 position);
  void Release(PointerState& state, Vector2 position, bool canceled);
  void UpdateHit(PointerState& state);

  std::vector<PointerState> pointers_;
  int lastPointer_ = kAnyPointer;
  int dragThreshold_ = 10;
  std::int64_t inputFrame_ = -1;
  Ref<GameObject> focused_;
};

}  // namespace Engine
