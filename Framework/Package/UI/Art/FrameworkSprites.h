#pragma once
// The framework's own interface art, by texture name: the plates, buttons, switches, fields and
// marks its panels are drawn with (the debug panel in slate and amber, the news popup in the warm
// cream and wood of a game card). Painted by code through Engine::ArtLibrary under names of the
// framework ("qvr_ui_..."), so no game art is needed; the stretchable ones carry a border so that
// a sliced image keeps their corners.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Sprite.h"

namespace Halvex::Framework::UI::Art {

class FrameworkSprites {
 public:
  FrameworkSprites() = delete;

  /// One texture pixel per canvas unit on a canvas of 100 reference pixels per unit.
  static constexpr float PIXELS_PER_UNIT = 100.0f;

  struct Layout {
    int width = 64;
    int height = 64;
    /// Pixels kept unscaled on every side when sliced; 0 for art drawn whole.
    float border = 0.0f;
  };

  // The debug panel: slate plates, coloured buttons, an amber accent.
  static constexpr const char* DEBUG_BODY = "qvr_ui_debug_body";
  static constexpr const char* DEBUG_BAR = "qvr_ui_debug_bar";
  static constexpr const char* DEBUG_ROW = "qvr_ui_debug_row";
  /// An open-tab button: a row with an amber edge on its left.
  static constexpr const char* DEBUG_TAB = "qvr_ui_debug_tab";
  static constexpr const char* DEBUG_SHOW = "qvr_ui_debug_show";
  // Buttons of both panels.
  static constexpr const char* BUTTON_BLUE = "qvr_ui_button_blue";
  static constexpr const char* BUTTON_ORANGE = "qvr_ui_button_orange";
  static constexpr const char* BUTTON_RED = "qvr_ui_button_red";
  static constexpr const char* BUTTON_GREY = "qvr_ui_button_grey";
  // Controls.
  static constexpr const char* FIELD = "qvr_ui_field";
  static constexpr const char* SWITCH_OFF = "qvr_ui_switch_off";
  static constexpr const char* SWITCH_ON = "qvr_ui_switch_on";
  static constexpr const char* CHECKBOX = "qvr_ui_checkbox";
  static constexpr const char* CHECK = "qvr_ui_check";
  static constexpr const char* SLIDER_TRACK = "qvr_ui_slider_track";
  static constexpr const char* SLIDER_FILL = "qvr_ui_slider_fill";
  static constexpr const char* SLIDER_HANDLE = "qvr_ui_slider_handle";
  static constexpr const char* DOT_OFF = "qvr_ui_dot_off";
  static constexpr const char* DOT_ON = "qvr_ui_dot_on";
  static constexpr const char* CLOSE = "qvr_ui_close";
  static constexpr const char* ARROW_LEFT = "qvr_ui_arrow_left";
  static constexpr const char* ARROW_RIGHT = "qvr_ui_arrow_right";
  // The news popup: a cream card framed in wood, and the sunken strip its pages slide in.
  static constexpr const char* CARD = "qvr_ui_card";
  static constexpr const char* STRIP = "qvr_ui_strip";

  /// Registers every painter with Engine::ArtLibrary; names already there are left alone, so
  /// the call is cheap to repeat from every panel that draws with them.
  static void Register();
  /// The shared sprite of `textureName`, made on first use.
  static std::shared_ptr<const Engine::Sprite> Get(std::string_view textureName);
  /// The painted size and border of a name; the default layout for a name that is not ours.
  static Layout Find(std::string_view textureName);
  /// Every name the framework paints.
  static std::vector<std::string> Names();
};

}  // namespace Halvex::Framework::UI::Art
