#pragma once
// The object template of "Rating": the question, and a low and a high rating to pick.
namespace Halvex::Vadozu::Pyrel::UI::Popop {

class UIRatingTemplates {
 public:
  UIRatingTemplates() = delete;

  static constexpr const char* PATH = "Prefabs/UI/Popup/Rating";

  /// Registers the template (again replaces it).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
