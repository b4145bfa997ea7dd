#pragma once
// Operating the interface without a window, for tests and bots: find a widget by its object
// path, click it, drag across the screen, type into a field. Everything goes through the
// current event system, so blocking elements, masks and switched-off canvases apply as they
// would to a finger.
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"

namespace Engine {

class GameObject;
class InputField;
class RectTransform;

class UIDriver {
 public:
  /// The object at a '/'-separated path whose first name is a root object of a loaded scene
  /// (or of the objects kept across loads); null when there is none.
  static GameObject* Find(const std::string& path);
  /// The screen point at the centre of the object's rectangle; none without a rectangle or
  /// when its canvas cannot see the screen.
  static std::optional<Vector2> ScreenCenter(const GameObject& object);

  /// Presses and releases at the centre of the object through the event system, in the
  /// current frame. True when the press landed on the object or one of its children; false,
  /// with a warning, when it is missing, has no place on the screen, something else lies on
  /// top, or there is no event system.
  static bool Click(const std::string& path, int pointerId = 0);
  static bool Click(GameObject& object, int pointerId = 0);

  /// Presses at `from` at once, moves toward `to` in `frames` equal steps, one per frame, and
  /// releases at `to` in the frame after the last step. Run it as a routine.
  static Routine Drag(Vector2 from, Vector2 to, int frames, int pointerId = 0);

  /// Focuses the field and types `text` one character at a time, as a keyboard would, so the
  /// content type and the character limit apply; '\b' deletes the last character. Ends the
  /// edit afterwards (reporting onEndEdit) when `endEdit` is set. Returns how many characters
  /// the field took.
  static int Type(InputField& field, std::string_view text, bool endEdit = true);
  /// The same for the field at a path; -1 when there is no field there.
  static int Type(const std::string& path, std::string_view text, bool endEdit = true);
};

}  // namespace Engine
