#pragma once
// Writing the texts of a popup's widgets: a label that may be missing from the template, and a
// number in the default format ("2", "1.5").
#include <sstream>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

class PopupTexts {
 public:
  PopupTexts() = delete;

  static void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* target = label.Get()) target->SetText(text);
  }

  static std::string NumberText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
  }
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
