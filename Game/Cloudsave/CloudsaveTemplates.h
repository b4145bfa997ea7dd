#pragma once
// The object template of the popup "Cloudsave": the panel with its description, the two cards
// (the server's copy above this device's), the warning and the confirm and cancel buttons, and
// the clips that turn the choice into its confirmation and back.
namespace Halvex::Vadozu::Pyrel::Cloudsave {

class CloudsaveTemplates {
 public:
  CloudsaveTemplates() = delete;

  static constexpr const char* PATH = "Prefabs/UI/Popup/Cloudsave";
  static constexpr float CARD_WIDTH = 760.0f;
  static constexpr float CARD_HEIGHT = 250.0f;
  static constexpr float CONFIRM_SECONDS = 0.3f;
  /// Where the two buttons stand side by side while the choice is confirmed.
  static constexpr float BUTTON_SIDE_X = 190.0f;

  /// Registers the template (again replaces it).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::Cloudsave
