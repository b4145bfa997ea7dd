#pragma once
// The header's rank bar and row of mission buttons, with the templates of a bar cell and of a
// mission button.
namespace Engine {
class GameObject;
}

namespace Halvex::Vadozu::Pyrel::UI {

class UIGridRankProgress;
class UIMissionProgressCollections;

class UIMissionTemplates {
 public:
  UIMissionTemplates() = delete;

  static constexpr const char* RANK_CELL_PATH = "Prefabs/UI/Main/Rank Cell";
  static constexpr const char* MISSION_BUTTON_PATH = "Prefabs/UI/Main/Mission Button";
  static constexpr float RANK_BAR_WIDTH = 300.0f;
  /// Width of the row of mission buttons: buttons of 110 with their icons at the large scale.
  static constexpr float MISSION_ROW_WIDTH = 520.0f;

  /// Registers the cell and button templates (each once).
  static void RegisterAll();
  /// The rank bar under `parent`, filling its width, `top` units below its bottom edge.
  static UIGridRankProgress& BuildRankBar(Engine::GameObject& parent, float top);
  /// The row of mission buttons under `parent`, centred `top` units below its bottom edge.
  static UIMissionProgressCollections& BuildMissionRow(Engine::GameObject& parent, float top);
};

}  // namespace Halvex::Vadozu::Pyrel::UI
