#pragma once
// The heads-up display's editor data: the header, the side arrows, the flying coin and the tap
// splash, laid out for a portrait canvas of 1080 x 1920 reference units, and the display's
// editor fields that point at them.
namespace Halvex::Vadozu::Pyrel::UI {

class UIMain;

class UIMainTemplates {
 public:
  UIMainTemplates() = delete;

  static constexpr const char* HEADER_PATH = "Prefabs/UI/Main/Header";
  static constexpr const char* SIDE_NOTIFICATION_PATH = "Prefabs/UI/Main/Side Notification";
  static constexpr const char* COLLECT_EFFECT_PATH = "Prefabs/UI/Effect/Collect";
  static constexpr const char* TAP_EFFECT_PATH = "Prefabs/UI/Effect/Tap";

  /// The money counter's default clip, played when a coin arrives.
  static constexpr const char* MONEY_BUMP_CLIP = "money_bump";
  static constexpr const char* SPLASH_CLIP = "tap_splash";
  static constexpr float SPLASH_LENGTH = 0.35f;
  /// Asset type of the rank badge, keyed by the emblem number.
  static constexpr const char* RANK_EMBLEM_ASSET_TYPE = "RankEmblem";
  static constexpr int TAP_SPRITE_COUNT = 5;
  /// The text provider the header's loader registers.

  /// Registers the four templates (each once).
  static void RegisterAll();
  /// Points the display at its effect templates and gives it its sprite and clip tables, a
  /// grey material and, when it has none, a parent for the effects.
  static void ConfigureDisplay(UIMain& display);
};

}  // namespace Halvex::Vadozu::Pyrel::UI
