/*
 * Feeds touch, mouse and key events into the engine, steps it frame by frame and checks what Input
 * reports in each frame. Tests either post events directly, go through the fixture's back end, or
 * use a back end that posts while a frame starts. A probe behaviour also logs what game code sees
 * during its update. Input state is shared and static, so tests that run several scenarios call
 * Input::Reset between them. Throughout, the order is post, step, then read, because an event
 * shows up only once a frame has been stepped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Input;
using Engine::InputEvent;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;

// The switch has no default, so compilers that warn about unhandled enumerators can point at a
// newly added phase. The final return covers values outside the enumeration.
const char* PhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  return "?";
}

// The part of a touch that the frame tables compare. Tap counts are left out and have a test of
// their own.
struct Seen {
  int fingerId;
  TouchPhase phase;
  Vector2 position;
  Vector2 delta;
};

// Turns touches into text so that a failed comparison prints both whole lists. Order matters, and
// coordinates are compared as std::to_string writes them, with six decimals. An empty list becomes
// "none", which keeps a failure message readable.
std::string Describe(const std::vector<Seen>& touches) {
  std::string out;
  for (const Seen& t : touches) {
    out += "[" + std::to_string(t.fingerId) + " " + PhaseName(t.phase) + " (" + std::to_string(t.position.x) + "," +
           std::to_string(t.position.y) + ") d(" + std::to_string(t.delta.x) + "," + std::to_string(t.delta.y) + ")]";
  }
  return out.empty() ? "none" : out;
}

// Takes a snapshot of the current frame in the order Input reports the touches; it does not
// advance anything.
std::vector<Seen> CurrentTouches() {
  std::vector<Seen> out;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Engine::Touch& t = Input::GetTouch(i);
    out.push_back({t.fingerId, t.phase, t.position, t.deltaPosition});
  }
  return out;
}

class InputFrames : public Testing::EngineFixture {};

// The points are far enough apart to give distinct deltas: B - A is (60, 60), C - A is (300, 700)
// and C - B is (240, 640).
constexpr Vector2 A{100, 200};
constexpr Vector2 B{160, 260};
constexpr Vector2 C{400, 900};

// One step of a scenario. An empty "before" means the frame passes without new events, and an
// empty "expected" means no touch may be reported.
struct Frame {
  std::vector<InputEvent> before;  // posted between the previous frame and this one
  std::vector<Seen> expected;
};

struct PhaseCase {
  const char* name;
  std::vector<Frame> frames;
};

// Each finger shows one phase per frame, however many events arrived together. Down, move and up
// posted at once give Began at A, then Ended at B with the delta B - A, so the movement is not
// lost although no Moved frame appears. A finger that goes up is reported as Ended for one frame
// and is gone in the next.
TEST_F(InputFrames, TouchPhasesAdvanceOncePerFrame) {
  const std::vector<PhaseCase> cases = {
      {"one finger pressed, held, moved, released",
       {{{InputEvent::TouchDown(0, A)}, {{0, TouchPhase::Began, A, {}}}},
        {{}, {{0, TouchPhase::Stationary, A, {}}}},
        {{InputEvent::TouchMove(0, B)}, {{0, TouchPhase::Moved, B, B - A}}},
        {{}, {{0, TouchPhase::Stationary, B, {}}}},
        {{InputEvent::TouchUp(0, B)}, {{0, TouchPhase::Ended, B, {}}}},
        {{}, {}}}},
      {"a press and a release between two frames still show for a frame each",
       {{{InputEvent::TouchDown(0, A), InputEvent::TouchUp(0, A)}, {{0, TouchPhase::Began, A, {}}}},
        {{}, {{0, TouchPhase::Ended, A, {}}}},
        {{}, {}}}},
      {"press, move and release at once: the move and the release wait for the press",
       {{{InputEvent::TouchDown(0, A), InputEvent::TouchMove(0, B), InputEvent::TouchUp(0, B)},
         {{0, TouchPhase::Began, A, {}}}},
        {{}, {{0, TouchPhase::Ended, B, B - A}}},
        {{}, {}}}},
      {"moves between two frames add up",
       {{{InputEvent::TouchDown(0, A)}, {{0, TouchPhase::Began, A, {}}}},
        {{InputEvent::TouchMove(0, B), InputEvent::TouchMove(0, C)}, {{0, TouchPhase::Moved, C, C - A}}},
        {{InputEvent::TouchMove(0, C)}, {{0, TouchPhase::Stationary, C, {}}}}}},
      {"a second press right after a release begins a frame later",
       {{{InputEvent::TouchDown(0, A)}, {{0, TouchPhase::Began, A, {}}}},
        {{InputEvent::TouchUp(0, A), InputEvent::TouchDown(0, C)}, {{0, TouchPhase::Ended, A, {}}}},
        {{}, {{0, TouchPhase::Began, C, {}}}}}},
      {"two fingers keep their own phases in press order",
       {{{InputEvent::TouchDown(1, A)}, {{1, TouchPhase::Began, A, {}}}},
        {{InputEvent::TouchDown(0, C)}, {{1, TouchPhase::Stationary, A, {}}, {0, TouchPhase::Began, C, {}}}},
        {{InputEvent::TouchMove(1, B)}, {{1, TouchPhase::Moved, B, B - A}, {0, TouchPhase::Stationary, C, {}}}},
        {{InputEvent::TouchUp(1, B)}, {{1, TouchPhase::Ended, B, {}}, {0, TouchPhase::Stationary, C, {}}}},
        {{InputEvent::TouchCancel(0)}, {{0, TouchPhase::Canceled, C, {}}}},
        {{}, {}}}},
      {"events for fingers that are not down change nothing",
       {{{InputEvent::TouchMove(3, A), InputEvent::TouchUp(4, A), InputEvent::TouchCancel(5)}, {}},
        {{InputEvent::TouchDown(-1, A)}, {}}}},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a finger still down at the end of one case, as in "moves between two frames
    // add up", would leak into the next.
    Input::Reset();
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      for (const InputEvent& e : c.frames[f].before) Input::Post(e);
      StepFrame();
      // The frame index is added because the trace names only the case, and a case checks several
      // frames.
      EXPECT_EQ(Describe(CurrentTouches()), Describe(c.frames[f].expected)) << "frame " << f;
    }
  }
}

// Phases must advance by frames and not by reads. After the press, three unread frames are Began,
// Stationary and Stationary, so the first read finds Stationary.
TEST_F(InputFrames, FramesThatNobodyReadStillAdvance) {
  backend_.Press(0, A);
  StepFrames(3);
  EXPECT_EQ(Describe(CurrentTouches()), Describe({{0, TouchPhase::Stationary, A, {}}}));

  // Pressed and released while nobody looked: by now the finger is gone.
  Input::Reset();
  backend_.Press(0, A);
  StepFrame();
  backend_.Release(0, A);
  // The first of these frames is the Ended one and the second no longer has the finger.
  StepFrames(2);
  EXPECT_EQ(Input::TouchCount(), 0);
}

// Reads the input in its frame step, as game code does.
class PointerProbe : public Engine::Behaviour {
 public:
  // One entry per update: the frame number, a colon and then the flags that were set, such as "2:
  // down held back". A frame without input still leaves an entry, so gaps and extra frames show up
  // too.
  std::vector<std::string> log;
  // Optional hook that lets a test act from inside a frame.
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    std::string line = std::to_string(Engine::Time::FrameCount()) + ":";
    if (Input::PointerDown()) line += " down";
    if (Input::PointerHeld()) line += " held";
    if (Input::PointerUp()) line += " up";
    if (Input::GetKeyDown(KeyCode::Escape)) line += " back";
    log.push_back(line);
    // Runs after the entry is logged, so input posted by the hook cannot appear in the entry of
    // the same update.
    if (onUpdate) onUpdate();
  }
};

// Frame 1 starts the probe. Tap and key are injected before frame 2, which sees the press, and the
// release follows in frame 3 although both were injected together.
TEST_F(InputFrames, BehavioursSeeInjectedInputFromTheNextFrame) {
  auto& probe = Engine::GameObject::Create("probe").AddComponent<PointerProbe>();
  StepFrame();  // starts the probe
  backend_.Tap({10, 10});
  backend_.PressKey(KeyCode::Escape);
  StepFrames(3);
  // A bot posting from inside a frame is seen from the next one too.
  probe.onUpdate = [&] {
    // Runs during frame 5, whose entry stays empty; the press appears as "6: down held".
    backend_.Press(0, {5, 5});
    // Clears the hook so that the press is posted once and not again in frame 6.
    probe.onUpdate = nullptr;
  };
  StepFrames(2);
  EXPECT_EQ(probe.log, (std::vector<std::string>{"1:", "2: down held back", "3: up", "4:", "5:", "6: down held"}));
}

// A back end that, like a windowed one, posts what it gathered while starting the frame.
class PostingBackend final : public Engine::IBackend {
 public:
  // Filled by the test before a step and emptied by PollEvents, so each event is posted once.
  std::vector<InputEvent> next;
  void Init(Engine::Runtime&) override {}
  bool PollEvents(Engine::Runtime&) override {
    // Passes the number of the frame being started along with the event. The test below expects
    // such events to be visible in that very frame, not one later.
    for (const InputEvent& e : next) Input::Post(e, Engine::Time::FrameCount());
    next.clear();
    return true;
  }
  void Present(Engine::Runtime&) override {}
  void Shutdown(Engine::Runtime&) override {}
};

TEST(InputBackend, EventsPostedWhileAFrameStartsBelongToThatFrame) {
  // The options hold pointers to the clock and the back end, so both are declared before the
  // runtime and outlive it when the locals are destroyed in reverse order.
  Engine::SteppedClock clock;
  PostingBackend backend;
  Engine::RuntimeOptions options;
  options.clock = &clock;
  options.backend = &backend;
  Engine::Runtime runtime(options);
  auto& probe = Engine::GameObject::Create("probe").AddComponent<PointerProbe>();
  runtime.Step();
  // Handed over during the second step, and the probe already logs it as frame 2.
  backend.next = {InputEvent::MouseDown({1, 1}), InputEvent::KeyDown(KeyCode::Escape)};
  runtime.Step();
  backend.next = {InputEvent::MouseUp({1, 1})};
  runtime.Step();
  runtime.Step();
  EXPECT_EQ(probe.log, (std::vector<std::string>{"1:", "2: down held back", "3: up", "4:"}));
}

// The three flags are separate because a frame can set two at once: a new press is both down and
// held, a release is only up.
struct KeyFrame {
  std::vector<InputEvent> before;
  bool down;
  bool held;
  bool up;
};

// Keys queue like touches: a press and release posted together show as down in one frame and up in
// the next. Two such pairs take four frames, so no press is swallowed. A repeated KeyDown while
// held, or a KeyUp on a released key, sets no new flag.
TEST_F(InputFrames, BackKeyIsDownForOneFrameAndUpForOne) {
  const std::vector<std::pair<const char*, std::vector<KeyFrame>>> cases = {
      {"a press between two frames",
       {{{InputEvent::KeyDown(KeyCode::Escape), InputEvent::KeyUp(KeyCode::Escape)}, true, true, false},
        {{}, false, false, true},
        {{}, false, false, false}}},
      {"held over frames",
       {{{InputEvent::KeyDown(KeyCode::Escape)}, true, true, false},
        {{}, false, true, false},
        {{InputEvent::KeyDown(KeyCode::Escape)}, false, true, false},  // key repeat is no new press
        {{InputEvent::KeyUp(KeyCode::Escape)}, false, false, true},
        {{InputEvent::KeyUp(KeyCode::Escape)}, false, false, false}}},
      {"two presses between two frames are two presses",
       {{{InputEvent::KeyDown(KeyCode::Escape), InputEvent::KeyUp(KeyCode::Escape),
          InputEvent::KeyDown(KeyCode::Escape), InputEvent::KeyUp(KeyCode::Escape)},
         true, true, false},
        {{}, false, false, true},
        {{}, true, true, false},
        {{}, false, false, true}}},
  };
  for (const auto& [name, frames] : cases) {
    SCOPED_TRACE(name);
    Input::Reset();
    for (std::size_t f = 0; f < frames.size(); ++f) {
      for (const InputEvent& e : frames[f].before) Input::Post(e);
      StepFrame();
      EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), frames[f].down) << "frame " << f;
      EXPECT_EQ(Input::GetKey(KeyCode::Escape), frames[f].held) << "frame " << f;
      EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), frames[f].up) << "frame " << f;
      // Checks on every frame that events for one key do not show up on another.
      EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space)) << "frame " << f;
    }
  }
}

// Follows one mouse through hover, press, drag and release, and checks the touch view and the
// pointer view side by side.
TEST_F(InputFrames, MouseIsFingerZeroAndThePrimaryPointer) {
  backend_.MouseMove(A);
  StepFrame();
  EXPECT_EQ(Input::TouchCount(), 0);  // hovering is no touch
  EXPECT_EQ(Input::PointerPosition(), A);
  EXPECT_FALSE(Input::PointerHeld());

  backend_.MousePress(B);
  StepFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), B);

  backend_.MouseMove(C);
  StepFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is measured from the press at B, not from the earlier hover at A, so it is (240,
  // 640).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, C - B);
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_FALSE(Input::PointerDown());

  backend_.MouseRelease(C);
  StepFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::PointerUp());
  // In the release frame the touch is still listed as Ended, yet the pointer no longer counts as
  // held.
  EXPECT_FALSE(Input::PointerHeld());
  StepFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::PointerUp());
  // The pointer keeps its last position after the touch is gone.
  EXPECT_EQ(Input::PointerPosition(), C);
}

// Only finger 0 drives the pointer. Another finger is listed as a touch but sets no pointer flag,
// even when it is the only one down.
TEST_F(InputFrames, OtherFingersAreNotThePointer) {
  backend_.Press(1, A);
  StepFrame();
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_FALSE(Input::PointerHeld());
}

// A second press counts as a double tap only if it comes soon, lands near the first and the first
// was no drag. The offset (20, 20) is about 28.3 pixels long and lies within the slop; C is about
// 762 pixels from A.
TEST_F(InputFrames, TapCountRisesForQuickTapsAtOnePlace) {
  // Screen height 1280: the tap slop is 38.4 pixels.
  struct TapCase {
    const char* name;
    double pauseSeconds;  // between the first release and the second press
    Vector2 second;
    bool firstDragged;
    int expected;
  };
  const std::vector<TapCase> cases = {
      {"quick, same place", 0.1, A, false, 2},
      {"quick, a little off", 0.1, A + Vector2{20, 20}, false, 2},
      {"quick, far away", 0.1, C, false, 1},
      {"too slow", 0.5, A, false, 1},
      {"after a drag", 0.1, A, true, 1},
  };
  // The slop follows from the screen height, so the size must be set before any tap is made.
  Engine::Screen::SetSize(720, 1280);
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    Input::Reset();
    backend_.Press(0, A);
    StepFrame();
    // The finger returns to A before it is released. Press and release positions then match, and
    // only the path in between can rule the tap out.
    if (c.firstDragged) {
      backend_.Move(0, C);
      StepFrame();
      backend_.Move(0, A);
      StepFrame();
    }
    backend_.Release(0, A);
    StepFrame();
    StepSeconds(c.pauseSeconds, c.pauseSeconds / 2);
    backend_.Press(0, c.second);
    StepFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).tapCount, c.expected);
    backend_.Release(0, c.second);
    // Two frames let the touch end and disappear before the next case.
    StepFrames(2);
  }
  // A third quick tap counts on.
  Input::Reset();
  for (int tap = 1; tap <= 3; ++tap) {
    backend_.Tap(A);
    StepFrame();
    // Read in the frame of the press, so the count is already known when a touch begins. The step
    // after it uses up the frame of the release.
    EXPECT_EQ(Input::GetTouch(0).tapCount, tap);
    StepFrame();
  }
}

// With multi-touch off, the first finger down is the one reported, and a second finger pressed
// meanwhile is dropped.
TEST_F(InputFrames, WithoutMultiTouchOnlyOneFingerIsReported) {
  Input::SetMultiTouchEnabled(false);
  backend_.Press(0, A);
  StepFrame();
  backend_.Press(1, B);
  StepFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  backend_.Move(1, C);  // the ignored finger stays ignored
  backend_.Release(0, A);
  StepFrames(2);
  // Finger 1 was never released, but it does not take over when finger 0 lifts. It needs a new
  // press, which it gets below.
  EXPECT_EQ(Input::TouchCount(), 0);

  Input::SetMultiTouchEnabled(true);
  backend_.Press(1, B);
  backend_.Press(2, C);
  StepFrame();
  EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(InputFrames, TouchesBeyondTheLimitAreIgnoredWithAWarning) {
  // The loop includes the limit itself, so one finger too many is pressed. Numbering starts at 0,
  // so the surplus finger has the number kMaxTouches, and the warning expected below ties that to
  // 10.
  for (int finger = 0; finger <= Input::kMaxTouches; ++finger) backend_.Press(finger, A);
  StepFrame();
  EXPECT_EQ(Input::TouchCount(), Input::kMaxTouches);
  EXPECT_TRUE(log_.Contains("finger 10 is ignored"));
  // Valid indexes run from 0 to TouchCount() - 1, so the count itself is already out of range.
  EXPECT_THROW(Input::GetTouch(Input::kMaxTouches), std::out_of_range);
  EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

// Touch and key state must not outlive the runtime it was gathered in, even though Input is
// reached through static functions.
TEST_F(InputFrames, ANewRuntimeStartsWithoutTheOldInput) {
  backend_.Press(0, A);
  backend_.KeyDown(KeyCode::Escape);
  StepFrame();
  ASSERT_TRUE(Input::PointerHeld());
  // Called by hand so that the fixture is torn down before the next runtime is built. GoogleTest
  // calls it again after the test body, so TearDown has to bear a second call.
  TearDown();
  Engine::SteppedClock clock;
  Engine::RuntimeOptions options;
  options.clock = &clock;
  Engine::Runtime next(options);
  next.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
