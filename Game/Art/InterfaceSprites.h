#pragma once
// The interface's sprites by texture name, shared by every template: each is painted at about
// the size it is shown on a 540 x 960 screen, and the stretchable ones carry a border so that a
// sliced image keeps their corners.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Sprite.h"

namespace Halvex::Vadozu::Pyrel::Art {

class InterfaceSprites {
 public:
  InterfaceSprites() = delete;

  /// One texture pixel per screen pixel on the 1080 x 1920 reference canvas shown at half size.
  static constexpr float PIXELS_PER_UNIT = 50.0f;

  struct Layout {
    int width = 64;
    int height = 64;
    /// Pixels kept unscaled on every side when sliced; 0 for art drawn whole.
    float border = 0.0f;
  };

  // Stretchable plates.
  static constexpr const char* PANEL = "ui_panel";
  static constexpr const char* PANEL_DARK = "ui_panel_dark";
  static constexpr const char* BUTTON_GREEN = "ui_button_green";
  static constexpr const char* BUTTON_ORANGE = "ui_button_orange";
  static constexpr const char* BUTTON_BLUE = "ui_button_blue";
  static constexpr const char* BUTTON_GREY = "ui_button_grey";
  static constexpr const char* BUTTON_RED = "ui_button_red";
  static constexpr const char* TAB = "ui_tab";
  static constexpr const char* HANDLE = "ui_handle";
  static constexpr const char* BAR_BACK = "ui_bar_back";
  static constexpr const char* BAR_FILL = "ui_bar_fill";
  static constexpr const char* BAR_FILL_GOLD = "ui_bar_fill_gold";
  /// A near-white fill for bars whose image colour says their state.
  static constexpr const char* BAR_FILL_WHITE = "ui_bar_fill_white";
  static constexpr const char* ENTRY_HEADER = "ui_entry_header";
  static constexpr const char* ROOM_CARD = "ui_room_card";
  static constexpr const char* LABEL_NEW = "ui_label_new";
  // Whole pictures.
  static constexpr const char* BUTTON_CLOSE = "ui_button_close";
  static constexpr const char* BUTTON_RENAME = "ui_button_rename";
  static constexpr const char* NOTIFICATION = "ui_notification";
  static constexpr const char* SIDE_ARROW = "ui_side_arrow";
  static constexpr const char* GLOW = "ui_glow";
  static constexpr const char* BACKLIGHT = "ui_backlight";
  static constexpr const char* GEM_BADGE = "ui_gem_badge";
  static constexpr const char* BADGE_ARROW = "ui_badge_arrow";
  static constexpr const char* LOGO = "ui_logo";
  static constexpr const char* ICON_COIN = "icon_coin";
  static constexpr const char* ICON_GEM = "icon_gem";
  static constexpr const char* ICON_INCOME = "icon_income";
  static constexpr const char* ICON_TAP = "icon_tap";
  static constexpr const char* ICON_SETTINGS = "icon_settings";
  static constexpr const char* ICON_RANK = "icon_rank";
  static constexpr const char* ICON_TIME_SKIP = "icon_time_skip";
  static constexpr const char* ICON_WALLPAPER = "icon_wallpaper";
  static constexpr const char* TAB_ICON_PREFIX = "tab_icon_";
  static constexpr const char* RANK_EMBLEM_PREFIX = "rank_emblem_";
  /// The title badge of a rank group, by its badge key.
  static constexpr const char* RANK_BADGE_PREFIX = "rank_badge_";
  /// The rarity names the card art is painted for, lowest first.
  static constexpr const char* RARITY_NAMES[] = {"bronze", "silver", "gold"};

  /// The shared sprite of `textureName`, made on first use.
  static std::shared_ptr<const Engine::Sprite> Get(std::string_view textureName);
  /// The painted size and border of a name (exact names first, then families by prefix).
  static Layout Find(std::string_view textureName);
  /// Every exact name the interface paints.
  static std::vector<std::string> Names();
  /// Every family prefix the interface paints.
  static std::vector<std::string> Families();
};

}  // namespace Halvex::Vadozu::Pyrel::Art
