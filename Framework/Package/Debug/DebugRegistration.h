#pragma once
// One control that a package asked the debug panel for: its caption, its tab path and the
// callbacks it is bound to. The panel builds its widgets from these.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Framework/Package/Debug/DebugInputType.h"

namespace Engine {
struct Sprite;
}

namespace Halvex::Framework::Debug {

struct DebugButtonBinding {
  std::function<void()> onClick;
};

struct DebugInspectorBinding {
  /// The value's text; empty shows nothing.
  std::function<std::string()> valueGetter;
};

struct DebugToggleBinding {
  std::function<bool()> valueGetter;
  std::function<void(bool)> valueSetter;
};

struct DebugSliderBinding {
  std::function<float()> valueGetter;
  std::function<void(float)> valueSetter;
  float minValue = 0.0f;
  float maxValue = 1.0f;
};

struct DebugDropdownBinding {
  std::function<int()> valueGetter;
  std::function<void(int)> valueSetter;
  /// Fixed options; when given, `optionsGetter` is not used.
  std::vector<std::string> options;
  std::function<std::vector<std::string>()> optionsGetter;
};

struct DebugInputBinding {
  std::function<std::string()> valueGetter;
  std::function<void(const std::string&)> valueSetter;
  DebugInputType inputType = DebugInputType::Standard;
};

struct DebugImageViewerBinding {
  std::function<const Engine::Sprite*()> valueGetter;
};

struct DebugRegistration {
  std::string caption;
  std::string tabName;
  std::variant<DebugButtonBinding, DebugInspectorBinding, DebugToggleBinding, DebugSliderBinding, DebugDropdownBinding,
               DebugInputBinding, DebugImageViewerBinding>
      binding;
  /// The object whose death removes the control; unused unless `owned`.
  Engine::Ref<Engine::Object> owner;
  bool owned = false;
  /// A panel got a control for it. A panel made later (under a new engine) does not repeat
  /// it: the callbacks may reach into what the old engine's objects held.
  bool built = false;

  /// Registered for an owner that is gone or on its way out.
  bool Orphaned() const { return owned && (!owner || owner->IsDestroying()); }
};

}  // namespace Halvex::Framework::Debug
