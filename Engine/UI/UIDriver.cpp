/*
 * Operates the interface from code by feeding the event system pointer phases at screen positions,
 * so a click or drag meets the same hit testing as real input. Objects are looked up by path, and
 * a click aims at the centre of the object's rectangle. Typing instead goes straight to the input
 * field, without the event system. Failed lookups and missed clicks are logged and show in the
 * return value.
 */
#include "Engine/UI/UIDriver.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIMath.h"
#include "Engine/UI/Utf8.h"

namespace Engine {

namespace {
GameObject* FindIn(const Scene& scene, const std::string& first, const std::string& rest) {
  for (GameObject* root : scene.GetRootGameObjects()) {
    if (root->Name() != first) continue;
    if (rest.empty()) return root;
    // Several roots may share a name, so a root without the rest of the path does not end the
    // search.
    if (Transform* found = root->transform().Find(rest)) return &found->gameObject();
  }
  return nullptr;
}

// Walks up from the candidate through its parents; a null candidate gives false.
bool IsSelfOrBelow(const GameObject* candidate, const GameObject& object) {
  for (const Transform* t = candidate != nullptr ? &candidate->transform() : nullptr; t != nullptr; t = t->parent()) {
    if (&t->gameObject() == &object) return true;
  }
  return false;
}
}  // namespace

GameObject* UIDriver::Find(const std::string& path) {
  const std::size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  // "Menu/Panel/Ok" splits into "Menu" and "Panel/Ok"; without a slash the whole path is the
  // root's name and the rest is empty.
  const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
  Runtime& runtime = Runtime::Current();
  for (const auto& scene : runtime.loadedScenes()) {
    if (GameObject* found = FindIn(*scene, first, rest)) return found;
  }
  // Searched last, so a match in a loaded scene wins.
  return FindIn(runtime.persistentScene(), first, rest);
}

std::optional<Vector2> UIDriver::ScreenCenter(const GameObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr) return std::nullopt;
  Vector2 screen{};
  if (!rect->LocalPointToScreen(rect->rect().center(), screen)) return std::nullopt;
  return screen;
}

bool UIDriver::Click(const std::string& path, int pointerId) {
  GameObject* object = Find(path);
  if (object == nullptr) {
    Log::Warning("UIDriver: nothing to click at '" + path + "'");
    return false;
  }
  return Click(*object, pointerId);
}

bool UIDriver::Click(GameObject& object, int pointerId) {
  EventSystem* events = EventSystem::current();
  if (events == nullptr) {
    Log::Warning("UIDriver: no event system to click '" + object.Name() + "'");
    return false;
  }
  const std::optional<Vector2> center = ScreenCenter(object);
  if (!center) {
    Log::Warning("UIDriver: '" + object.Name() + "' has no place on the screen");
    return false;
  }
  events->ProcessPointer(pointerId, *center, TouchPhase::Began);
  const PointerEvent* press = events->pointer(pointerId);
  const GameObject* hit = press != nullptr ? press->pressHit.Get() : nullptr;
  // A hit on a child counts, such as a label lying over its button.
  const bool reached = IsSelfOrBelow(hit, object);
  // Sent even when the press landed elsewhere, so the pointer is not left down.
  events->ProcessPointer(pointerId, *center, TouchPhase::Ended);
  if (!reached) {
    Log::Warning("UIDriver: the click on '" + object.Name() + "' landed on " +
                 (hit != nullptr ? "'" + hit->Name() + "'" : std::string("nothing")));
  }
  return reached;
}

Routine UIDriver::Drag(Vector2 from, Vector2 to, int frames, int pointerId) {
  // Held by Ref because the event system may go away while the routine waits; it is tested again
  // after each wait.
  Ref<EventSystem> events = EventSystem::current();
  if (!events) {
    Log::Warning("UIDriver: no event system to drag with");
    co_return;
  }
  // At least one step keeps the division below valid and lets the last move land on `to`: 4 frames
  // give t = 0.25, 0.5, 0.75 and 1, with the release one frame later.
  frames = std::max(frames, 1);
  events->ProcessPointer(pointerId, from, TouchPhase::Began);
  for (int i = 1; i <= frames; ++i) {
    co_await NextFrame();
    if (!events) co_return;
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    events->ProcessPointer(pointerId, UIMath::Lerp(from, to, t), TouchPhase::Moved);
  }
  co_await NextFrame();
  if (events) events->ProcessPointer(pointerId, to, TouchPhase::Ended);
}

int UIDriver::Type(InputField& field, std::string_view text, bool endEdit) {
  field.BeginEdit();
  // The field may decline the focus, in which case nothing is typed.
  if (!field.isFocused()) return 0;
  int taken = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const char32_t c = Utf8::Decode(text, i, length);
    i += length;
    // A backspace edits the field but does not lower the count: "ab\bc" returns 3 if the field
    // takes each letter.
    if (c == U'\b') {
      field.Backspace();
    } else if (field.TypeCharacter(c)) {
      ++taken;
    }
  }
  if (endEdit) field.EndEdit();
  return taken;
}

int UIDriver::Type(const std::string& path, std::string_view text, bool endEdit) {
  GameObject* object = Find(path);
  InputField* field = object != nullptr ? object->GetComponent<InputField>() : nullptr;
  if (field == nullptr) {
    Log::Warning("UIDriver: no input field at '" + path + "'");
    // Sets a missing field apart from 0, where the field exists but took no character.
    return -1;
  }
  return Type(*field, text, endEdit);
}

}  // namespace Engine
