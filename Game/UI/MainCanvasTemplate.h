#pragma once
// The main interface canvas of the game scene as an object template: a portrait canvas scaled
// from its reference size, carrying the heads-up display, with the bottom panel and its pages
// below the header and the effects and popups above it.
namespace Halvex::Vadozu::Pyrel::UI {

class MainCanvasTemplate {
 public:
  MainCanvasTemplate() = delete;

  static constexpr float REFERENCE_WIDTH = 1080.0f;
  static constexpr float REFERENCE_HEIGHT = 1920.0f;
  /// Child names under the canvas; the header and the side arrows are cloned between them.
  static constexpr const char* PAGES_NAME = "Pages";
  static constexpr const char* EFFECTS_NAME = "Effects";
  static constexpr const char* POPUPS_NAME = "Popups";

  /// Registers "Prefabs/UI/Main Canvas" once.
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::UI
