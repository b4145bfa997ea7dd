#pragma once
// The sky's editor data: the six-point plane with its day gradients, placed behind the complex and
// wide enough for every building row and the street beyond both ends; a skyline and hills that
// darken at night; a strip of lights that come on in the evening; clouds that drift across once.
#include "Game/Background/GradientColors.h"

namespace Halvex::Vadozu::Pyrel::Background {

class BackgroundTemplates {
 public:
  BackgroundTemplates() = delete;

  static constexpr const char* SKY_PATH = "Prefabs/Background/Realtime Sky";
  static constexpr const char* LIGHT_PATH = "Prefabs/Background/Light";
  /// The sky reaches this far past the first and the last building row: the street's ends lie
  /// 10.36 past the outer pages and the view is half a screen wide around a page.
  static constexpr float SKY_MARGIN = 20.0f;
  /// Building rows the sky covers when no tables are loaded.
  static constexpr int DEFAULT_BUILDING_ROWS = 12;
  static constexpr float SKY_BOTTOM = -4.0f;
  static constexpr float SKY_HEIGHT = 21.0f;
  /// Behind the complex, which stands at z 0.
  static constexpr float SKY_DEPTH = 20.0f;
  static constexpr int CLOUD_COUNT = 3;

  /// The day's colours of the plane's rows and of the night-tinted scenery.
  static GradientColors DayGradients();
  /// Wide enough for `buildingRows` rows and the margin on both sides.
  static float SkyWidth(int buildingRows);

  /// Registers the sky and the light it places along its strip.
  static void RegisterAll();
};

}  // namespace Halvex::Vadozu::Pyrel::Background
