#pragma once
#include <string_view>

#include "Engine/Core/Behaviour.h"

namespace Halvex::Framework::Web {

/// The bare component the web queue runs its polling routine on, on an object kept across
/// scene loads and left out of scene-hierarchy views.
class WebRequestUpdater : public Engine::Behaviour {
 public:
  static constexpr std::string_view OBJECT_NAME = "Web Request Updater";

  /// Hierarchy views skip objects whose component sets this; the engine has no flag of its own.
  bool hideInHierarchy = true;
};

}  // namespace Halvex::Framework::Web
