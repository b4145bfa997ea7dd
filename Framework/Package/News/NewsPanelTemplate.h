#pragma once
#include <string_view>

namespace Halvex::Framework::News {

/// The news popup's two object templates, drawn with the framework's own art: a dimmed overlay,
/// a wood-framed cream card with the sunken page strip, page dots, previous and next arrows, a
/// round close button and the hide-for-today check box.
class NewsPanelTemplate {
 public:
  static constexpr std::string_view PORTRAIT_PATH = "_News_/NewsPanelPortrait";
  static constexpr std::string_view LANDSCAPE_PATH = "_News_/NewsPanelLandscape";
  static constexpr int SORTING_ORDER = 30000;

  /// Registers both templates unless they already are.
  static void Register();
};

}  // namespace Halvex::Framework::News
