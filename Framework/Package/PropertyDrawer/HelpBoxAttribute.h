#pragma once
#include <string>
#include <utility>

#include "Engine/Core/PropertyAttribute.h"
#include "Framework/Package/PropertyDrawer/HelpBoxMessageType.h"

namespace Halvex::Framework::PropertyDrawer {

/// A help box with `text` shown with the field, of the given kind.
class HelpBoxAttribute : public Engine::PropertyAttribute {
 public:
  HelpBoxAttribute(std::string text, HelpBoxMessageType messageType)
      : text(std::move(text)), messageType(messageType) {}

  std::string text;
  HelpBoxMessageType messageType;
};

}  // namespace Halvex::Framework::PropertyDrawer
