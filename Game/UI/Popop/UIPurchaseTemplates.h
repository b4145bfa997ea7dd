#pragma once
// The object templates of the real-money purchase: the pack views of the purchase list (a gem
// pack, and a one-time or limited pack with its contents and timer), the list popup "Purchasing"
// with its four sections, and the outcome dialog "Purchasing Dialog".
namespace Halvex::Vadozu::Pyrel::UI::Popop {

class UIPurchaseTemplates {
 public:
  UIPurchaseTemplates() = delete;

  static constexpr const char* LIST_PATH = "Prefabs/UI/Popup/Purchasing";
  static constexpr const char* DIALOG_PATH = "Prefabs/UI/Popup/Purchasing Dialog";
  static constexpr float LIST_WIDTH = 800.0f;
  static constexpr float BASIC_HEIGHT = 170.0f;
  static constexpr float SPECIAL_HEIGHT = 300.0f;
  static constexpr float SECTION_HEADER = 70.0f;
  static constexpr float SPACING = 16.0f;

  /// Registers the templates (again replaces them).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
