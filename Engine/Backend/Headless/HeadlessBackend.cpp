/*
 * Runs the engine with no window or device: the frame hooks only keep a flag and a counter, and
 * polling reports false once a close was requested. Input is made by the caller, each call turning
 * into events posted to Input's queue. The compound calls, such as a tap or a key press, are built
 * from the single ones and post their events back to back, without running a frame themselves.
 */
#include "Engine/Backend/Headless/HeadlessBackend.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/UI/Utf8.h"

namespace Engine {

// Neither this nor Shutdown resets the close request or the frame count, so both carry over if the
// same object is initialised again.
void HeadlessBackend::Init(Runtime& /*runtime*/) { initialised_ = true; }

bool HeadlessBackend::PollEvents(Runtime& /*runtime*/) { return !closeRequested_; }

void HeadlessBackend::Present(Runtime& /*runtime*/) { ++presented_; }

void HeadlessBackend::Shutdown(Runtime& /*runtime*/) { initialised_ = false; }

void HeadlessBackend::Press(int fingerId, Vector2 position) { Input::Post(InputEvent::TouchDown(fingerId, position)); }

void HeadlessBackend::Move(int fingerId, Vector2 position) { Input::Post(InputEvent::TouchMove(fingerId, position)); }

void HeadlessBackend::Release(int fingerId, Vector2 position) { Input::Post(InputEvent::TouchUp(fingerId, position)); }

void HeadlessBackend::Cancel(int fingerId) { Input::Post(InputEvent::TouchCancel(fingerId)); }

void HeadlessBackend::MousePress(Vector2 position) { Input::Post(InputEvent::MouseDown(position)); }

void HeadlessBackend::MouseMove(Vector2 position) { Input::Post(InputEvent::MouseMove(position)); }

void HeadlessBackend::MouseRelease(Vector2 position) { Input::Post(InputEvent::MouseUp(position)); }

void HeadlessBackend::Tap(Vector2 position, int fingerId) {
  Press(fingerId, position);
  Release(fingerId, position);
}

void HeadlessBackend::KeyDown(KeyCode key) { Input::Post(InputEvent::KeyDown(key)); }

void HeadlessBackend::KeyUp(KeyCode key) { Input::Post(InputEvent::KeyUp(key)); }

void HeadlessBackend::PressKey(KeyCode key) {
  KeyDown(key);
  KeyUp(key);
}

// Steps by the byte length that Decode reports, so a two-byte character posts one event. Invalid
// sequences are skipped and the text after them still arrives.
void HeadlessBackend::TypeText(std::string_view text) {
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    const char32_t character = Utf8::Decode(text, at, length);
    if (character != Utf8::kInvalid) Input::Post(InputEvent::Text(character));
  }
}

}  // namespace Engine
