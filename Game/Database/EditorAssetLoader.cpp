/*
 * Turns folders of JSON text resources into curves, property placements, detail positions,
 * wallpaper sprites and tutorial scripts. LoadFolder takes the number out of each asset name,
 * refuses duplicates, sorts, and only then parses, so that equal texts are parsed once and later
 * copies point back to the first. An AssetReader made for one asset pulls typed fields out of the
 * parsed document: absent fields fall back to defaults, wrong ones throw with the asset and field
 * named. ReadDistinct runs such a reading once per distinct text; wallpapers and tutorials walk
 * their assets one by one instead.
 */
#include "Game/Database/EditorAssetLoader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "Engine/Render/SpriteRegistry.h"
#include "Engine/Storage/Resources.h"
#include "Game/Database/DatabaseContentException.h"
#include "Game/Tutorial/TutorialArgument.h"
#include "Game/Tutorial/TutorialSpotlight.h"

namespace Halvex::Vadozu::Pyrel::Database {

namespace {

// The assets are read with simdjson: a DOM parse of each file, then the fields looked up on it.
using Element = simdjson::dom::element;

// The last member named `key` (a later duplicate replaces an earlier one, as the tables are
// read everywhere else), or none.
std::optional<Element> Member(Element object, std::string_view key) {
  std::optional<Element> found;
  if (!object.is_object()) return found;
  // Held by name: a loop over the temporary result would outlive it.
  const simdjson::dom::object fields = object.get_object().value_unsafe();
  // Scans to the end instead of stopping at the first match, because the last duplicate wins:
  // {"a":1,"a":2} yields 2.
  for (const auto field : fields) {
    if (field.key == key) found = field.value;
  }
  return found;
}

// Treats an explicit JSON null like a missing member. Callers that must tell the two apart test
// Member directly.
bool IsPresent(const std::optional<Element>& value) { return value && !value->is_null(); }

// Reads the fields of one asset; a field of the wrong type fails naming the asset and the field.
// An absent or null array or object reads as an empty one.
class AssetReader {
 public:
  // Only a reference to the path is kept, so the string must outlive the reader; the loaders pass
  // the path of an asset that is still in their list.
  explicit AssetReader(const std::string& path) : path_(path) {}

  // Being noreturn, it lets callers use a value right after its type check without an else branch.
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw DatabaseContentException::ForAsset(path_, field, problem);
  }

  // Absent or null keeps `fallback`; an absent object (nullopt) holds nothing.
  template <class T>
  T Get(const std::optional<Element>& object, const std::string& key, const std::string& field, T fallback) const {
    if (!object) return fallback;
    if (!object->is_object()) Fail(field, "expected an object");
    const std::optional<Element> found = Member(*object, key);
    if (!IsPresent(found)) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
      if (!found->is_bool()) Fail(field, "expected true or false");
      return found->get_bool().value_unsafe();
    } else if constexpr (std::is_arithmetic_v<T>) {
      // Fractions are cut, not rounded, for an integer field: 2.9 read as int gives 2.
      if (!found->is_number()) Fail(field, "expected a number");
      // As the JSON library converts: each kind of number cast to the field's type.
      if (found->is_int64()) return static_cast<T>(found->get_int64().value_unsafe());
      // Reached only by integers above the signed 64-bit maximum, since smaller ones were taken by
      // the test before it. Testing integers before doubles keeps large values exact.
      if (found->is_uint64()) return static_cast<T>(found->get_uint64().value_unsafe());
      return static_cast<T>(found->get_double().value_unsafe());
    } else {
      if (!found->is_string()) Fail(field, "expected a text");
      return T(found->get_string().value_unsafe());
    }
  }

  // The elements of the array under `key` (none when absent); anything else fails.
  std::vector<Element> Array(const std::optional<Element>& object, const std::string& key,
                             const std::string& field) const {
    // The returned elements are views into the parsed document, so they are usable only while the
    // asset that holds it lives.
    std::vector<Element> elements;
    if (!object) return elements;
    const std::optional<Element> found = Member(*object, key);
    if (!IsPresent(found)) return elements;
    if (!found->is_array()) Fail(field, "expected an array");
    const simdjson::dom::array items = found->get_array().value_unsafe();
    for (const Element element : items) elements.push_back(element);
    return elements;
  }

