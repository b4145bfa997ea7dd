#pragma once
// The application's scenes in build order: 0 the loading screen, 1 the game.
namespace Halvex::Vadozu::Pyrel::Scenes {

class GameScenes {
 public:
  GameScenes() = delete;
  /// Registers both scenes with the engine (again after a registry reset).
  static void RegisterAll();
  /// The game scene is active, its complex laid out and no sync cover blocks play.
  static bool IsInteractive();
};

}  // namespace Halvex::Vadozu::Pyrel::Scenes
