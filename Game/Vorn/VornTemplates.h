#pragma once
// The complex's editor data: the building (its reveal clip), the frame above it (the mesh that
// takes the roof's texture, the diorama, the name label), one roof per building row, the
// construction site with its clips, views and speed-up buttons, and the complex's editor
// fields that point at them.
#include <string>

#include "Engine/Core/Color.h"

namespace Halvex::Vadozu::Pyrel::Vorn {

class VornMain;

class VornTemplates {
 public:
  VornTemplates() = delete;

  static constexpr const char* BUILDING_PATH = "Prefabs/Vorn/Building";
  static constexpr const char* FRAME_PATH = "Prefabs/Vorn/Frame";
  static constexpr const char* CONSTRUCT_PATH = "Prefabs/Vorn/Construct";
  /// Roof b is at ROOF_PATH + b.
  static constexpr const char* ROOF_PATH = "Prefabs/Vorn/Roof ";
  /// The building's default clip: it grows from nothing.
  static constexpr const char* BUILDING_REVEAL_CLIP = "building_reveal";
  static constexpr float BUILDING_REVEAL_LENGTH = 0.5f;
  static constexpr float SITE_CLIP_LENGTH = 0.5f;
  /// Layer of tappable world objects (mask 256).
  static constexpr int RAYCAST_LAYER_INDEX = 8;
  /// Figures in a frame's diorama, each shown by key.
  static constexpr int DIORAMA_FIGURES = 3;
  static constexpr const char* DIORAMA_ASSET_TYPE = "Diorama";
  /// Texture of roof b: ROOF_TEXTURE + (b + 1).
  static constexpr const char* ROOF_TEXTURE = "roof_";
  /// Height of the sale sign over its site's origin, clear of the street.
  static constexpr float SALE_SIGN_Y = 1.2f;
  /// Tint of a building's unlit room material over its wallpaper.
  static constexpr Engine::Color ROOM_OFF_TINT{0.55f, 0.55f, 0.68f, 1.0f};

  static std::string RoofPath(int buildingId) { return ROOF_PATH + std::to_string(buildingId); }

  /// Registers the building, frame and site templates and `roofCount` roofs (each once).
  static void RegisterAll(int roofCount);
  /// Points the complex at its templates (the room and figure ones included), gives it two
  /// materials per building row and the parents of its figures.
  static void ConfigureComplex(VornMain& main);
};

}  // namespace Halvex::Vadozu::Pyrel::Vorn
