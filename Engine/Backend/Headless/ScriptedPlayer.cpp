/*
 * Plays a scripted run by posting input to the headless back end and then stepping frames so that
 * the game reacts to it. Every frame goes through Frames, which moves the clock and steps the
 * runtime, so time stands still between calls. Gestures post raw touches or keys, while object
 * presses go through UIDriver.
 */
#include "Engine/Backend/Headless/ScriptedPlayer.h"

#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/UIDriver.h"

namespace Engine {

ScriptedPlayer::ScriptedPlayer(Runtime& runtime, HeadlessBackend& backend, SteppedClock& clock, double frameSeconds)
    : runtime_(runtime), backend_(backend), clock_(clock), frameSeconds_(frameSeconds) {}

void ScriptedPlayer::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so the step already sees the new frame's time.
    clock_.Advance(frameSeconds_);
    runtime_.Step();
    ++framesRun_;
  }
}

void ScriptedPlayer::Wait(double seconds) {
  const double end = Time::ScaledTime() + seconds;
  // The small tolerance absorbs rounding in the summed frame times; without it, a sum just short
  // of the end would cost an extra frame. Scaled time has to advance for the loop to finish.
  do {
    Frames();
  } while (Time::ScaledTime() + 1e-9 < end);
}

bool ScriptedPlayer::WaitUntil(const std::function<bool()>& condition, double seconds) {
  const double end = clock_.Seconds() + seconds;
  while (!condition()) {
    // Measured on the clock itself, so the limit still works while game time is paused. The
    // condition is tested before the limit, so it gets a last look after the final frame, and a
    // limit of 0 tests it once without running a frame.
    if (clock_.Seconds() >= end) return false;
    Frames();
  }
  return true;
}

void ScriptedPlayer::TapScreen(Vector2 screen, int fingerId) {
  backend_.Tap(screen, fingerId);
  // One frame for the press and one for the release.
  Frames(2);
}

bool ScriptedPlayer::TapWorld(Vector3 world, int fingerId) {
  const Camera* camera = Camera::main();
  if (camera == nullptr) return false;
  const Vector3 screen = camera->WorldToScreenPoint(world);
  TapScreen({screen.x, screen.y}, fingerId);
  return true;
}

void ScriptedPlayer::Swipe(Vector2 from, Vector2 to, int frames, int fingerId) {
  if (frames < 1) frames = 1;
  backend_.Press(fingerId, from);
  Frames();
  for (int step = 1; step <= frames; ++step) {
    // Runs from 1/frames to exactly 1: four steps from x 0 to 100 give 25, 50, 75 and 100. With
    // the press and the release that makes six frames.
    const float t = static_cast<float>(step) / static_cast<float>(frames);
    backend_.Move(fingerId, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Frames();
  }
  backend_.Release(fingerId, to);
  Frames();
}

bool ScriptedPlayer::Press(const std::string& path) {
  const bool pressed = UIDriver::Click(path);
  // Runs even when the click failed, so a failed press takes a frame too.
  Frames();
  return pressed;
}

bool ScriptedPlayer::Press(GameObject& object) {
  const bool pressed = UIDriver::Click(object);
  Frames();
  return pressed;
}

void ScriptedPlayer::Back() {
  backend_.PressKey(KeyCode::Escape);
  Frames(2);
}

void ScriptedPlayer::Type(std::string_view text) {
  backend_.TypeText(text);
  // Input takes at most a frame's worth of characters at a time.
  Frames(static_cast<int>(text.size() / Input::kMaxTypedPerFrame) + 2);
}

void ScriptedPlayer::PressKey(KeyCode key) {
  backend_.PressKey(key);
  Frames(2);
}

GameObject* ScriptedPlayer::Find(const std::string& path) { return UIDriver::Find(path); }

Vector2 ScriptedPlayer::ScreenCentre() {
  return {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f};
}

}  // namespace Engine
