#pragma once
// Writes CSV text that CSVReader reads back to the same cells: lines joined with "\n" and no
// line break at the end; texts between double quotes with inner double quotes doubled; numbers
// in the invariant culture ("." decimal separator whatever the process locale) and at full
// double precision.
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Package/Parser/JSONParser.h"

namespace Halvex::Framework::Parser {

class CSVWriter {
 public:
  /// A cell value: numbers, texts, truth values, null; arrays and objects as their JSON text.
  using Value = JSONParser::Json;
  /// One record: keys in their order, each with its value.
  using Record = JSONParser::JSONObject;

  CSVWriter() = delete;

  /// A header line of the first record's keys, then one line per record with the cells of
  /// those keys. Throws std::invalid_argument for an empty list or a record that lacks a key
  /// of the first one.
  static std::string ToCSV(const std::vector<Record>& data);
  /// The line "key,value", then one line per entry: its key and the cell of its value.
  static std::string ToCSV(const Record& data);

  /// The cell text of a value: integers in decimal; other numbers in their shortest text that
  /// reads back as the same double; null as ""; anything else as its text between quotes.
  static std::string GetSCSVtring(const Value& obj);
  /// The text itself when it reads as a 32-bit integer, the number's text when it reads as a
  /// double, else the text between quotes.
  static std::string GetSCSVtring(const std::string& str);
  static std::string GetSCSVtring(const char* str) { return GetSCSVtring(std::string(str)); }

 private:
  static std::string Quote(std::string_view text);
  /// A key as a cell: as it stands unless it holds a separator or a quote.
  static std::string KeyCell(std::string_view key);
  static std::string NumberText(double value);
};

}  // namespace Halvex::Framework::Parser