  // Gives nullopt for an absent or null object, which Get, Array and Object all accept in turn, so
  // nested lookups chain without a test at each level and end in the defaults.
  std::optional<Element> Object(const std::optional<Element>& object, const std::string& key,
                                const std::string& field) const {
    if (!object) return std::nullopt;
    const std::optional<Element> found = Member(*object, key);
    if (!IsPresent(found)) return std::nullopt;
    if (!found->is_object()) Fail(field, "expected an object");
    return found;
  }

  // A missing component reads as 0. An array element that is null is not an absent object: it
  // reaches Get as a value and fails there, under the name of the x component.
  Engine::Vector2 Vector2(const std::optional<Element>& value, const std::string& field) const {
    return {Get(value, "x", field + ".x", 0.0f), Get(value, "y", field + ".y", 0.0f)};
  }
  Engine::Vector3 Vector3(const std::optional<Element>& value, const std::string& field) const {
    return {Get(value, "x", field + ".x", 0.0f), Get(value, "y", field + ".y", 0.0f),
            Get(value, "z", field + ".z", 0.0f)};
  }

  // The key doubles as the field name in errors, which suits top-level fields only. An absent key
  // reads as 0, the first member; with a memberCount of 12, values 0 to 11 pass.
  int Enum(const std::optional<Element>& object, const std::string& key, int memberCount) const {
    const int value = Get(object, key, key, 0);
    if (value < 0 || value >= memberCount) {
      Fail(key, std::to_string(value) + " is outside 0 to " + std::to_string(memberCount - 1));
    }
    return value;
  }

  // Keys keep the order of the file. A bad number is reported by its full place, such as
  // "incomeCurve[2].keys[0].time".
  Engine::AnimationCurve Curve(Element value, const std::string& field) const {
    if (!value.is_object()) Fail(field, "expected a curve object");
    std::vector<Engine::CurveKey> keys;
    const std::vector<Element> keyArray = Array(value, "keys", field + ".keys");
    for (std::size_t i = 0; i < keyArray.size(); ++i) {
      const std::string at = field + ".keys[" + std::to_string(i) + "]";
      const Element key = keyArray[i];
      keys.push_back({Get(key, "time", at + ".time", 0.0f), Get(key, "value", at + ".value", 0.0f),
                      Get(key, "inTangent", at + ".inTangent", 0.0f), Get(key, "outTangent", at + ".outTangent", 0.0f)});
    }
    Engine::AnimationCurve curve(std::move(keys));
    curve.SetEnds(CurveEnd(value, "beforeEnd", field), CurveEnd(value, "afterEnd", field));
    return curve;
  }

  // No element is skipped, so a curve's position in the result equals its position in the array; a
  // null entry fails in Curve rather than shifting the later ones.
  std::vector<Engine::AnimationCurve> Curves(Element object, const std::string& key) const {
    std::vector<Engine::AnimationCurve> curves;
    const std::vector<Element> array = Array(object, key, key);
    for (std::size_t i = 0; i < array.size(); ++i) curves.push_back(Curve(array[i], key + "[" + std::to_string(i) + "]"));
    return curves;
  }

