#include "Game/Database/EditorAssetLoader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Render/SpriteRegistry.h"
#include "Engine/Storage/Resources.h"
#include "Game/Database/DatabaseContentException.h"
#include "Game/Tutorial/TutorialArgument.h"
#include "Game/Tutorial/TutorialSpotlight.h"

namespace Halvex::Vadozu::Pyrel::Database {

namespace {

using Json = nlohmann::json;

// Reads the fields of one asset; a field of the wrong type fails naming the asset and the field.
class AssetReader {
 public:
  explicit AssetReader(const std::string& path) : path_(path) {}

  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw DatabaseContentException::ForAsset(path_, field, problem);
  }

  // Absent or null keeps `fallback`.
  template <class T>
  T Get(const Json& object, const std::string& key, const std::string& field, T fallback) const {
    if (!object.is_object()) Fail(field, "expected an object");
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
      if (!found->is_boolean()) Fail(field, "expected true or false");
    } else if constexpr (std::is_arithmetic_v<T>) {
      if (!found->is_number()) Fail(field, "expected a number");
    } else {
      if (!found->is_string()) Fail(field, "expected a text");
    }
    return found->template get<T>();
  }

  // The array under `key` (empty when absent); anything else fails.
  const Json& Array(const Json& object, const std::string& key, const std::string& field) const {
    static const Json kEmpty = Json::array();
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return kEmpty;
    if (!found->is_array()) Fail(field, "expected an array");
    return *found;
  }

  const Json& Object(const Json& object, const std::string& key, const std::string& field) const {
    static const Json kEmpty = Json::object();
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return kEmpty;
    if (!found->is_object()) Fail(field, "expected an object");
    return *found;
  }

  Engine::Vector2 Vector2(const Json& value, const std::string& field) const {
    return {Get(value, "x", field + ".x", 0.0f), Get(value, "y", field + ".y", 0.0f)};
  }
  Engine::Vector3 Vector3(const Json& value, const std::string& field) const {
    return {Get(value, "x", field + ".x", 0.0f), Get(value, "y", field + ".y", 0.0f),
            Get(value, "z", field + ".z", 0.0f)};
  }

  int Enum(const Json& object, const std::string& key, int memberCount) const {
    const int value = Get(object, key, key, 0);
    if (value < 0 || value >= memberCount) {
      Fail(key, std::to_string(value) + " is outside 0 to " + std::to_string(memberCount - 1));
    }
    return value;
  }

  Engine::AnimationCurve Curve(const Json& value, const std::string& field) const {
    if (!value.is_object()) Fail(field, "expected a curve object");
    std::vector<Engine::CurveKey> keys;
    const Json& keyArray = Array(value, "keys", field + ".keys");
    for (std::size_t i = 0; i < keyArray.size(); ++i) {
      const std::string at = field + ".keys[" + std::to_string(i) + "]";
      const Json& key = keyArray[i];
      keys.push_back({Get(key, "time", at + ".time", 0.0f), Get(key, "value", at + ".value", 0.0f),
                      Get(key, "inTangent", at + ".inTangent", 0.0f), Get(key, "outTangent", at + ".outTangent", 0.0f)});
    }
    Engine::AnimationCurve curve(std::move(keys));
    curve.SetEnds(CurveEnd(value, "beforeEnd", field), CurveEnd(value, "afterEnd", field));
    return curve;
  }

  std::vector<Engine::AnimationCurve> Curves(const Json& object, const std::string& key) const {
    std::vector<Engine::AnimationCurve> curves;
    const Json& array = Array(object, key, key);
    for (std::size_t i = 0; i < array.size(); ++i) curves.push_back(Curve(array[i], key + "[" + std::to_string(i) + "]"));
    return curves;
  }

 private:
  Engine::CurveEnd CurveEnd(const Json& value, const std::string& key, const std::string& field) const {
    const int end = Get(value, key, field + "." + key, 0);
    if (end != 0 && end != 1) Fail(field + "." + key, "is " + std::to_string(end) + ", expected 0 or 1");
    return static_cast<Engine::CurveEnd>(end);
  }

  const std::string& path_;
};

