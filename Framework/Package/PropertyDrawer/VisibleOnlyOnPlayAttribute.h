#pragma once
#include "Engine/Core/PropertyAttribute.h"

namespace Halvex::Framework::PropertyDrawer {

/// The field is shown only while the game runs in the editor.
class VisibleOnlyOnPlayAttribute : public Engine::PropertyAttribute {
 public:
  VisibleOnlyOnPlayAttribute() = default;
};

}  // namespace Halvex::Framework::PropertyDrawer
