/*
 * Screens out blank text before the engine's parser sees it, then sorts a parsed document into an
 * object, a list of objects or any other value.
 */
#include "Framework/Package/Parser/JSONParser.h"

namespace Halvex::Framework::Parser {

JSONParser::Json JSONParser::FromJSON(const std::string& json) {
  if (Engine::JsonUtility::IsBlank(json)) return nullptr;
  return Engine::JsonUtility::Parse(json);
}

std::optional<JSONParser::GenericJSON> JSONParser::ParseGenericJSON(const std::string& json) {
  if (Engine::JsonUtility::IsBlank(json)) return std::nullopt;
  Json doc = Engine::JsonUtility::Parse(json);
  if (doc.is_null()) return std::nullopt;
  // The map is moved out of the local document, not copied.
  if (doc.is_object()) return GenericJSON(std::in_place_type<JSONObject>, std::move(doc.get_ref<JSONObject&>()));
  if (!doc.is_array()) return GenericJSON(std::in_place_type<Json>, std::move(doc));
  std::vector<JSONObject> rows;
  rows.reserve(doc.size());
  for (Json& element : doc) {
    // [{"a":1},2] throws at the 2; an empty array passes as an empty list.
    if (!element.is_object()) Engine::JsonUtility::ThrowTypeError(element, "an object in the array");
    rows.push_back(std::move(element.get_ref<JSONObject&>()));
  }
  return GenericJSON(std::in_place_type<std::vector<JSONObject>>, std::move(rows));
}

}  // namespace Halvex::Framework::Parser
