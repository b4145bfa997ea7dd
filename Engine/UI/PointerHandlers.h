#pragma once
// Interfaces a component implements to receive pointer events. The event system calls them on
// the nearest object, from the hit one up the hierarchy, that has an active handler, and on
// every such handler of that object.
namespace Engine {

struct PointerEvent;

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Told at the press that it will receive the drag if one begins.
class IDragCandidateHandler {
 public:
  virtual ~IDragCandidateHandler() = default;
  virtual void OnDragCandidate(PointerEvent& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};

/// Keyboard focus: an object gains it when it asks the event system, and loses it when a
/// press lands anywhere else or another object takes it.
class IFocusHandler {
 public:
  virtual ~IFocusHandler() = default;
  virtual void OnFocusGained() = 0;
  virtual void OnFocusLost() = 0;
};

}  // namespace Engine