struct NamedAsset {
  int index;
  std::string name;
  std::string path;
  Json document;
};

// Every asset of `folder` parsed, in ascending order of its number.
std::vector<NamedAsset> LoadFolder(std::string_view folder,
                                   const std::function<std::optional<int>(std::string_view)>& parseIndex,
                                   const std::string& nameRule) {
  std::vector<NamedAsset> assets;
  for (auto& [path, text] : Engine::Resources::LoadAllText(std::string(folder))) {
    std::string name = path.substr(folder.size() + 1);
    const std::optional<int> index = parseIndex(name);
    if (!index) throw DatabaseContentException::ForAsset(path, "", "the asset name must be " + nameRule);
    const auto clash = std::find_if(assets.begin(), assets.end(), [&](const NamedAsset& a) { return a.index == *index; });
    if (clash != assets.end()) {
      throw DatabaseContentException::ForAsset(path, "", "the number " + std::to_string(*index) +
                                                             " is already used by \"" + clash->path + "\"");
    }
    Json document;
    try {
      document = Json::parse(text);
    } catch (const Json::exception& error) {
      throw DatabaseContentException::ForAsset(path, "", std::string("malformed JSON: ") + error.what());
    }
    if (!document.is_object()) throw DatabaseContentException::ForAsset(path, "", "expected a JSON object");
    assets.push_back({*index, std::move(name), path, std::move(document)});
  }
  std::sort(assets.begin(), assets.end(), [](const NamedAsset& a, const NamedAsset& b) { return a.index < b.index; });
  return assets;
}

std::vector<NamedAsset> LoadNumbered(std::string_view folder) {
  return LoadFolder(folder, EditorAssetLoader::ParseIndex, "a number");
}

PropertyPosition ReadPosition(const AssetReader& reader, const Json& document, const std::string& key) {
  const Json& value = reader.Object(document, key, key);
  return {reader.Vector3(reader.Object(value, "position", key + ".position"), key + ".position"),
          reader.Get(value, "flip", key + ".flip", false)};
}

template <class Point, std::size_t N, class Read>
void ReadPoints(const AssetReader& reader, const Json& document, const std::string& key,
                std::array<Point, N>& points, Read read) {
  const auto found = document.find(key);
  if (found == document.end() || found->is_null()) return;
  const Json& array = reader.Array(document, key, key);
  if (array.size() != N) reader.Fail(key, "holds " + std::to_string(array.size()) + " points, expected " + std::to_string(N));
  for (std::size_t i = 0; i < N; ++i) points[i] = read(array[i], key + "[" + std::to_string(i) + "]");
}

}  // namespace

std::optional<int> EditorAssetLoader::ParseIndex(std::string_view name) {
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return value;
}

std::optional<int> EditorAssetLoader::ParseTutorialIndex(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return ParseIndex(name.substr(0, dot));
}

std::vector<BuildingCurveScriptable> EditorAssetLoader::LoadBuildingCurves() {
  std::vector<BuildingCurveScriptable> curves;
  for (const NamedAsset& asset : LoadNumbered(BUILDING_CURVE_FOLDER)) {
    const AssetReader reader(asset.path);
    BuildingCurveScriptable curve;
    curve.incomeCurve = reader.Curves(asset.document, "incomeCurve");
    curve.upgradePriceCurve = reader.Curves(asset.document, "upgradePriceCurve");
    if (const auto staff = asset.document.find("upgradeStaffPriceCurve");
        staff != asset.document.end() && !staff->is_null()) {
      curve.upgradeStaffPriceCurve = reader.Curve(*staff, "upgradeStaffPriceCurve");
    }
    curves.push_back(std::move(curve));
  }
  return curves;
}

std::vector<PropertyDataScriptable> EditorAssetLoader::LoadProperties() {
  std::vector<PropertyDataScriptable> properties;
  for (const NamedAsset& asset : LoadNumbered(PROPERTY_FOLDER)) {
    const AssetReader reader(asset.path);
    PropertyDataScriptable property;
    property.rarityType = static_cast<PropertyRarity>(
        reader.Enum(asset.document, "rarityType", static_cast<int>(EnumMemberNames(PropertyRarity{}).size())));
    property.singleRoom = ReadPosition(reader, asset.document, "singleRoom");
    property.doubleRoom = ReadPosition(reader, asset.document, "doubleRoom");
    properties.push_back(property);
  }
  return properties;
}

