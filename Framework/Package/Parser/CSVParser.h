#pragma once
// The CSV tools behind one front: reading, writing, and conversion to and from JSON.
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Package/Parser/CSVReader.h"
#include "Framework/Package/Parser/CSVWriter.h"

namespace Halvex::Framework::Parser {

class CSVParser {
 public:
  CSVParser() = delete;

  static CSVTable FromCSV(std::string_view fullString);
  static std::string ToCSV(const std::vector<CSVWriter::Record>& data);
  static std::string ToCSV(const CSVWriter::Record& data);
  static std::string CSVtoJSON(std::string_view csvstring, bool allowArrayFormat);
  /// A top-level array of objects as a table, an object as a key/value sheet, anything else
  /// (text with no token included) as the empty text. Malformed JSON and an array holding
  /// anything but objects throw the JSON reader's error, an empty array the writer's.
  static std::string JSONtoCSV(const std::string& jsonString);
};

}  // namespace Halvex::Framework::Parser
