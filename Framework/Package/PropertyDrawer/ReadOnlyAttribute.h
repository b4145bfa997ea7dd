#pragma once
#include "Engine/Core/PropertyAttribute.h"

namespace Halvex::Framework::PropertyDrawer {

/// The field is shown but cannot be edited.
class ReadOnlyAttribute : public Engine::PropertyAttribute {
 public:
  ReadOnlyAttribute() = default;
};

}  // namespace Halvex::Framework::PropertyDrawer
