#pragma once
// The sync canvas's editor data: a canvas above every other one carrying the time driver and its
// offline companion, the blocking sync cover and the rewarded-video cover, each a full-screen
// image that swallows touches, with a turning icon at its centre, and the banner that tells the
// player while saves fail.
#include <string_view>

#include "Game/Shell/PyrelConstant.h"

namespace Halvex::Vadozu::Pyrel::Times {

class TimesTemplates {
 public:
  TimesTemplates() = delete;

  static constexpr std::string_view SYNC_CANVAS_PATH = Shell::PyrelConstant::UI_SYNC_PATH;
  /// Above the main canvas and the popups: nothing under a cover takes a touch.
  static constexpr int SYNC_SORTING_ORDER = 100;
  static constexpr const char* MAIN_COVER_NAME = "Main Cover";
  static constexpr const char* ADS_COVER_NAME = "Ads Cover";
  static constexpr const char* ICON_NAME = "Icon";
  static constexpr const char* ICON_SPRITE = "icon_loading";
  /// The banner shown while the progress cannot be saved.
  static constexpr const char* SAVE_NOTICE_NAME = "Save Notice";
  static constexpr std::string_view SAVE_NOTICE_TEXT = "Progres belum tersimpan. Mencoba lagi...";

  static void RegisterAll();
};

}  // namespace Halvex::Vadozu::Pyrel::Times
