#pragma once
// The editor-made assets of the game tables, read as JSON text resources by folder. Every asset
// is named by a number (a tutorial script by a number, a '.' and any text) and the folders are
// ordered by that number, so "10" comes after "2". A name without its number, two assets with
// one number, or content of the wrong shape fails the load with a DatabaseContentException that
// names the asset.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Database/BuildingCurveScriptable.h"
#include "Game/Database/DetailPositionScriptable.h"
#include "Game/Database/OrderedMap.h"
#include "Game/Database/PropertyDataScriptable.h"
#include "Game/Tutorial/TutorialEvent.h"

namespace Halvex::Vadozu::Pyrel::Database {

class EditorAssetLoader {
 public:
  static constexpr std::string_view BUILDING_CURVE_FOLDER = "Data/Building Curve";
  static constexpr std::string_view PROPERTY_FOLDER = "Data/Property";
  static constexpr std::string_view DETAIL_POSITION_FOLDER = "Data/Detail Position";
  static constexpr std::string_view WALLPAPER_FOLDER = "Wallpaper";
  static constexpr std::string_view TUTORIAL_EVENT_FOLDER = "Data/Tutorial Event";

  /// Index = room slot.
  static std::vector<BuildingCurveScriptable> LoadBuildingCurves();
  static std::vector<PropertyDataScriptable> LoadProperties();
  /// The prop assets of another folder, read and checked as the shipped ones are.
  static std::vector<PropertyDataScriptable> LoadProperties(std::string_view folder);
  /// Keyed by asset name.
  static OrderedMap<std::string, DetailPositionScriptable> LoadDetailPositions();
  /// Each sprite registered in the sprite registry under "Wallpaper/" + its name, keyed by its number.
  static std::map<int, std::shared_ptr<const Engine::Sprite>> LoadWallpapers();
  static std::vector<Tutorial::TutorialEvent> LoadTutorials();

  /// The number a plain asset name stands for: decimal digits only, within int.
  static std::optional<int> ParseIndex(std::string_view name);
  /// The number before the first '.' of a tutorial script's name.
  static std::optional<int> ParseTutorialIndex(std::string_view name);
};

}  // namespace Halvex::Vadozu::Pyrel::Database
