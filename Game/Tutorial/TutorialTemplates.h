#pragma once
// The lessons' screen as a template: a canvas above the game's interface with the darkening
// overlay, the street area a lesson can ask taps on, the spotlight that holds the highlighted
// copies, and the guide's dialogue panel; and the pointing hand and the highlight rings the
// spotlight places on a copy.
#include <string_view>

namespace Halvex::Vadozu::Pyrel::Tutorial {

class TutorialTemplates {
 public:
  TutorialTemplates() = delete;

  static constexpr std::string_view CANVAS_PATH = "Prefabs/UI/Tutorial Canvas";
  static constexpr const char* HAND_PATH = "Prefabs/UI/Tutorial Hand";
  static constexpr const char* RING_PATH = "Prefabs/UI/Tutorial Ring";
  static constexpr const char* RING_WIDE_PATH = "Prefabs/UI/Tutorial Ring Wide";
  /// Above the game's canvas and its popups, below the clock's sync cover.
  static constexpr int SORTING_ORDER = 50;
  static constexpr float REFERENCE_WIDTH = 1080.0f;
  static constexpr float REFERENCE_HEIGHT = 1920.0f;
  static constexpr float PANEL_WIDTH = 1020.0f;
  static constexpr float PANEL_HEIGHT = 380.0f;
  /// The text the bubble holds: about 30 characters a line, four lines.
  static constexpr int DIALOGUE_FONT_SIZE = 38;

  static void RegisterAll();
};

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
