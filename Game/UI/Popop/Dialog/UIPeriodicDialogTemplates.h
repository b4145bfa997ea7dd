#pragma once
// The object template of the popup "Periodic Confirmation": the offer's title, the reward on a
// dark plate, a line of description, the video button and the gem-priced buy button.
namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

class UIPeriodicDialogTemplates {
 public:
  UIPeriodicDialogTemplates() = delete;

  static constexpr const char* PATH = "Prefabs/UI/Popup/Periodic Confirmation";

  /// Registers the template (again replaces it).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
