#pragma once
// Touches, the primary pointer and keys as of the current frame.
//
// Events posted with Post are applied at the start of a later frame. The state advances by
// itself: the first query or post of a new frame (by Time::FrameCount) first ages the previous
// frame (Began and Moved become Stationary, ended touches vanish, key-down and key-up clear) and
// then applies the events that are due. Each change stays visible for at least one frame: an
// event that would hide one that has not been seen yet (a release right after a press, a second
// press right after a release) waits for the next frame, and so do the later events of that
// finger or key. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Touch.h"

namespace Engine {

class Input {
 public:
  /// Most touches reported at once; further fingers are ignored until one lifts.
  static constexpr int kMaxTouches = 10;
  /// Longest pause, in seconds of real time, between two taps counted in one tapCount.
  static constexpr double kMultiTapSeconds = 0.3;
  /// Farthest a tap may lie from the previous one, or a finger travel, and still count as a
  /// tap, as a share of the screen height.
  static constexpr float kTapSlop = 0.03f;

  /// Touches of this frame, ended ones included, in the order their fingers went down.
  static int TouchCount();
  /// Throws std::out_of_range when index is not below TouchCount().
  static const Touch& GetTouch(int index);

  /// The primary pointer is finger 0: the mouse on the desktop, the first finger on a phone.
  static bool PointerDown();
  static bool PointerHeld();
  /// Released or cancelled this frame.
  static bool PointerUp();
  /// Where finger 0 or the mouse was last seen.
  static Vector2 PointerPosition();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  /// Most characters taken in one frame; more wait for the next.
  static constexpr std::size_t kMaxTypedPerFrame = 64;
  /// The characters typed this frame, in order (Text events).
  static std::u32string_view TypedText();

  /// With multi-touch off only one finger is reported at a time.
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  /// Queues an event for the next frame.
  static void Post(const InputEvent& event);
  /// Queues an event for frame `frame`; a back end posting from PollEvents passes
  /// Time::FrameCount(), the frame that is starting. A frame whose input was already read takes
  /// no more events: they move to the next one.
  static void Post(const InputEvent& event, std::int64_t frame);

  /// Forgets every touch, key and queued event. A new engine runtime starts from this state too.
  static void Reset();
};

}  // namespace Engine
