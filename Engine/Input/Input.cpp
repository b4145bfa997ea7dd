/*
 * Queues posted input events and turns them into touch, key and text state that callers poll once
 * per frame or more. Frame-dependent queries call Sync first, which ages the previous frame's
 * state and applies the events now due. Each handler answers Done or Defer: an event that would
 * hide an earlier change within the same frame waits for the next one, and later events of the
 * same finger or key wait behind it. Everything lives in one static InputState without locking, so
 * posting and reading must happen on one thread.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"

namespace Engine {

namespace {

struct PendingEvent {
  InputEvent event;
  std::int64_t frame = 0;  // first frame it may apply in
  double time = 0.0;       // real time when it was posted
};

struct TouchRecord {
  Touch touch;
  // Where the press began. The slop is measured from here, and dragged is never reset, so a finger
  // that wanders off and returns is still no tap.
  Vector2 start;
  bool dragged = false;  // travelled beyond the tap slop
};

struct KeyState {
  bool held = false;
  bool down = false;
  bool up = false;
};

// The last clean release, kept after its touch is gone so that the next press can continue the tap
// count.
struct LastTap {
  bool valid = false;
  Vector2 position;
  double time = 0.0;
  int count = 0;
};

// Done means the event is used up, whether it changed anything or was ignored; Defer keeps it
// queued for a later frame.
enum class Outcome { Done, Defer };

struct InputState {
  InputState() {
    touches.reserve(Input::kMaxTouches);
    pending.reserve(64);
    blockedFingers.reserve(Input::kMaxTouches);
  }

  std::vector<TouchRecord> touches;
  std::vector<PendingEvent> pending;
  std::array<KeyState, kKeyCodeCount> keys{};
  // Characters typed this frame, in order.
  std::array<char32_t, Input::kMaxTypedPerFrame> typed{};
  std::size_t typedCount = 0;
  // Backspace or Return went down this frame: text typed after it waits for the next frame, so
  // a text field applies edits in the order they were made.
  bool editKeyApplied = false;
  Vector2 pointerPosition;
  LastTap lastTap;
  bool multiTouch = true;
  // The last frame whose events have been applied, which may lag behind the engine's count while
  // nobody reads input.
  std::int64_t frame = 0;
  // Kept only to compare identities; it is never dereferenced, so it may outlive the instance it
  // points to.
  const Runtime* runtime = nullptr;

  // Scratch for one application pass.
  std::vector<int> blockedFingers;
  std::array<bool, kKeyCodeCount> blockedKeys{};
  bool blockedText = false;
};

InputState& State() {
  static InputState state;
  return state;
}

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Scales with the screen's height, so the tolerance is the same share of the screen at every
// resolution.
float SlopPixels() { return Input::kTapSlop * static_cast<float>(Screen::Height()); }

TouchRecord* FindTouch(InputState& s, int fingerId) {
  for (TouchRecord& r : s.touches) {
    if (r.touch.fingerId == fingerId) return &r;
  }
  return nullptr;
}

void ClearState(InputState& s) {
  s.touches.clear();
  s.pending.clear();
  s.keys = {};
  s.typedCount = 0;
  s.editKeyApplied = false;
  s.pointerPosition = {};
  s.lastTap = {};
  s.multiTouch = true;
  // Marks the current frame as already synced, so events are next applied when the frame count
  // advances.
  s.frame = Time::FrameCount();
  s.runtime = Runtime::TryCurrent();
}

// A new engine instance starts with no input of the previous one.
void CheckRuntime(InputState& s) {
  // A frame count below the last synced one means that counting has restarted, even if the
  // runtime's address is the same.
  if (s.runtime != Runtime::TryCurrent() || Time::FrameCount() < s.frame) ClearState(s);
}

// The step from one frame to the next.
void Age(InputState& s) {
  // An ended touch stays listed for the frame of its release so that callers can see it, and goes
  // here at the next step.
  std::erase_if(s.touches, [](const TouchRecord& r) { return IsOver(r.touch.phase); });
  for (TouchRecord& r : s.touches) {
    r.touch.phase = TouchPhase::Stationary;
    r.touch.deltaPosition = {};
  }
  for (KeyState& k : s.keys) k.down = k.up = false;
  s.typedCount = 0;
  s.editKeyApplied = false;
}

bool IsEditKey(KeyCode key) { return key == KeyCode::Backspace || key == KeyCode::Return; }

Outcome Type(InputState& s, char32_t character) {
  // A full buffer defers the character instead of dropping it, and the text behind it then waits
  // too, which keeps the typing order.
  if (s.editKeyApplied || s.typedCount == s.typed.size()) return Outcome::Defer;
  s.typed[s.typedCount++] = character;
  return Outcome::Done;
}

void NotePointer(InputState& s, int fingerId, Vector2 position) {
  // Finger 0 doubles as the pointer; other fingers leave the pointer position alone.
  if (fingerId == 0) s.pointerPosition = position;
}

Outcome Move(InputState& s, int fingerId, Vector2 position) {
  TouchRecord* r = FindTouch(s, fingerId);
  if (r == nullptr) return Outcome::Done;
  // A press keeps its own position for a frame; a move after a release belongs to the next press.
  if (r->touch.phase == TouchPhase::Began || IsOver(r->touch.phase)) return Outcome::Defer;
  if (position == r->touch.position) return Outcome::Done;
  // Several moves in one frame add up: going from x 10 to 14 and then 20 leaves a delta of 10, not
  // 6.
  r->touch.deltaPosition = r->touch.deltaPosition + (position - r->touch.position);
  r->touch.position = position;
  r->touch.phase = TouchPhase::Moved;
  if (Distance(position, r->start) > SlopPixels()) r->dragged = true;
  NotePointer(s, fingerId, position);
  return Outcome::Done;
}

Outcome Press(InputState& s, int fingerId, Vector2 position, double time) {
  if (fingerId < 0) {
    Log::Warning("Input: ignored a touch with the negative finger id " + std::to_string(fingerId));
    return Outcome::Done;
  }
  if (TouchRecord* r = FindTouch(s, fingerId)) {
    // Waits until Age has removed the ended record, so that one finger id is never listed twice.
    if (IsOver(r->touch.phase)) return Outcome::Defer;
    return Move(s, fingerId, position);  // a repeated press of a finger that is down
  }
  const bool anyDown = std::any_of(s.touches.begin(), s.touches.end(),
                                   [](const TouchRecord& r) { return !IsOver(r.touch.phase); });
  // With multi-touch off, a further finger is dropped while one is down, but waits if the listed
  // touches have all ended and only need to age out.
  if (!s.multiTouch && !s.touches.empty()) return anyDown ? Outcome::Done : Outcome::Defer;
  if (static_cast<int>(s.touches.size()) >= Input::kMaxTouches) {
    Log::Warning("Input: more than " + std::to_string(Input::kMaxTouches) + " touches; finger " +
                 std::to_string(fingerId) + " is ignored");
    return Outcome::Done;
  }
  int tapCount = 1;
  const LastTap& last = s.lastTap;
  // Compares the time the last release was posted with the time this press was posted. A second
  // press soon enough and close enough gets count 2, a third 3.
  if (last.valid && time - last.time <= Input::kMultiTapSeconds && Distance(position, last.position) <= SlopPixels()) {
    tapCount = last.count + 1;
  }
  s.touches.push_back({Touch{fingerId, position, {}, TouchPhase::Began, tapCount}, position, false});
  NotePointer(s, fingerId, position);
  return Outcome::Done;
}

Outcome Release(InputState& s, int fingerId, const Vector2* position, double time, bool canceled) {
  TouchRecord* r = FindTouch(s, fingerId);
  if (r == nullptr) return Outcome::Done;
  // A press and release posted together are spread over two frames, so callers see Began before
  // Ended.
  if (r->touch.phase == TouchPhase::Began || IsOver(r->touch.phase)) return Outcome::Defer;
  // A cancel brings no position, so the touch stays where it last was.
  if (position != nullptr) {
    r->touch.deltaPosition = r->touch.deltaPosition + (*position - r->touch.position);
    r->touch.position = *position;
    if (Distance(*position, r->start) > SlopPixels()) r->dragged = true;
  }
  r->touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  if (!canceled && !r->dragged) {
    s.lastTap = {true, r->touch.position, time, r->touch.tapCount};
  } else {
    // A drag or a cancel breaks the series, and the next press counts from 1 again.
    s.lastTap = {};
  }
  NotePointer(s, fingerId, r->touch.position);
  return Outcome::Done;
}

Outcome KeyChange(InputState& s, KeyCode key, bool down) {
  const int index = static_cast<int>(key);
  if (key == KeyCode::None || index < 0 || index >= kKeyCodeCount) return Outcome::Done;
  KeyState& k = s.keys[static_cast<std::size_t>(index)];
  if (down) {
    // Down and up never share a frame for one key: a press after a release waits, and so does a
    // release after a press.
    if (k.up) return Outcome::Defer;
    // A repeated key-down of a held key is used up without raising down again.
    if (k.held) return Outcome::Done;
    k.held = k.down = true;
  } else {
    if (k.down) return Outcome::Defer;
    if (!k.held) return Outcome::Done;
    k.held = false;
    k.up = true;
  }
  return Outcome::Done;
}

Outcome Apply(InputState& s, const PendingEvent& p) {
  const InputEvent& e = p.event;
  switch (e.kind) {
    case InputEventKind::TouchDown:
    case InputEventKind::MouseDown:
      return Press(s, e.fingerId, e.position, p.time);
    case InputEventKind::TouchMove:
      return Move(s, e.fingerId, e.position);
    case InputEventKind::MouseMove:
      // Without a button held the mouse only hovers.
      if (FindTouch(s, 0) == nullptr) {
        s.pointerPosition = e.position;
        return Outcome::Done;
      }
      return Move(s, 0, e.position);
    case InputEventKind::TouchUp:
    case InputEventKind::MouseUp:
      return Release(s, e.fingerId, &e.position, p.time, false);
    case InputEventKind::TouchCancel:
      return Release(s, e.fingerId, nullptr, p.time, true);
    case InputEventKind::KeyDown: {
      const Outcome outcome = KeyChange(s, e.key, true);
      if (outcome == Outcome::Done && IsEditKey(e.key)) s.editKeyApplied = true;
      return outcome;
    }
    case InputEventKind::Text:
      return Type(s, e.character);
    case InputEventKind::KeyUp:
      return KeyChange(s, e.key, false);
  }
  return Outcome::Done;
}

bool IsKeyEvent(const InputEvent& e) { return e.kind == InputEventKind::KeyDown || e.kind == InputEventKind::KeyUp; }

// Out-of-range keys map to slot 0, which keeps every array access in bounds.
std::size_t KeySlot(KeyCode key) {
  const int index = static_cast<int>(key);
  return index >= 0 && index < kKeyCodeCount ? static_cast<std::size_t>(index) : 0;
}

// Once an event is deferred, later ones of the same finger or key must not overtake it, or a
// release could apply before its own press. Text and the edit keys hold each other back for the
// same reason: a Backspace must not pass a character still waiting.
bool IsBlocked(const InputState& s, const InputEvent& e) {
  if (e.kind == InputEventKind::Text) return s.blockedText;
  if (IsKeyEvent(e)) return s.blockedKeys[KeySlot(e.key)] || (IsEditKey(e.key) && s.blockedText);
  return std::find(s.blockedFingers.begin(), s.blockedFingers.end(), e.fingerId) != s.blockedFingers.end();
}

void Block(InputState& s, const InputEvent& e) {
  if (e.kind == InputEventKind::Text) {
    s.blockedText = true;
  } else if (IsKeyEvent(e)) {
    s.blockedKeys[KeySlot(e.key)] = true;
    if (IsEditKey(e.key)) s.blockedText = true;
  } else if (!IsBlocked(s, e)) {
    s.blockedFingers.push_back(e.fingerId);
  }
}

// Applies the events due by the current frame in posting order; the rest stay queued in order.
void ApplyDue(InputState& s) {
  s.blockedFingers.clear();
  s.blockedKeys = {};
  s.blockedText = false;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < s.pending.size(); ++i) {
    PendingEvent p = s.pending[i];
    if (p.frame <= s.frame) {
      // A blocked event is not even tried. It blocks its own finger or key in turn, so the whole
      // tail keeps its order.
      if (!IsBlocked(s, p.event) && Apply(s, p) == Outcome::Done) continue;
      Block(s, p.event);
      p.frame = s.frame + 1;
    }
    // Compacts the queue in place; kept never exceeds i, so no unread event is overwritten.
    s.pending[kept++] = p;
  }
  s.pending.resize(kept);
}

// Brings the state up to the current frame. A second call in the same frame does nothing, so all
// reads in a frame agree, and an event posted after the first read waits for the next frame.
void Sync() {
  InputState& s = State();
  CheckRuntime(s);
  const std::int64_t now = Time::FrameCount();
  // Frames nobody read are replayed only where events fall, since ageing twice in a row
  // changes nothing more than ageing once.
  while (s.frame < now) {
    std::int64_t next = now;
    // Jumps to the next frame that has an event, always at least one ahead. Synced at 5, now 20,
    // with an event due in 12: the steps are 12 and then 20, so a press from 12 reads as
    // Stationary by 20.
    for (const PendingEvent& p : s.pending) next = std::min(next, std::max(p.frame, s.frame + 1));
    Age(s);
    s.frame = next;
    ApplyDue(s);
  }
}

}  // namespace

int Input::TouchCount() {
  Sync();
  return static_cast<int>(State().touches.size());
}

const Touch& Input::GetTouch(int index) {
  Sync();
  const auto& touches = State().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " with " +
                            std::to_string(touches.size()) + " touches");
  }
  // The reference points into the live list, so it should not be kept beyond this frame: the next
  // Sync may change or erase the record.
  return touches[static_cast<std::size_t>(index)].touch;
}

bool Input::PointerDown() {
  Sync();
  const TouchRecord* r = FindTouch(State(), 0);
  return r != nullptr && r->touch.phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
  Sync();
  const TouchRecord* r = FindTouch(State(), 0);
  return r != nullptr && !IsOver(r->touch.phase);
}

bool Input::PointerUp() {
  Sync();
  const TouchRecord* r = FindTouch(State(), 0);
  // Also true for a canceled touch, so callers that act on a release must check the phase to tell
  // them apart.
  return r != nullptr && IsOver(r->touch.phase);
}

Vector2 Input::PointerPosition() {
  Sync();
  return State().pointerPosition;
}

std::u32string_view Input::TypedText() {
  Sync();
  const InputState& s = State();
  // A view of the shared buffer, which later frames overwrite; copy the text to keep it.
  return {s.typed.data(), s.typedCount};
}

bool Input::GetKey(KeyCode key) {
  Sync();
  return key != KeyCode::None && State().keys[KeySlot(key)].held;
}

bool Input::GetKeyDown(KeyCode key) {
  Sync();
  return key != KeyCode::None && State().keys[KeySlot(key)].down;
}

bool Input::GetKeyUp(KeyCode key) {
  Sync();
  return key != KeyCode::None && State().keys[KeySlot(key)].up;
}

bool Input::MultiTouchEnabled() {
  CheckRuntime(State());
  return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
  // Clears a previous instance's state first; otherwise the next Sync would do so and put this
  // setting back to true.
  CheckRuntime(State());
  State().multiTouch = enabled;
}

void Input::Post(const InputEvent& event) { Post(event, Time::FrameCount() + 1); }

void Input::Post(const InputEvent& event, std::int64_t frame) {
  // No frame advance here: a back end posts for the frame that is starting before anyone reads it.
  InputState& s = State();
  // Must come before the push, or the next Sync could notice a new runtime and clear this event
  // with the old ones.
  CheckRuntime(s);
  // The time is taken at posting, so an event deferred by a frame or more does not stretch the
  // interval between taps.
  s.pending.push_back({event, frame, Time::UnscaledTime()});
}

void Input::Reset() { ClearState(State()); }

}  // namespace Engine
