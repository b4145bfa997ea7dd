#pragma once
#include <string>

#include "Framework/Package/UI/Legacy/UIConfig.h"

namespace Engine {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Halvex::Framework::UI::Legacy {

class UILegacyStack;

/// Builds the legacy canvas, its layers, the back-key stack and the covers.
class UIFactory {
 public:
  /// "UI Canvas", kept across scene loads, scaled against the reference resolution; adds an
  /// "Event System" when the scene has none.
  static Engine::Canvas& CreateCanvas(const UIConfig& Config);
  /// A rectangle stretched over `Parent`.
  static Engine::RectTransform& CreateRect(const std::string& Name, Engine::Transform& Parent);
  static UILegacyStack& CreateUIStack(Engine::Transform& Parent);
  /// A stretched image that takes every tap, coloured "#" + `hexacode` (RGB, RGBA, RRGGBB or
  /// RRGGBBAA); text that does not parse gives a clear cover.
  static Engine::GameObject& CreateCover(const std::string& Name, Engine::Transform& Parent,
                                         const std::string& hexacode);
};

}  // namespace Halvex::Framework::UI::Legacy
