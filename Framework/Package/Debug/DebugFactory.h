#pragma once
// Builds the debug canvas, the panel, the profiler and the controls from the object
// templates at "_Debug_/" + class name.
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Transform.h"

namespace Engine {
class Canvas;
}

namespace Halvex::Framework::Debug {

class DebugPanel;
class DebugProfiler;
class DebugButton;
class DebugInspector;
class DebugToggle;
class DebugSlider;
class DebugDropdown;
class DebugInput;
class DebugImageViewer;

/// The class name a debug type's template is registered under.
template <class T>
constexpr std::string_view DebugClassName() {
  if constexpr (std::is_same_v<T, DebugPanel>) return "DebugPanel";
  else if constexpr (std::is_same_v<T, DebugProfiler>) return "DebugProfiler";
  else if constexpr (std::is_same_v<T, DebugButton>) return "DebugButton";
  else if constexpr (std::is_same_v<T, DebugInspector>) return "DebugInspector";
  else if constexpr (std::is_same_v<T, DebugToggle>) return "DebugToggle";
  else if constexpr (std::is_same_v<T, DebugSlider>) return "DebugSlider";
  else if constexpr (std::is_same_v<T, DebugDropdown>) return "DebugDropdown";
  else if constexpr (std::is_same_v<T, DebugInput>) return "DebugInput";
  else if constexpr (std::is_same_v<T, DebugImageViewer>) return "DebugImageViewer";
  else static_assert(sizeof(T) == 0, "not a debug panel class");
}

class DebugFactory {
 public:
  static constexpr const char* TEMPLATE_ROOT = "_Debug_/";
  static constexpr const char* CANVAS_NAME = "Debug Canvas";
  static constexpr int SORTING_ORDER = 100;

  /// A screen overlay above everything, kept across scene loads; adds an event system when
  /// the scene has none.
  static Engine::Canvas& CreateCanvas();

  template <class T>
  static T& CreateFromTemplate(Engine::Transform* parent) {
    RegisterTemplates();
    const std::string name(DebugClassName<T>());
    Engine::GameObject& object = Engine::Instantiate(TEMPLATE_ROOT + name, parent);
    object.SetName(name);
    return *object.GetComponent<T>();
  }

  /// Hidden, on the home tab.
  static DebugPanel& CreatePanel(Engine::Transform* parent);
  static DebugProfiler& CreateProfiler(Engine::Transform* parent, const std::string& version);

  /// Registers the templates the first time they are needed.
  static void RegisterTemplates();
};

}  // namespace Halvex::Framework::Debug
