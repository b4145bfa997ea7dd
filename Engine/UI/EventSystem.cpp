#include "Engine/UI/EventSystem.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasWalker.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIMath.h"

namespace Engine {

namespace {
// Pointer states live in a vector that never grows past this, so handlers may keep the event
// they were given for the whole dispatch.
constexpr std::size_t kMaxPointers = 16;

std::vector<EventSystem*>& Registry() {
  static std::vector<EventSystem*> systems;
  return systems;
}

bool IsLive(const Component& component) {
  if (component.IsDestroying()) return false;
  if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) return behaviour->IsActiveAndEnabled();
  return component.gameObject().activeInHierarchy();
}

GameObject* ParentOf(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  return parent != nullptr ? &parent->gameObject() : nullptr;
}

/// The nearest object from `start` up that has a live handler of interface I.
template <class I>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* object = start; object != nullptr; object = ParentOf(*object)) {
    const auto& components = object->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (dynamic_cast<I*>(components[i].get()) != nullptr && IsLive(*components[i])) return object;
    }
  }
  return nullptr;
}

/// Calls every live handler of interface I on `object`; a handler that throws is reported and
/// the others still run.
template <class I, class Call>
void Execute(GameObject& object, Call&& call) {
  const auto& components = object.components();
  // Indexing rather than iterating: a handler may add components to the object.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    auto* handler = dynamic_cast<I*>(component);
    if (handler == nullptr || !IsLive(*component)) continue;
    try {
      call(*handler);
    } catch (...) {
      Log::CurrentException();
    }
  }
}

template <class I, class Call>
GameObject* ExecuteUp(GameObject* start, Call&& call) {
  GameObject* target = FindHandler<I>(start);
  if (target != nullptr) Execute<I>(*target, call);
  return target;
}

// Finds the topmost raycast target under one screen point.
struct HitFinder {
  Vector2 screen;
  Vector3 world{};
  Graphic* best = nullptr;
  int bestLayer = 0;
  int bestOrder = 0;
  std::uint64_t bestIndex = 0;
  std::uint64_t index = 0;

  bool BeginCanvas(const Canvas& root, CanvasWalkState& /*state*/) { return root.ScreenToWorldPoint(screen, world); }
  bool Descend(const CanvasWalkState& state) const { return state.blocksRaycasts; }
  bool EnterMask(const RectMask& mask, CanvasWalkState& /*state*/) const { return mask.Contains(world); }
  void OnGraphic(Graphic& graphic, const CanvasWalkState& state) {
    ++index;
    if (!graphic.raycastTarget() || !graphic.rectTransform().ContainsWorldPoint(world)) return;
    // Overlays lie above everything in the world, then sorting order, then the later element.
    const int layer = state.root->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    const bool above = best == nullptr || layer > bestLayer || (layer == bestLayer && state.sortingOrder > bestOrder) ||
                       (layer == bestLayer && state.sortingOrder == bestOrder && index > bestIndex);
    if (!above) return;
    best = &graphic;
    bestLayer = layer;
    bestOrder = state.sortingOrder;
    bestIndex = index;
  }
};
}  // namespace

EventSystem::EventSystem() {
  pointers_.reserve(kMaxPointers);
  Registry().push_back(this);
}

EventSystem::~EventSystem() { std::erase(Registry(), this); }

EventSystem* EventSystem::current() {
  for (EventSystem* system : Registry()) {
    if (!system->IsDestroying() && system->Enabled() && system->gameObject().activeInHierarchy()) return system;
  }
  return nullptr;
}

void EventSystem::SetDragThreshold(int pixels) { dragThreshold_ = std::max(pixels, 0); }

Graphic* EventSystem::RaycastTopmost(Vector2 screen) {
  HitFinder finder{screen};
  CanvasWalker::Walk(finder);
  return finder.best;
}

EventSystem::PointerState* EventSystem::Find(int pointerId) {
  for (PointerState& state : pointers_) {
    if (state.event.pointerId == pointerId) return &state;
  }
  return nullptr;
}

const PointerEvent* EventSystem::pointer(int pointerId) const {
  for (const PointerState& state : pointers_) {
    if (state.event.pointerId == pointerId) return &state.event;
  }
  return nullptr;
}

EventSystem::PointerState& EventSystem::FindOrAdd(int pointerId) {
  if (PointerState* state = Find(pointerId)) return *state;
  if (pointers_.size() < kMaxPointers) {
    pointers_.emplace_back();
  } else {
    // Full: take over the slot of a pointer that is up (one always is, since no more than
    // kMaxPointers fingers are down at once).
    auto up = std::find_if(pointers_.begin(), pointers_.end(), [](const PointerState& s) { return !s.pressed; });
    if (up == pointers_.end()) up = pointers_.begin();
    *up = PointerState{};
    up->event.pointerId = pointerId;
    return *up;
  }
  pointers_.back().event.pointerId = pointerId;
  return pointers_.back();
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, TouchPhase phase) {
  lastPointer_ = pointerId;
  if (phase == TouchPhase::Began) {
    PointerState& state = FindOrAdd(pointerId);
    // A press that never reported its end is over now, without a click.
    if (state.pressed) Release(state, state.event.position, true);
    Press(state, position);
    return;
  }
  PointerState* state = Find(pointerId);
  if (state == nullptr || !state->pressed) return;
  switch (phase) {
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      Move(*state, position);
      break;
    case TouchPhase::Ended:
      // The last movement counts before the release, so a press that travelled far in one
      // sample is a drag and not a click.
      if (position != state->event.position) Move(*state, position);
      Release(*state, position, false);
      break;
    case TouchPhase::Canceled:
      Release(*state, state->event.position, true);
      break;
    case TouchPhase::Began:
      break;
  }
}

