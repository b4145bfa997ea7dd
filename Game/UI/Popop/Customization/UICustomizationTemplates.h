#pragma once
// The object templates of the popup "Customization" and of its wallpaper card: the name field
// with its rename button and price, the scrolling grid of cards, and the confirm button.
namespace Halvex::Vadozu::Pyrel::UI::Popop::Customization {

class UICustomizationTemplates {
 public:
  UICustomizationTemplates() = delete;

  static constexpr const char* PATH = "Prefabs/UI/Popup/Customization";
  static constexpr const char* CARD_PATH = "Prefabs/UI/Popup/Customization Card";

  /// Registers both templates (again replaces them).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Customization
