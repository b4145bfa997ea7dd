/*
 * Converts the news header to and from JSON. Both directions walk the same field table, so a text
 * field is added in one place for reading and writing alike; the picture bytes are not in it.
 */
#include "Framework/Package/News/NewsData.h"

#include <nlohmann/json.hpp>

namespace Halvex::Framework::News {

namespace {

// Must match the order in Field below and the count of 6 in both loops.
constexpr const char* kFields[] = {"id", "imagePath", "description", "url", "startDate", "endDate"};

std::string* Field(NewsItemData& item, int index) {
  std::string* fields[] = {&item.id, &item.imagePath, &item.description, &item.url, &item.startDate, &item.endDate};
  return fields[index];
}

}  // namespace

std::string NewsData::Serialize() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // Copied because Field needs a non-const item.
  for (NewsItemData item : items) {
    nlohmann::ordered_json entry = nlohmann::ordered_json::object();
    for (int i = 0; i < 6; ++i) entry[kFields[i]] = *Field(item, i);
    list.push_back(std::move(entry));
  }
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  doc["items"] = std::move(list);
  return doc.dump();
}

bool NewsData::Deserialize(const std::string& text) {
  // With exceptions off, malformed text yields a discarded value, which the is_object test
  // rejects.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return false;
  const auto list = doc.find("items");
  if (list == doc.end() || list->is_null()) return true;
  if (!list->is_array()) return false;
  std::vector<NewsItemData> read;
  for (const nlohmann::json& entry : *list) {
    NewsItemData item;
    if (entry.is_object()) {
      for (int i = 0; i < 6; ++i) {
        const auto value = entry.find(kFields[i]);
        if (value != entry.end() && value->is_string()) *Field(item, i) = value->get<std::string>();
      }
    }
    // An entry that is not an object still adds a blank item.
    read.push_back(std::move(item));
  }
  items = std::move(read);
  return true;
}

}  // namespace Halvex::Framework::News
