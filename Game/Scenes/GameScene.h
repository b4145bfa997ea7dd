#pragma once
// The game scene (build index 1) as code: the managers, the lessons' canvas, the complex, the
// camera with its pager and tap handler, the sky, the owner and the passers-by, the game's texts,
// the main canvas and the event system.
// The sync canvas with the time driver is kept across scenes, so it is added only when the
// process has none yet.
namespace Engine {
class Scene;
}

namespace Halvex::Vadozu::Pyrel::Scenes {

class GameScene {
 public:
  GameScene() = delete;

  static constexpr int BUILD_INDEX = 1;
  static constexpr const char* PATH = "Scenes/Gameplay";
  /// Page 0 of the camera and the half-height of its view: the building stands between the
  /// top of the bottom panel and the header of a portrait screen.
  static constexpr float CAMERA_X = 1.925f;
  static constexpr float CAMERA_Y = 0.0f;
  static constexpr float CAMERA_Z = -50.0f;
  static constexpr float ORTHOGRAPHIC_SIZE = 7.4f;
  /// The text provider of the game's own texts.
  static constexpr const char* TEXT_PROVIDER_PATH = "Localization/Providers/Pyrel";

  static void Build(Engine::Scene& scene);
};

}  // namespace Halvex::Vadozu::Pyrel::Scenes
