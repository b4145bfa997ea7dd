/*
 * Turns CSV text into rows in one pass over the bytes, a quote flag deciding whether a comma or
 * line feed ends a cell or belongs to it. ReadFromFile only loads the bytes and drops a leading
 * mark before the same pass. The TryParse functions work later, on finished cells, and write their
 * output argument only on success.
 */
#include "Framework/Package/Parser/CSVReader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace Halvex::Framework::Parser {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes no leading "+"; one is allowed before digits or a decimal point, never
// before a second sign.
bool StripPlus(std::string_view& text) {
  if (text.empty() || text.front() != '+') return true;
  text.remove_prefix(1);
  // "+5" goes on as "5"; "+" alone and "+-5" fail. Without the sign test, from_chars would read
  // the latter as -5.
  return !text.empty() && text.front() != '+' && text.front() != '-';
}

template <class T, class... Format>
bool ReadWhole(std::string_view text, T& value, Format... format) {
  text = Trim(text);
  if (!StripPlus(text) || text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
  // The number must fill the trimmed text: "12abc" stops at "a" and fails.
  return error == std::errc{} && stop == end;
}

// The UTF-8 form of U+0080 to U+009F is 0xC2 followed by 0x80 to 0x9F.
bool IsC1Control(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

}  // namespace

CSVTable CSVReader::ReadFromString(std::string_view fullString) {
  CSVTable table;
  CSVRow row;
  std::string cell;
  bool inQuotes = false;

  auto endCell = [&] {
    row.push_back(std::move(cell));
    // A moved-from string has unspecified content, so it is emptied before the next cell collects
    // into it.
    cell.clear();
  };
  auto endRow = [&] {
    table.push_back(std::move(row));
    row.clear();
  };

  const std::size_t size = fullString.size();
  for (std::size_t i = 0; i < size; ++i) {
    const char c = fullString[i];
    const bool last = i + 1 == size;
    if (c == '"') {
      // A quote opens a quoted stretch anywhere in a cell: ab"c,d"e is the single cell abc,de.
      if (!inQuotes) {
        inQuotes = true;
      } else if (last) {
        // The row is ended here because the check after the loop looks for content: a text of just
        // two quotes would leave cell and row both empty there, and its one empty cell would be
        // lost.
        inQuotes = false;
        endCell();
        endRow();
      } else if (fullString[i + 1] == '"') {
        cell.push_back('"');
        ++i;
      } else {
        inQuotes = false;
      }
    } else if (c == ',' || c == '\n') {
      if (inQuotes) {
        cell.push_back(c);
      } else {
        endCell();
        if (c == '\n' || last) endRow();
      }
    } else if (IsC1Control(fullString, i)) {
      // Steps over the second byte as well, which would otherwise be kept as a stray byte of 0x80
      // or above.
      ++i;
    } else if (static_cast<unsigned char>(c) >= 0x80 || IsCharValid(static_cast<unsigned char>(c))) {
      // Bytes of multi-byte characters are kept as they stand; only the C1 controls decode
      // to control characters.
      cell.push_back(c);
    }
  }
  // A last line without a line feed is kept whatever its cell count, so a table's last row
  // is never lost to a missing final line break.
  if (!cell.empty() || !row.empty()) {
    endCell();
    endRow();
  }
  return table;
}

CSVTable CSVReader::ReadFromFile(const std::string& filePath) {
  std::ifstream file(filePath, std::ios::binary);
  if (!file) throw std::runtime_error("CSVReader: cannot open \"" + filePath + "\"");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) throw std::runtime_error("CSVReader: cannot read \"" + filePath + "\"");
  std::string_view content = text;
  // Left in, the mark's bytes would count as text and become part of the first header name.
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  return ReadFromString(content);
}

// ReadFromString asks this only about bytes below 0x80; it finds the upper control range through
// IsC1Control.
bool CSVReader::IsCharValid(char32_t c) { return !(c < 0x20 || (c >= 0x7F && c <= 0x9F)); }

bool CSVReader::TryParseInt32(std::string_view text, std::int32_t& value) {
  std::int32_t parsed = 0;
  if (!ReadWhole(text, parsed)) return false;
  value = parsed;
  return true;
}

bool CSVReader::TryParseDouble(std::string_view text, double& value) {
  double parsed = 0.0;
  // from_chars also accepts "inf" and "nan", which the finite test turns away.
  if (!ReadWhole(text, parsed, std::chars_format::general) || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool CSVReader::TryParseBool(std::string_view text, bool& value) {
  text = Trim(text);
  // Only the cell's letters are folded, so `word` must be in lower case.
  auto equalsIgnoringCase = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      char c = text[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase("true")) {
    value = true;
    return true;
  }
  if (equalsIgnoringCase("false")) {
    value = false;
    return true;
  }
  return false;
}

}  // namespace Halvex::Framework::Parser
