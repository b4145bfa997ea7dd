#pragma once
// The back end without a window: nothing is drawn, no sound plays, input comes only from what
// tests and bots inject, and the app closes when asked to.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Backend.h"
#include "Engine/Core/Math.h"
#include "Engine/Input/KeyCode.h"

namespace Engine {

class HeadlessBackend final : public IBackend {
 public:
  void Init(Runtime& runtime) override;
  bool PollEvents(Runtime& runtime) override;
  void Present(Runtime& runtime) override;
  void Shutdown(Runtime& runtime) override;

  /// Acts as a window close: the loop ends after the current frame.
  void RequestClose() { closeRequested_ = true; }
  std::int64_t presentedFrames() const { return presented_; }
  bool initialised() const { return initialised_; }

  // Injected input reaches Engine::Input at the start of the next frame. Positions are screen
  // pixels from the bottom-left; the mouse is finger 0.
  void Press(int fingerId, Vector2 position);
  void Move(int fingerId, Vector2 position);
  void Release(int fingerId, Vector2 position);
  void Cancel(int fingerId);
  void MousePress(Vector2 position);
  void MouseMove(Vector2 position);
  void MouseRelease(Vector2 position);
  /// Press and release at one place: the touch begins in the next frame and ends in the one after.
  void Tap(Vector2 position, int fingerId = 0);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  /// Down in the next frame, up in the one after.
  void PressKey(KeyCode key);
  /// Posts each character of UTF-8 `text` as typed on a keyboard.
  void TypeText(std::string_view text);

 private:
  bool closeRequested_ = false;
  bool initialised_ = false;
  std::int64_t presented_ = 0;
};

}  // namespace Engine