OrderedMap<std::string, DetailPositionScriptable> EditorAssetLoader::LoadDetailPositions() {
  OrderedMap<std::string, DetailPositionScriptable> positions;
  for (const NamedAsset& asset : LoadNumbered(DETAIL_POSITION_FOLDER)) {
    const AssetReader reader(asset.path);
    DetailPositionScriptable position;
    ReadPoints(reader, asset.document, "arrowTransform", position.arrowTransform,
               [&](const Json& value, const std::string& field) { return reader.Vector3(value, field); });
    ReadPoints(reader, asset.document, "textPosition", position.textPosition,
               [&](const Json& value, const std::string& field) { return reader.Vector2(value, field); });
    positions.Add(asset.name, position);
  }
  return positions;
}

std::map<int, std::shared_ptr<const Engine::Sprite>> EditorAssetLoader::LoadWallpapers() {
  std::map<int, std::shared_ptr<const Engine::Sprite>> wallpapers;
  for (const NamedAsset& asset : LoadNumbered(WALLPAPER_FOLDER)) {
    const AssetReader reader(asset.path);
    Engine::Sprite sprite;
    sprite.name = asset.path;
    sprite.textureName = reader.Get(asset.document, "textureName", "textureName", std::string());
    sprite.size = reader.Vector2(reader.Object(asset.document, "size", "size"), "size");
    sprite.pixelsPerUnit = reader.Get(asset.document, "pixelsPerUnit", "pixelsPerUnit", sprite.pixelsPerUnit);
    if (asset.document.contains("pivot")) {
      sprite.pivot = reader.Vector2(reader.Object(asset.document, "pivot", "pivot"), "pivot");
    }
    wallpapers.emplace(asset.index, Engine::SpriteRegistry::Instance().Register(std::move(sprite)));
  }
  return wallpapers;
}

std::vector<Tutorial::TutorialEvent> EditorAssetLoader::LoadTutorials() {
  std::vector<Tutorial::TutorialEvent> tutorials;
  constexpr int kPhaseCount = static_cast<int>(Tutorial::TutorialPhase::SetDialogueHeight) + 1;
  for (const NamedAsset& asset : LoadFolder(TUTORIAL_EVENT_FOLDER, ParseTutorialIndex, "a number, a '.' and any text")) {
    const AssetReader reader(asset.path);
    Tutorial::TutorialEvent event;
    // A script that lists its steps replaces the one empty step a new script starts with.
    const Json& contents = reader.Array(asset.document, "contents", "contents");
    if (asset.document.contains("contents")) event.contents.clear();
    bool paused = false;
    for (std::size_t i = 0; i < contents.size(); ++i) {
      const std::string at = "contents[" + std::to_string(i) + "]";
      const Json& step = contents[i];
      if (!step.is_object()) reader.Fail(at, "expected an object");
      const int phase = reader.Get(step, "phase", at + ".phase", 0);
      if (phase < 0 || phase >= kPhaseCount) {
        reader.Fail(at + ".phase", std::to_string(phase) + " names no tutorial phase");
      }
      event.contents.push_back({static_cast<Tutorial::TutorialPhase>(phase), reader.Get(step, "value", at + ".value", std::string())});
      // A step the sequencer cannot run would stall its lesson, and the saves with it.
      if (const std::optional<std::string> problem =
              Tutorial::TutorialArgument::Problem(event.contents.back(), Tutorial::TutorialSpotlight::CUSTOM_SPOTLIGHT_COUNT)) {
        reader.Fail(at + ".value", *problem);
      }
      if (event.contents.back().phase == Tutorial::TutorialPhase::Pause) {
        paused = *Tutorial::TutorialArgument::Bool(event.contents.back().value);
      }
    }
    if (paused) reader.Fail("contents", "the lesson ends with the economy paused");
    tutorials.push_back(std::move(event));
  }
  return tutorials;
}

}  // namespace Halvex::Vadozu::Pyrel::Database
