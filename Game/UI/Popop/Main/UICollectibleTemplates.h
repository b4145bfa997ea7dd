#pragma once
// The object template of the popup "New Collectible": one picture group per kind of reveal, the
// name and description lines, the badge, the confirm button and the popup clips.
namespace Halvex::Vadozu::Pyrel::UI::Popop::Main {

class UICollectibleTemplates {
 public:
  UICollectibleTemplates() = delete;

  static constexpr const char* PATH = "Prefabs/UI/Popup/New Collectible";
  static constexpr float REFERENCE_WIDTH = 1080.0f;
  static constexpr float REFERENCE_HEIGHT = 1920.0f;
  static constexpr float PICTURE_SIZE = 560.0f;

  /// Registers the template (again replaces it).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Main
