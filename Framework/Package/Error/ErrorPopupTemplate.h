#pragma once
#include <string_view>

namespace Halvex::Framework::Error {

/// The framework's own error popup templates, one per screen orientation: a dimmed full-screen
/// overlay that takes every tap, and a panel with the title, the caption and the mail button,
/// on a canvas drawn above every other one.
class ErrorPopupTemplate {
 public:
  static constexpr std::string_view LANDSCAPE_PATH = "_Error_/Prefabs/Error Popup Landscape";
  static constexpr std::string_view PORTRAIT_PATH = "_Error_/Prefabs/Error Popup Portrait";
  /// Above every canvas the game or the framework sets up.
  static constexpr int SORTING_ORDER = 32000;

  ErrorPopupTemplate() = delete;

  /// Registers both templates at their paths, except where a template is registered already,
  /// so that a project's own popup stands.
  static void Register();
};

}  // namespace Halvex::Framework::Error
