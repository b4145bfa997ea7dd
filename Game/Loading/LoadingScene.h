#pragma once
// The loading screen (build index 0) as code: the game tables' holder, the event system, and
// a canvas with the loader, its bar and label, the loading animation and the hidden message
// popup of the version gate.
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Halvex::Vadozu::Pyrel::Loading {

class LoadingScene {
 public:
  static constexpr const char* PATH = "Scenes/Loading";
  static constexpr float REFERENCE_WIDTH = 720.0f;
  static constexpr float REFERENCE_HEIGHT = 1280.0f;
  // The loading animation's states, one clip each.
  static constexpr const char* OPENING_STATE = "Opening";
  static constexpr const char* WAITING_STATE = "Waiting";
  static constexpr const char* CLOSING_STATE = "Closing";

  /// The messages and button labels of the version gate: maintenance, then update.
  static const std::vector<std::string>& DescriptionTexts();
  static const std::vector<std::string>& ButtonTexts();

  static void Build(Engine::Scene& scene);
};

}  // namespace Halvex::Vadozu::Pyrel::Loading
