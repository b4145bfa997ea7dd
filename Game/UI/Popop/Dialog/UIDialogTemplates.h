#pragma once
// The object templates of the five small dialogs of the main road: construction speed-up, staff
// confirmation, prestige warning, gems short and quit, each under its popup table path.
namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog {

class UIDialogTemplates {
 public:
  UIDialogTemplates() = delete;

  static constexpr const char* SKIP_PATH = "Prefabs/UI/Popup/Percepatan Renovasi";
  static constexpr const char* STAFF_PATH = "Prefabs/UI/Popup/Staff Confirmation";
  static constexpr const char* PRESTIGE_PATH = "Prefabs/UI/Popup/Prestige Warning";
  static constexpr const char* PURCHASE_PATH = "Prefabs/UI/Popup/Gem Dialog";
  static constexpr const char* QUIT_PATH = "Prefabs/UI/Popup/Quit Game";

  /// Registers the five templates (again replaces them).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Dialog
