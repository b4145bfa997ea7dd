#pragma once
// The single and the double room templates: the room with its upgrader, decorator and blockade
// side, its drawn contents (the bed first among the sprites, then the lit or unlit room
// renderer), the coin over a full bar, the banner, the stay frame with the stay label and the
// room frame with the number label.
namespace Halvex::Vadozu::Pyrel::Room {

class RoomTemplates {
 public:
  RoomTemplates() = delete;

  static constexpr const char* SINGLE_PATH = "Prefabs/Room/Room Single";
  static constexpr const char* DOUBLE_PATH = "Prefabs/Room/Room Double";
  /// Width of the drawn contents in world units.
  static constexpr float SINGLE_WIDTH = 1.5f;
  static constexpr float DOUBLE_WIDTH = 3.86f;
  /// Where the bed stands in a room that is not mirrored.
  static constexpr float BED_X = 0.45f;
  static constexpr float BED_Y = -0.25f;

  static void RegisterSingle();
  static void RegisterDouble();
  static void RegisterAll();
};

}  // namespace Halvex::Vadozu::Pyrel::Room