 private:
  // Checks the range before the cast, so no other number becomes an enum value. An absent end
  // reads as 0.
  Engine::CurveEnd CurveEnd(Element value, const std::string& key, const std::string& field) const {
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
  std::string text;
  // The parsed text; its root is an object. Shared by the assets whose text repeats this one's.
  std::shared_ptr<simdjson::dom::document> parsed;
  // The position of an earlier asset of the folder with the same text, whose reading this one
  // takes instead of parsing the text again (the five room slots share one curve file); -1 for none.
  int sameAs = -1;

  // Valid only after LoadFolder has set `parsed`; the element points into that document and does
  // not keep it alive.
  Element document() const { return parsed->root(); }
};

// Parses `asset.text`, failing the load as a malformed or misshapen asset.
std::shared_ptr<simdjson::dom::document> Parse(simdjson::dom::parser& parser, const NamedAsset& asset) {
  // Each text gets a document of its own because the parser is reused: a result kept inside the
  // parser would be overwritten by the next parse.
  auto document = std::make_shared<simdjson::dom::document>();
  Element root;
  if (parser.parse_into_document(*document, asset.text.data(), asset.text.size()).get(root) != simdjson::SUCCESS) {
    // The JSON library's words for what is wrong, as every other table reports it.
    std::string reason = "the text is not JSON";
    // The second parse runs only to obtain an error message. Should this library accept the text
    // after all, the general reason above stands.
    try {
      (void)nlohmann::json::parse(asset.text);
    } catch (const nlohmann::json::exception& error) {
      reason = error.what();
    }
    throw DatabaseContentException::ForAsset(asset.path, "", "malformed JSON: " + reason);
  }
  // Later steps look up members on the root, and Member would answer none for an array root, which
  // would read as an asset full of defaults.
  if (!root.is_object()) throw DatabaseContentException::ForAsset(asset.path, "", "expected a JSON object");
  return document;
}

// Every asset of `folder` parsed, in ascending order of its number.
std::vector<NamedAsset> LoadFolder(std::string_view folder,
                                   const std::function<std::optional<int>(std::string_view)>& parseIndex,
                                   const std::string& nameRule) {
  std::vector<NamedAsset> assets;
  for (auto& [path, text] : Engine::Resources::LoadAllText(std::string(folder))) {
    // Drops the folder and the separator after it: "Wallpaper/3" with a folder of 9 characters
    // leaves "3".
    std::string name = path.substr(folder.size() + 1);
    const std::optional<int> index = parseIndex(name);
    if (!index) throw DatabaseContentException::ForAsset(path, "", "the asset name must be " + nameRule);
    // Compares the numbers, not the names, so "7" and "07" clash.
    const auto clash = std::find_if(assets.begin(), assets.end(), [&](const NamedAsset& a) { return a.index == *index; });
    if (clash != assets.end()) {
      throw DatabaseContentException::ForAsset(path, "", "the number " + std::to_string(*index) +
                                                             " is already used by \"" + clash->path + "\"");
    }
    assets.push_back({*index, std::move(name), path, std::move(text), nullptr, -1});
  }
  // Must come before the texts are compared: `sameAs` stores positions in this list, and the map
  // below holds views into the assets' strings, which moving the assets could invalidate.
  std::sort(assets.begin(), assets.end(), [](const NamedAsset& a, const NamedAsset& b) { return a.index < b.index; });
  simdjson::dom::parser parser;
  std::unordered_map<std::string_view, int> firstWithText;
  for (std::size_t i = 0; i < assets.size(); ++i) {
    NamedAsset& asset = assets[i];
    // The map keeps the first position for a text, so `sameAs` points to an earlier asset that was
    // parsed itself, never to another copy. With five equal texts at positions 0 to 4, asset 0 is
    // parsed and the other four get 0.
    const auto [first, added] = firstWithText.emplace(asset.text, static_cast<int>(i));
    if (added) {
      asset.parsed = Parse(parser, asset);
    } else {
      asset.sameAs = first->second;
      asset.parsed = assets[static_cast<std::size_t>(first->second)].parsed;
    }
  }
  return assets;
}

// One value per asset, in order: `read` runs once per distinct text, and an asset that repeats
// an earlier one's text takes a copy of that one's value.
template <class T, class Read>
std::vector<T> ReadDistinct(const std::vector<NamedAsset>& assets, Read read) {
  std::vector<T> values;
  // With the room reserved, the vector does not reallocate while one of its own elements is being
  // copied to its end.
  values.reserve(assets.size());
  for (const NamedAsset& asset : assets) {
    if (asset.sameAs >= 0) {
      // The earlier value is already there, because `sameAs` is smaller than the current position.
      // A mistake in a shared text is therefore reported once, under the first asset that holds
      // it.
      values.push_back(values[static_cast<std::size_t>(asset.sameAs)]);
    } else {
      values.push_back(read(asset));
    }
  }
  return values;
}

std::vector<NamedAsset> LoadNumbered(std::string_view folder) {
  return LoadFolder(folder, EditorAssetLoader::ParseIndex, "a number");
}

// A missing position object gives the zero vector and no flip, since the empty optional passes
// through each lookup.
PropertyPosition ReadPosition(const AssetReader& reader, Element document, const std::string& key) {
  const std::optional<Element> value = reader.Object(document, key, key);
  return {reader.Vector3(reader.Object(value, "position", key + ".position"), key + ".position"),
          reader.Get(value, "flip", key + ".flip", false)};
}

template <class Point, std::size_t N, class Read>
void ReadPoints(const AssetReader& reader, Element document, const std::string& key, std::array<Point, N>& points,
                Read read) {
  // Absent or null leaves the points as the caller set them, whereas an empty array is present and
  // fails the count check below.
  if (!IsPresent(Member(document, key))) return;
  const std::vector<Element> array = reader.Array(document, key, key);
  if (array.size() != N) reader.Fail(key, "holds " + std::to_string(array.size()) + " points, expected " + std::to_string(N));
  for (std::size_t i = 0; i < N; ++i) points[i] = read(array[i], key + "[" + std::to_string(i) + "]");
}

}  // namespace

