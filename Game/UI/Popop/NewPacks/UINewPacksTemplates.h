#pragma once
// The object template of the popup "New Packs": five cards on a dark plate, the description, the
// facility pack with its shine, the confirm button, and the show clips whose events bring the
// cards in one after another and then the button.
namespace Halvex::Vadozu::Pyrel::UI::Popop::NewPacks {

class UINewPacksTemplates {
 public:
  UINewPacksTemplates() = delete;

  static constexpr const char* PATH = "Prefabs/UI/Popup/New Packs";
  static constexpr float CARD_WIDTH = 400.0f;
  static constexpr float CARD_HEIGHT = 380.0f;
  /// Seconds between two cards coming in, in the normal and the special show.
  static constexpr float CARD_STEP = 0.25f;
  static constexpr float SPECIAL_CARD_STEP = 0.4f;

  /// Registers the template (again replaces it).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::NewPacks
