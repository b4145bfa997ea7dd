/*
 * Converts a sheet by splitting off its first row, letting that header choose between an array of
 * records and one object, and typing each cell by trial. Both ParseFrom functions follow the same
 * path: CSVReader, Split, ParseCSV, then one of the two Write functions, which leaves its text in
 * the CSVData. Errors in the sheet's structure are thrown before that text is set.
 */
#include "Framework/Package/Parser/CSVToJSON.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace Halvex::Framework::Parser {

namespace {

bool EqualsLowerCase(std::string_view text, std::string_view lower) {
  // Passing both end iterators makes texts of different lengths unequal.
  return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

}  // namespace

std::string CSVToJSON::ParseFromString(std::string_view stringData, bool allowArrayFormat) {
  CSVData data = Split(CSVReader::ReadFromString(stringData));
  return ParseCSV(data, allowArrayFormat);
}

std::string CSVToJSON::ParseFromFile(const std::string& filePath, bool allowArrayFormat) {
  CSVData data = Split(CSVReader::ReadFromFile(filePath));
  return ParseCSV(data, allowArrayFormat);
}

std::string CSVToJSON::ParseCSV(CSVData& data, bool allowArrayFormat) {
  if (FormatOf(data.header) == Format::Dictionary) {
    WriteDictionaryJSON(data, allowArrayFormat);
  } else {
    WriteDatabaseJSON(data, allowArrayFormat);
  }
  return data.result;
}

void CSVToJSON::WriteDatabaseJSON(CSVData& data, bool allowArrayFormat) {
  // The views point into data.header, which must stay unchanged while the set is in use.
  std::unordered_set<std::string_view> seen;
  for (const std::string& name : data.header) {
    if (!name.empty() && !seen.insert(name).second) {
      throw std::invalid_argument("CSVToJSON: the column \"" + name + "\" appears twice in the header");
    }
  }
  Json records = Json::array();
  for (const CSVRow& row : data.values) {
    Json record = Json::object();
    // Cells beyond the header have no name and are dropped: a fourth cell under three columns is
    // ignored.
    const std::size_t columns = std::min(row.size(), data.header.size());
    for (std::size_t column = 0; column < columns; ++column) {
      const std::string& name = data.header[column];
      if (name.empty()) continue;
      record[name] = ParseObject(row[column], allowArrayFormat);
    }
    records.push_back(std::move(record));
  }
  data.result = JSONParser::ToJSON(records, true);
}

void CSVToJSON::WriteDictionaryJSON(CSVData& data, bool allowArrayFormat) {
  Json entries = Json::object();
  for (const CSVRow& row : data.values) {
    // A blank line reads as one empty cell, so it is skipped here before the missing-value check
    // could throw.
    if (row.empty() || row[0].empty()) continue;
    const std::string& key = row[0];
    if (row.size() < 2) throw std::invalid_argument("CSVToJSON: the key \"" + key + "\" has no value cell");
    // Without this check the assignment below would silently replace the earlier value.
    if (entries.contains(key)) throw std::invalid_argument("CSVToJSON: the key \"" + key + "\" appears twice");
    entries[key] = ParseObject(row[1], allowArrayFormat);
  }
  data.result = JSONParser::ToJSON(entries, true);
}

CSVToJSON::Json CSVToJSON::ParseObject(const std::string& val, bool allowArrayFormat) {
  // Integers go first because they would also read as doubles. "2147483648" exceeds 32 bits and
  // falls through to the double. Quotes are already gone by now, so a quoted "12" becomes a number
  // too.
  if (std::int32_t integer = 0; CSVReader::TryParseInt32(val, integer)) return Json(integer);
  // Every other number is read as a double: a single-precision reading first would cut
  // 0.123456789 down to 0.12345679 in the table.
  if (double number = 0.0; CSVReader::TryParseDouble(val, number)) return Json(number);
  if (bool truth = false; CSVReader::TryParseBool(val, truth)) return Json(truth);
  if (Json array; allowArrayFormat && TryParseArray(val, array)) return array;
  return Json(val);
}

bool CSVToJSON::TryParseArray(const std::string& val, Json& arr) {
  // A lone "[" fails the last test, so at least two characters remain and size() - 2 cannot wrap
  // around.
  if (val.empty() || val.front() != '[' || val.back() != ']') return false;
  const std::string_view inner = std::string_view(val).substr(1, val.size() - 2);
  Json items = Json::array();
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = inner.find(',', start);
    // For the last piece `comma` is npos, and substr cuts the oversized count to what is left.
    // Commas inside nested brackets split as well: "[1,[2,3]]" gives 1, "[2" and "3]".
    items.push_back(ParseObject(std::string(inner.substr(start, comma - start)), false));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  arr = std::move(items);
  return true;
}

CSVToJSON::Format CSVToJSON::FormatOf(const CSVRow& header) {
  // A third column, even an empty one, makes the sheet a list of records.
  if (header.size() == 2 && EqualsLowerCase(header[0], "key") && EqualsLowerCase(header[1], "value")) {
    return Format::Dictionary;
  }
  return Format::Database;
}

CSVToJSON::CSVData CSVToJSON::Split(CSVTable rows) {
  CSVData data;
  data.raw = std::move(rows);
  // An empty sheet keeps an empty header, which FormatOf takes as Database, so the result is an
  // empty array.
  if (!data.raw.empty()) {
    data.header = data.raw.front();
    data.values.assign(data.raw.begin() + 1, data.raw.end());
  }
  return data;
}

}  // namespace Halvex::Framework::Parser
