/*
 * Builds CSV text in one string, turning values into cells by their JSON type and keys through
 * KeyCell. Numbers stand bare, while texts, truth values and null are quoted. The list form takes
 * its columns and their order from the first record alone; the single-record form writes one line
 * per entry.
 */
#include "Framework/Package/Parser/CSVWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "Engine/Storage/JsonUtility.h"
#include "Framework/Package/Parser/CSVReader.h"

namespace Halvex::Framework::Parser {

namespace {

template <class N>
std::string IntegerText(N value) {
  // The longest 64-bit value, sign included, takes 20 characters.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string CSVWriter::ToCSV(const std::vector<Record>& data) {
  // front() below needs at least one record.
  if (data.empty()) throw std::invalid_argument("CSVWriter: there is no record to write");
  const Record& first = data.front();
  std::string out;
  bool firstCell = true;
  for (const auto& [key, value] : first) {
    if (!firstCell) out += ',';
    out += KeyCell(key);
    firstCell = false;
  }
  for (std::size_t row = 0; row < data.size(); ++row) {
    out += '\n';
    firstCell = true;
    // Looking values up by the first record's keys lines up records in another key order and
    // ignores extra keys: {a:1,b:2} then {b:4,a:3,c:5} gives the rows 1,2 and 3,4.
    for (const auto& [key, unused] : first) {
      const auto found = data[row].find(key);
      if (found == data[row].end()) {
        throw std::invalid_argument("CSVWriter: record " + std::to_string(row) + " has no value for the key \"" +
                                    key + "\"");
      }
      if (!firstCell) out += ',';
      out += GetSCSVtring(found->second);
      firstCell = false;
    }
  }
  return out;
}

std::string CSVWriter::ToCSV(const Record& data) {
  std::string out = "key,value";
  for (const auto& [key, value] : data) {
    out += '\n';
    out += KeyCell(key);
    out += ',';
    out += GetSCSVtring(value);
  }
  return out;
}

std::string CSVWriter::GetSCSVtring(const Value& obj) {
  switch (obj.type()) {
    case Value::value_t::number_integer: return IntegerText(obj.get<std::int64_t>());
    case Value::value_t::number_unsigned: return IntegerText(obj.get<std::uint64_t>());
    case Value::value_t::number_float: return NumberText(obj.get<double>());
    case Value::value_t::null: return "\"\"";
    // Goes straight to Quote, so the JSON text "12" stays quoted; the std::string overload would
    // write it bare.
    case Value::value_t::string: return Quote(obj.get_ref<const std::string&>());
    case Value::value_t::boolean: return Quote(obj.get<bool>() ? "True" : "False");
    default: return Quote(Engine::JsonUtility::Dump(obj));
  }
}

std::string CSVWriter::GetSCSVtring(const std::string& str) {
  std::int32_t integer = 0;
  if (CSVReader::TryParseInt32(str, integer)) return str;
  double number = 0.0;
  // The number is rewritten, not copied: "1e3" becomes 1000.0.
  if (CSVReader::TryParseDouble(str, number)) return NumberText(number);
  return Quote(str);
}

std::string CSVWriter::Quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (const char c : text) {
    // A lone quote would end the quoted cell early and split the text over cells.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string CSVWriter::KeyCell(std::string_view key) {
  if (key.find_first_of(",\"\n") == std::string_view::npos) return std::string(key);
  return Quote(key);
}

std::string CSVWriter::NumberText(double value) {
  // TryParseDouble refuses these words, so they read back as texts.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0.0 ? "Infinity" : "-Infinity";
  // Plain digits for everyday magnitudes, an exponent where plain digits would run long.
  const double magnitude = std::fabs(value);
  // Zero needs its own test, being below the lower bound. The bounds also keep plain text short:
  // at most 17 digits, four zeros after the point, "0." and a sign, well within the buffer.
  const bool plain = magnitude == 0.0 || (magnitude >= 1e-5 && magnitude < 1e15);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    plain ? std::chars_format::fixed : std::chars_format::scientific);
  std::string text(buffer, result.ptr);
  // Marks a whole number as a double: 3 is written "3.0", which TryParseInt32 rejects, while
  // "1e+20" already shows its kind.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace Halvex::Framework::Parser
