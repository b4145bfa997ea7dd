#pragma once
// Turns a CSV sheet into the JSON form of the data tables: a sheet whose first row names the
// columns becomes an array of records, a two-column "key"/"value" sheet one object. Cells
// become integers, numbers, truth values, arrays (when asked) or texts. The JSON is indented.
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Package/Parser/CSVReader.h"
#include "Framework/Package/Parser/JSONParser.h"

namespace Halvex::Framework::Parser {

class CSVToJSON {
 public:
  using Json = JSONParser::Json;

  enum class Format { Database = 0, Dictionary = 1 };

  struct CSVData {
    /// The rows as read.
    CSVTable raw;
    /// The first row.
    CSVRow header;
    /// The other rows, in order.
    std::vector<CSVRow> values;
    /// The JSON text; empty until converted.
    std::string result;
  };

  CSVToJSON() = delete;

  static std::string ParseFromString(std::string_view stringData, bool allowArrayFormat);
  /// Throws std::runtime_error when the file cannot be read.
  static std::string ParseFromFile(const std::string& filePath, bool allowArrayFormat);

  /// Converts in the format the header asks for, sets `data.result` and returns it.
  static std::string ParseCSV(CSVData& data, bool allowArrayFormat);
  /// One record per value row, keyed by the header's texts; columns with an empty header are
  /// left out and a shorter row gives fewer entries. Throws std::invalid_argument for a
  /// non-empty header text that appears twice.
  static void WriteDatabaseJSON(CSVData& data, bool allowArrayFormat);
  /// One object of the rows' first cells and converted second cells; rows with an empty key
  /// are left out. Throws std::invalid_argument for a key that appears twice and for a row
  /// with a key but no second cell.
  static void WriteDictionaryJSON(CSVData& data, bool allowArrayFormat);

  /// The first reading that applies: a 32-bit integer, a number (at double precision), a
  /// truth value, an array (when allowed), else the text itself.
  static Json ParseObject(const std::string& val, bool allowArrayFormat);
  /// "[a,b,...]": the pieces between the brackets, split at every comma and read without
  /// arrays ("[]" holds one empty text).
  static bool TryParseArray(const std::string& val, Json& arr);

 private:
  static Format FormatOf(const CSVRow& header);
  static CSVData Split(CSVTable rows);
};

}  // namespace Halvex::Framework::Parser