// The digit test comes first because from_chars would accept a leading minus sign. Leading zeros
// are allowed, so "007" gives 7.
std::optional<int> EditorAssetLoader::ParseIndex(std::string_view name) {
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  // A run of digits too large for int gives none instead of a wrapped number.
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return value;
}

// "12.intro" gives 12; "12" has no dot and ".intro" has no digits, so both give none.
std::optional<int> EditorAssetLoader::ParseTutorialIndex(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return ParseIndex(name.substr(0, dot));
}

// The result keeps the order of the numbers but not the numbers themselves: position equals number
// only when the assets are numbered from 0 without a gap.
std::vector<BuildingCurveScriptable> EditorAssetLoader::LoadBuildingCurves() {
  return ReadDistinct<BuildingCurveScriptable>(LoadNumbered(BUILDING_CURVE_FOLDER), [](const NamedAsset& asset) {
    const AssetReader reader(asset.path);
    const Element document = asset.document();
    BuildingCurveScriptable curve;
    curve.incomeCurve = reader.Curves(document, "incomeCurve");
    curve.upgradePriceCurve = reader.Curves(document, "upgradePriceCurve");
    // Curve rejects anything but an object, so an absent or null staff curve is filtered out here
    // and keeps its default.
    if (const std::optional<Element> staff = Member(document, "upgradeStaffPriceCurve"); IsPresent(staff)) {
      curve.upgradeStaffPriceCurve = reader.Curve(*staff, "upgradeStaffPriceCurve");
    }
    return curve;
  });
}

std::vector<PropertyDataScriptable> EditorAssetLoader::LoadProperties() { return LoadProperties(PROPERTY_FOLDER); }

std::vector<PropertyDataScriptable> EditorAssetLoader::LoadProperties(std::string_view folder) {
  return ReadDistinct<PropertyDataScriptable>(LoadNumbered(folder), [](const NamedAsset& asset) {
    const AssetReader reader(asset.path);
    const Element document = asset.document();
    PropertyDataScriptable property;
    // The upper bound comes from the list of member names, so a new rarity is accepted once its
    // name is added there.
    property.rarityType = static_cast<PropertyRarity>(
        reader.Enum(document, "rarityType", static_cast<int>(EnumMemberNames(PropertyRarity{}).size())));
    property.singleRoom = ReadPosition(reader, document, "singleRoom");
    property.doubleRoom = ReadPosition(reader, document, "doubleRoom");
    return property;
  });
}

