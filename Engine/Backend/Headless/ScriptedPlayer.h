#pragma once
// A player for tests and benchmarks on the headless back end: it steps a stepped clock one frame
// at a time and acts as a finger would (taps, swipes, button presses by object path), so that an
// end-to-end run reads as a short script. State is read from the scene through Find and Get.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Input/KeyCode.h"

namespace Engine {

class GameObject;
class HeadlessBackend;
class Runtime;
class SteppedClock;

class ScriptedPlayer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  /// Drives `runtime`, whose frame clock is `clock` and whose back end is `backend`; none is owned.
  ScriptedPlayer(Runtime& runtime, HeadlessBackend& backend, SteppedClock& clock, double frameSeconds = kFrameSeconds);

  double frameSeconds() const { return frameSeconds_; }
  void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }

  /// Advances the clock by one frame's time and runs the frame, `count` times.
  void Frames(int count = 1);
  /// Runs frames until `seconds` of scaled game time have passed (at least one frame).
  void Wait(double seconds);
  /// Runs frames until `condition` holds, testing it before each frame; false when `seconds` of
  /// unscaled time passed first.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  /// A finger pressed and lifted at a screen point; returns after the frame of the release.
  void TapScreen(Vector2 screen, int fingerId = 0);
  /// A tap on the screen point where the main camera shows `world`; false without a camera.
  bool TapWorld(Vector3 world, int fingerId = 0);
  /// A finger pressed at `from`, moved toward `to` in `frames` equal steps, one per frame, and
  /// lifted at `to`; returns after the frame of the release.
  void Swipe(Vector2 from, Vector2 to, int frames, int fingerId = 0);
  /// Presses and releases the interface object at a '/'-separated object path through the event
  /// system, then runs one frame. False, with a warning, when it is missing or covered.
  bool Press(const std::string& path);
  bool Press(GameObject& object);
  /// The back key, down and up over two frames.
  void Back();
  /// Types UTF-8 text on the keyboard into the focused field and runs the frames it takes.
  void Type(std::string_view text);
  /// Presses a key (Backspace, Return...) down and up over two frames.
  void PressKey(KeyCode key);

  /// The object at an object path, or null.
  static GameObject* Find(const std::string& path);
  /// The T on the object at an object path, or null.
  template <class T>
  static T* Get(const std::string& path);

  /// Screen centre, in pixels.
  static Vector2 ScreenCentre();
  std::int64_t framesRun() const { return framesRun_; }

 private:
  Runtime& runtime_;
  HeadlessBackend& backend_;
  SteppedClock& clock_;
  double frameSeconds_;
  std::int64_t framesRun_ = 0;
};

}  // namespace Engine

#include "Engine/Core/GameObject.h"

namespace Engine {

template <class T>
T* ScriptedPlayer::Get(const std::string& path) {
  GameObject* object = Find(path);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace Engine
