#pragma once
// The object templates of the popups "Tenant" and "Facility": the card's picture in its rarity
// frame, the level plate, the effect lines, the progress bar with the upgrade button over it.
namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

class UICardDetailTemplates {
 public:
  UICardDetailTemplates() = delete;

  static constexpr const char* TENANT_PATH = "Prefabs/UI/Popup/Tenant";
  static constexpr const char* FACILITY_PATH = "Prefabs/UI/Popup/Facility";
  static constexpr float PANEL_HEIGHT = 1100.0f;
  /// Text types of the tenants' biography lines, by tenant id.
  static constexpr const char* JOB_TEXT_TYPE = "Tenant_Job";
  static constexpr const char* HOBBY_TEXT_TYPE = "Tenant_Hobby";
  static constexpr const char* MOTTO_TEXT_TYPE = "Tenant_Motto";

  /// Registers both templates (again replaces them).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