void EventSystem::UpdateHit(PointerState& state) {
  Graphic* hit = RaycastTopmost(state.event.position);
  state.event.currentHit = hit != nullptr ? &hit->gameObject() : nullptr;
}

void EventSystem::Press(PointerState& state, Vector2 position) {
  PointerEvent& e = state.event;
  const int id = e.pointerId;
  e = PointerEvent{};
  e.pointerId = id;
  e.position = position;
  e.pressPosition = position;
  e.clickable = true;
  state.pressed = true;
  UpdateHit(state);
  GameObject* hit = e.currentHit.Get();

  if (GameObject* holder = focused_.Get(); holder != nullptr && FindHandler<IFocusHandler>(hit) != holder) {
    SetFocus(nullptr);
  }
  GameObject* target = ExecuteUp<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  if (target == nullptr) target = FindHandler<IPointerClickHandler>(hit);
  e.pressTarget = target;
  e.pressHit = hit;
  GameObject* drag = FindHandler<IDragHandler>(hit);
  e.dragTarget = drag;
  if (drag != nullptr) Execute<IDragCandidateHandler>(*drag, [&](IDragCandidateHandler& h) { h.OnDragCandidate(e); });
}

void EventSystem::Move(PointerState& state, Vector2 position) {
  PointerEvent& e = state.event;
  e.delta = position - e.position;
  e.position = position;
  if (e.delta == Vector2{}) return;
  UpdateHit(state);
  GameObject* drag = e.dragTarget.Get();
  if (drag == nullptr) return;
  if (!e.dragging) {
    const float threshold = static_cast<float>(dragThreshold_);
    if (e.dragThresholdApplies && UIMath::SqrMagnitude(e.position - e.pressPosition) < threshold * threshold) return;
    Execute<IBeginDragHandler>(*drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    e.dragging = true;
  }
  if (e.pressTarget.Get() != drag) {
    // The drag takes the press away from the widget that was pressed.
    if (GameObject* pressed = e.pressTarget.Get()) {
      Execute<IPointerUpHandler>(*pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    }
    e.pressTarget = nullptr;
    e.pressHit = nullptr;
    e.clickable = false;
  }
  Execute<IDragHandler>(*drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(PointerState& state, Vector2 position, bool canceled) {
  PointerEvent& e = state.event;
  e.position = position;
  // What lies under the finger now decides the click, even if the interface changed under a
  // finger that did not move.
  if (!canceled) UpdateHit(state);
  GameObject* pressed = e.pressTarget.Get();
  if (pressed != nullptr) Execute<IPointerUpHandler>(*pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  if (!canceled && e.clickable && pressed != nullptr &&
      FindHandler<IPointerClickHandler>(e.currentHit.Get()) == pressed) {
    Execute<IPointerClickHandler>(*pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (GameObject* drag = e.dragTarget.Get(); drag != nullptr && e.dragging) {
    Execute<IEndDragHandler>(*drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  }
  e.pressTarget = nullptr;
  e.pressHit = nullptr;
  e.dragTarget = nullptr;
  e.dragging = false;
  e.clickable = false;
  state.pressed = false;
  state.releasedFrame = Time::FrameCount();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  ProcessInputOncePerFrame();
  const PointerState* state = Find(pointerId == kAnyPointer ? lastPointer_ : pointerId);
  if (state == nullptr) return false;
  if (!state->pressed && state->releasedFrame != Time::FrameCount()) return false;
  return state->event.currentHit.Get() != nullptr;
}

void EventSystem::SetFocus(GameObject* object) {
  GameObject* old = focused_.Get();
  if (old == object) return;
  focused_ = object;
  if (old != nullptr) Execute<IFocusHandler>(*old, [](IFocusHandler& h) { h.OnFocusLost(); });
  if (object != nullptr && focused_.Get() == object) {
    Execute<IFocusHandler>(*object, [](IFocusHandler& h) { h.OnFocusGained(); });
  }
}

void EventSystem::ProcessInputOncePerFrame() {
  if (this != current()) return;
  const std::int64_t frame = Time::FrameCount();
  if (inputFrame_ == frame) return;
  inputFrame_ = frame;
  const int count = Input::TouchCount();
  for (int i = 0; i < count; ++i) {
    const Touch& touch = Input::GetTouch(i);
    ProcessPointer(touch.fingerId, touch.position, touch.phase);
  }
  ProcessKeyboard();
}

// The keyboard edits the focused text field: typed characters first, as they came before any
// edit key of this frame (Input holds later ones back), then Backspace, then Return ends it.
void EventSystem::ProcessKeyboard() {
  GameObject* holder = focused_.Get();
  if (holder == nullptr) return;
  InputField* field = holder->GetComponent<InputField>();
  if (field == nullptr || !field->isFocused()) return;
  for (const char32_t character : Input::TypedText()) field->TypeCharacter(character);
  if (Input::GetKeyDown(KeyCode::Backspace)) field->Backspace();
  if (Input::GetKeyDown(KeyCode::Return)) SetFocus(nullptr);
}

// Behaviours that ask IsPointerOverGameObject earlier in the frame have already made the
// input of this frame go through; it is processed once either way.
void EventSystem::Update() { ProcessInputOncePerFrame(); }

}  // namespace Engine
