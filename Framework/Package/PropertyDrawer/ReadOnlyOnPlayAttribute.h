#pragma once
#include "Engine/Core/PropertyAttribute.h"

namespace Halvex::Framework::PropertyDrawer {

/// The field cannot be edited while the game runs in the editor.
class ReadOnlyOnPlayAttribute : public Engine::PropertyAttribute {
 public:
  ReadOnlyOnPlayAttribute() = default;
};

}  // namespace Halvex::Framework::PropertyDrawer
