#pragma once
#include "Engine/Core/Math.h"
#include "Engine/Input/KeyCode.h"

namespace Engine {

enum class InputEventKind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Text };

/// One raw input report, as a back end or a test hands it to Input::Post. Positions are screen
/// pixels with the origin at the bottom-left. The mouse is finger 0.
struct InputEvent {
  InputEventKind kind = InputEventKind::TouchDown;
  int fingerId = 0;
  Vector2 position;
  KeyCode key = KeyCode::None;
  /// One typed character (Text events), as a keyboard's text input reports it.
  char32_t character = 0;

  static InputEvent TouchDown(int fingerId, Vector2 position) { return {InputEventKind::TouchDown, fingerId, position}; }
  static InputEvent TouchMove(int fingerId, Vector2 position) { return {InputEventKind::TouchMove, fingerId, position}; }
  static InputEvent TouchUp(int fingerId, Vector2 position) { return {InputEventKind::TouchUp, fingerId, position}; }
  static InputEvent TouchCancel(int fingerId) { return {InputEventKind::TouchCancel, fingerId, {}}; }
  static InputEvent MouseDown(Vector2 position) { return {InputEventKind::MouseDown, 0, position}; }
  static InputEvent MouseMove(Vector2 position) { return {InputEventKind::MouseMove, 0, position}; }
  static InputEvent MouseUp(Vector2 position) { return {InputEventKind::MouseUp, 0, position}; }
  static InputEvent KeyDown(KeyCode key) { return {InputEventKind::KeyDown, 0, {}, key}; }
  static InputEvent KeyUp(KeyCode key) { return {InputEventKind::KeyUp, 0, {}, key}; }
  static InputEvent Text(char32_t character) { return {InputEventKind::Text, 0, {}, KeyCode::None, character}; }
};

}  // namespace Engine
