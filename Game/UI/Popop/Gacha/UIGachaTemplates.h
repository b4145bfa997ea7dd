#pragma once
// The object template of the popup "Gacha": two cards side by side on a portrait panel, the ad
// badge of card 1, the hint line, the popup clips and the offer clip.
namespace Halvex::Vadozu::Pyrel::UI::Popop::Gacha {

class UIGachaTemplates {
 public:
  UIGachaTemplates() = delete;

  static constexpr const char* PATH = "Prefabs/UI/Popup/Gacha";
  static constexpr float REFERENCE_WIDTH = 1080.0f;
  static constexpr float REFERENCE_HEIGHT = 1920.0f;
  static constexpr float CARD_WIDTH = 480.0f;
  static constexpr float CARD_HEIGHT = 680.0f;
  /// The line under the cards.
  static constexpr float HINT_Y = -300.0f;
  /// The plate spans from above the title (at 700) to below the hint.
  static constexpr float PLATE_WIDTH = 1040.0f;
  static constexpr float PLATE_HEIGHT = 1220.0f;
  static constexpr float PLATE_CENTRE_Y = 200.0f;
  /// The offer clip that brings card 1 in.
  static constexpr float ADS_CLIP_SECONDS = 0.5f;
  static constexpr float ADS_IDLE_SECONDS = 1.0f;

  /// Registers the template (again replaces it).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop::Gacha
