#pragma once
// The popups' object templates and the manager's shared objects. Popups with their own template
// (registered by their area before RegisterAll runs) keep it; every other id of the popup table
// gets a generic panel with the popup clips, so each id can be shown, hidden and queued.
#include <string_view>

namespace Halvex::Vadozu::Pyrel::UI::Popop {

class UIPopupMain;

class UIPopupTemplates {
 public:
  UIPopupTemplates() = delete;

  static constexpr const char* OVERLAY_NAME = "Overlay";
  static constexpr const char* CLOSE_BUTTON_NAME = "Close Button";
  static constexpr const char* GEM_BADGE_NAME = "Gem Badge";

  /// Registers a generic popup for every record of the popup table whose template is missing.
  static void RegisterAll();
  /// Builds the overlay, the close button and the gem badge under the manager's object and points
  /// the manager at them; a manager that already has an overlay is left as it is. Call it before
  /// the manager wakes (in a template builder, right after adding the manager); on a manager that
  /// has woken it runs Init again so the new objects are wired.
  static void ConfigureManager(UIPopupMain& manager);
  /// The Indonesian title shown by a generic popup; the id itself when it has none.
  static std::string_view Title(std::string_view id);
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
