#pragma once
// The object templates of the popups "Settings" (two switches, the account and quit buttons,
// the version line) and "Account" (the device id plate with its copied hint, the login button,
// the synchronisation lines).
namespace Halvex::Vadozu::Pyrel::UI::Popop::Setting {

class UISettingTemplates {
 public:
  UISettingTemplates() = delete;

  static constexpr const char* SETTINGS_PATH = "Prefabs/UI/Popup/Settings";
  static constexpr const char* ACCOUNT_PATH = "Prefabs/UI/Popup/Account";

  /// Registers both templates (again replaces them).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Setting
