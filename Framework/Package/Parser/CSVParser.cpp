/*
 * Forwards calls to the reader, writer or converter; only JSONtoCSV decides something itself, the
 * sheet layout, from the shape of the parsed JSON.
 */
#include "Framework/Package/Parser/CSVParser.h"

#include <optional>
#include <variant>

#include "Framework/Package/Parser/CSVToJSON.h"
#include "Framework/Package/Parser/JSONParser.h"

namespace Halvex::Framework::Parser {

CSVTable CSVParser::FromCSV(std::string_view fullString) { return CSVReader::ReadFromString(fullString); }

std::string CSVParser::ToCSV(const std::vector<CSVWriter::Record>& data) { return CSVWriter::ToCSV(data); }

std::string CSVParser::ToCSV(const CSVWriter::Record& data) { return CSVWriter::ToCSV(data); }

std::string CSVParser::CSVtoJSON(std::string_view csvstring, bool allowArrayFormat) {
  return CSVToJSON::ParseFromString(csvstring, allowArrayFormat);
}

std::string CSVParser::JSONtoCSV(const std::string& jsonString) {
  const std::optional<JSONParser::GenericJSON> parsed = JSONParser::ParseGenericJSON(jsonString);
  if (!parsed) return {};
  // The alternative held picks the writer overload: [{"a":1}] gives the lines "a" and "1", {"a":1}
  // gives "key,value" and "a,1".
  if (const auto* rows = std::get_if<std::vector<JSONParser::JSONObject>>(&*parsed)) return CSVWriter::ToCSV(*rows);
  if (const auto* record = std::get_if<JSONParser::JSONObject>(&*parsed)) return CSVWriter::ToCSV(*record);
  // A lone value such as 5 ends here.
  return {};
}

}  // namespace Halvex::Framework::Parser
