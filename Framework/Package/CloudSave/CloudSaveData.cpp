/*
 * Fills and reads the snapshot in memory, and passes the whole object to the JSON parser for
 * conversion in both directions.
 */
#include "Framework/Package/CloudSave/CloudSaveData.h"

#include <utility>

#include "Framework/Package/Parser/JSONParser.h"

namespace Halvex::Framework::CloudSave {

void CloudSaveData::SetData(std::optional<std::string> cloudData, std::optional<std::string> cloudPreview) {
  _cloudData = std::move(cloudData);
  _cloudPreview = std::move(cloudPreview);
}

bool CloudSaveData::AppendData(const std::string& keyword, const std::string& data) {
  // The first entry of a keyword wins: appending "a" with "1" and then "a" with "2" returns false
  // and keeps "1". Empty data is refused, so GetData gives an appended entry back with text in it.
  if (keyword.empty() || data.empty() || _extra.find(keyword) != _extra.end()) return false;
  _extra[keyword] = data;
  return true;
}

std::optional<std::string> CloudSaveData::GetData(const std::string& keyword) const {
  const auto found = _extra.find(keyword);
  if (found == _extra.end()) return std::nullopt;
  return found->second;
}

std::optional<std::vector<std::string>> CloudSaveData::GetKeywords() const {
  if (_extra.empty()) return std::nullopt;
  std::vector<std::string> keywords;
  keywords.reserve(_extra.size());
  for (const auto& entry : _extra) keywords.push_back(entry.first);
  return keywords;
}

std::string CloudSaveData::Serialize() const { return Parser::JSONParser::ToJSON(*this, false); }

void CloudSaveData::Deserialize(const std::string& json) { Parser::JSONParser::FromJSONOverwrite(json, *this); }

}  // namespace Halvex::Framework::CloudSave
