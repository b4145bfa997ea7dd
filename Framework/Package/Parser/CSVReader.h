#pragma once
// Reads CSV text into rows of text cells. Commas and line feeds end cells unless they stand
// between double quotes; a doubled double quote inside quotes is one double quote; control
// characters (carriage returns and tabs among them) never reach a cell. Text is UTF-8.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Framework::Parser {

using CSVRow = std::vector<std::string>;
/// A CSV table in memory: rows of text cells, in text order.
using CSVTable = std::vector<CSVRow>;

class CSVReader {
 public:
  CSVReader() = delete;

  /// A text ending with a line feed gives no empty last row; a last line without one is kept.
  static CSVTable ReadFromString(std::string_view fullString);
  /// The whole file read as above, a leading UTF-8 byte-order mark left out. Throws
  /// std::runtime_error when the file cannot be read.
  static CSVTable ReadFromFile(const std::string& filePath);
  /// False only for control characters (U+0000 to U+001F and U+007F to U+009F).
  static bool IsCharValid(char32_t c);

  // How a cell reads as a value, in the invariant culture whatever the process locale: ASCII
  // digits, "." as the decimal separator, an optional sign and exponent, no group separators,
  // white space around the number allowed. Shared by the writer and the JSON converter.

  /// A 32-bit integer.
  static bool TryParseInt32(std::string_view text, std::int32_t& value);
  /// A finite double; not-a-number, infinities and out-of-range values do not read.
  static bool TryParseDouble(std::string_view text, double& value);
  /// "true" or "false" in any letter case.
  static bool TryParseBool(std::string_view text, bool& value);
};

}  // namespace Halvex::Framework::Parser