OrderedMap<std::string, DetailPositionScriptable> EditorAssetLoader::LoadDetailPositions() {
  const std::vector<NamedAsset> assets = LoadNumbered(DETAIL_POSITION_FOLDER);
  const std::vector<DetailPositionScriptable> read =
      ReadDistinct<DetailPositionScriptable>(assets, [](const NamedAsset& asset) {
        const AssetReader reader(asset.path);
        DetailPositionScriptable position;
        ReadPoints(reader, asset.document(), "arrowTransform", position.arrowTransform,
                   [&](Element value, const std::string& field) { return reader.Vector3(value, field); });
        ReadPoints(reader, asset.document(), "textPosition", position.textPosition,
                   [&](Element value, const std::string& field) { return reader.Vector2(value, field); });
        return position;
      });
  OrderedMap<std::string, DetailPositionScriptable> positions;
  // Both lists share one order, so position i pairs a name with its value; assets with equal texts
  // still get an entry each.
  for (std::size_t i = 0; i < assets.size(); ++i) positions.Add(assets[i].name, read[i]);
  return positions;
}

std::map<int, std::shared_ptr<const Engine::Sprite>> EditorAssetLoader::LoadWallpapers() {
  std::map<int, std::shared_ptr<const Engine::Sprite>> wallpapers;
  // Each wallpaper is its own sprite, named after its file, even when two files read alike.
  for (const NamedAsset& asset : LoadNumbered(WALLPAPER_FOLDER)) {
    const AssetReader reader(asset.path);
    const Element document = asset.document();
    Engine::Sprite sprite;
    sprite.name = asset.path;
    sprite.textureName = reader.Get(document, "textureName", "textureName", std::string());
    sprite.size = reader.Vector2(reader.Object(document, "size", "size"), "size");
    sprite.pixelsPerUnit = reader.Get(document, "pixelsPerUnit", "pixelsPerUnit", sprite.pixelsPerUnit);
    // Tests Member, not IsPresent: an absent pivot keeps the sprite's default, while an explicit
    // null sets it to (0, 0).
    if (Member(document, "pivot")) sprite.pivot = reader.Vector2(reader.Object(document, "pivot", "pivot"), "pivot");
    wallpapers.emplace(asset.index, Engine::SpriteRegistry::Instance().Register(std::move(sprite)));
  }
  return wallpapers;
}

std::vector<Tutorial::TutorialEvent> EditorAssetLoader::LoadTutorials() {
  std::vector<Tutorial::TutorialEvent> tutorials;
  // Derived from the last phase, so a phase added after SetDialogueHeight is refused until this
  // line names it.
  constexpr int kPhaseCount = static_cast<int>(Tutorial::TutorialPhase::SetDialogueHeight) + 1;
  for (const NamedAsset& asset : LoadFolder(TUTORIAL_EVENT_FOLDER, ParseTutorialIndex, "a number, a '.' and any text")) {
    const AssetReader reader(asset.path);
    const Element document = asset.document();
    Tutorial::TutorialEvent event;
    // A script that lists its steps replaces the one empty step a new script starts with.
    const std::vector<Element> contents = reader.Array(document, "contents", "contents");
    // An explicit null also counts as listed: Array returned nothing for it, so the script ends up
    // with no steps.
    if (Member(document, "contents")) event.contents.clear();
    bool paused = false;
    for (std::size_t i = 0; i < contents.size(); ++i) {
      const std::string at = "contents[" + std::to_string(i) + "]";
      const Element step = contents[i];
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
        // Each Pause step overwrites the flag, so only the last one decides: a pause followed by a
        // resume passes, a lone pause fails after the loop.
        paused = *Tutorial::TutorialArgument::Bool(event.contents.back().value);
      }
    }
    if (paused) reader.Fail("contents", "the lesson ends with the economy paused");
    tutorials.push_back(std::move(event));
  }
  return tutorials;
}

}  // namespace Halvex::Vadozu::Pyrel::Database
