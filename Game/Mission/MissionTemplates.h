#pragma once
// The object template of the popup "Mission": the rank block (emblem, rank, title, title badge),
// the bar of claimed missions with the rank-up trophy and button, three mission rows and the
// settings button, on the game's panel.
namespace Halvex::Vadozu::Pyrel::Mission {

class MissionTemplates {
 public:
  MissionTemplates() = delete;

  static constexpr const char* PATH = "Prefabs/UI/Popup/Mission";
  static constexpr int ROW_COUNT = 3;
  static constexpr float PANEL_WIDTH = 900.0f;
  static constexpr float PANEL_HEIGHT = 1200.0f;
  /// The rank-up trophy's looping clip.
  static constexpr const char* REWARD_CLIP = "reward_idle";

  /// Registers the template (again replaces it).
  static void Register();
};

}  // namespace Halvex::Vadozu::Pyrel::Mission
