/*
 * Feeds the CSV reader small texts and compares the resulting rows, then checks its helpers for
 * single characters, numbers and truth values. Most tests are tables of cases, so a new rule is
 * usually added as one more line. Together they fix how the reader treats quotes, line ends,
 * control characters and the end of the text, and which number forms it accepts.
 */
#include "Framework/Package/Parser/CSVReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

using Halvex::Framework::Parser::CSVReader;
using Halvex::Framework::Parser::CSVTable;

struct ReadCase {
  const char* label;
  std::string text;
  CSVTable rows;
};

TEST(CSVReader, ReadsCellsRowsAndQuotes) {
  // A comma before a line feed opens one more cell, so ",\n" gives two empty cells, but a comma as
  // the very last character does not: "a," gives one cell. An empty quoted cell in that place does
  // count. Quotes switch quoting on and off anywhere in a cell, so ab"c,d"e reads as abc,de. An
  // empty line is a row with one empty cell, while empty text has no rows at all.
  const std::vector<ReadCase> cases = {
      {"comma inside quotes", "a,b\n1,\"x,y\"\n", {{"a", "b"}, {"1", "x,y"}}},
      {"doubled quotes", "\"say \"\"hi\"\" now\",2\n", {{"say \"hi\" now", "2"}}},
      {"line feed inside quotes", "\"line 1\nline 2\",x\n", {{"line 1\nline 2", "x"}}},
      {"quotes in the middle of a cell", "ab\"c,d\"e\n", {{"abc,de"}}},
      {"carriage returns and tabs dropped", "a\tb,c\r\nd,e\r\n", {{"ab", "c"}, {"d", "e"}}},
      {"a line of only a line feed", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
      {"empty cells", ",\n,,x\n", {{"", ""}, {"", "", "x"}}},
      {"no row after the final line feed", "a,b\n", {{"a", "b"}}},
      {"last line of two cells without a line feed", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"last line of one cell without a line feed", "id\n7", {{"id"}, {"7"}}},
      {"comma as the last character ends the row", "a,", {{"a"}}},
      {"empty quoted cell as the last characters", "a,\"\"", {{"a", ""}}},
      {"closing quote as the last character", "a,\"b\"", {{"a", "b"}}},
      {"unterminated quote keeps the line", "a,\"b", {{"a", "b"}}},
      {"nothing", "", {}},
      {"UTF-8 kept", "nama,harga\nkopi \xE2\x98\x95,\xC3\xA9\n", {{"nama", "harga"}, {"kopi \xE2\x98\x95", "\xC3\xA9"}}},
      {"C1 control dropped", "a\xC2\x85" "b\n", {{"ab"}}},
      {"DEL dropped", "a\x7F" "b\n", {{"ab"}}},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(CSVReader::ReadFromString(c.text), c.rows) << c.label;
  }
}

TEST(CSVReader, IsCharValidRefusesOnlyControlCharacters) {
  // The line feed is refused here although the reader keeps it inside quotes, so the reader has to
  // treat it apart from this check. The refused range ends at U+009F: U+00A0, the next character,
  // is accepted.
  const std::vector<std::pair<char32_t, bool>> cases = {
      {U'a', true},   {U'7', true},     {U' ', true},      {U'"', true},     {U'\u00E9', true}, {U'\u2615', true},
      {U'\0', false}, {U'\t', false},   {U'\r', false},    {U'\n', false},   {U'\x1F', false},  {U'\x7F', false},
      {U'\x85', false}, {U'\x9F', false}, {U'\u00A0', true},
  };
  for (const auto& [c, valid] : cases) EXPECT_EQ(CSVReader::IsCharValid(c), valid) << static_cast<std::uint32_t>(c);
}

TEST(CSVReader, ReadFromFileSkipsTheByteOrderMarkAndFailsForAMissingFile) {
  Testing::TempFolder folder;
  const std::string path = folder.File("table.csv");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is read. Binary mode keeps the \r\n as written.
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFid,name\r\n1,Alpha\r\n";
  EXPECT_EQ(CSVReader::ReadFromFile(path), (CSVTable{{"id", "name"}, {"1", "Alpha"}}));
  EXPECT_THROW(CSVReader::ReadFromFile(folder.File("missing.csv")), std::runtime_error);
}

TEST(CSVReader, ReadsNumbersInTheInvariantForm) {
  struct NumberCase {
    const char* text;
    bool isInt;
    std::int32_t integer;
    bool isDouble;
    double number;
  };
  // 2147483647 is the largest 32-bit integer; one more fails as an integer but still reads as a
  // double. Spaces around a number and a single leading plus are accepted. Commas are refused both
  // as decimal and as thousands separators, and so are NaN, inf, hexadecimal and trailing letters.
  // 1e400 is beyond the range of a double and fails instead of becoming infinity.
  const std::vector<NumberCase> cases = {
      {"42", true, 42, true, 42.0},
      {"-7", true, -7, true, -7.0},
      {"+5", true, 5, true, 5.0},
      {" 12 ", true, 12, true, 12.0},
      {"2147483647", true, 2147483647, true, 2147483647.0},
      {"2147483648", false, 0, true, 2147483648.0},
      {"0.5", false, 0, true, 0.5},
      {".25", false, 0, true, 0.25},
      {"1e3", false, 0, true, 1000.0},
      {"-1.5E-3", false, 0, true, -0.0015},
      {"0,5", false, 0, false, 0.0},
      {"1,000", false, 0, false, 0.0},
      {"+-1", false, 0, false, 0.0},
      {"--1", false, 0, false, 0.0},
      {"NaN", false, 0, false, 0.0},
      {"inf", false, 0, false, 0.0},
      {"1e400", false, 0, false, 0.0},
      {"0x10", false, 0, false, 0.0},
      {"12abc", false, 0, false, 0.0},
      {"", false, 0, false, 0.0},
  };
  for (const NumberCase& c : cases) {
    // Neither start value is an expected result, so a parser that returns true without writing is
    // caught. On failure the output is not checked.
    std::int32_t integer = -1;
    double number = -1.0;
    EXPECT_EQ(CSVReader::TryParseInt32(c.text, integer), c.isInt) << c.text;
    EXPECT_EQ(CSVReader::TryParseDouble(c.text, number), c.isDouble) << c.text;
    if (c.isInt) {
      EXPECT_EQ(integer, c.integer) << c.text;
    }
    if (c.isDouble) {
      EXPECT_EQ(number, c.number) << c.text;
    }
  }
  bool truth = false;
  EXPECT_TRUE(CSVReader::TryParseBool("TrUe", truth));
  EXPECT_TRUE(truth);
  // The variable holds true from the call before, so this also shows that false is really written.
  EXPECT_TRUE(CSVReader::TryParseBool("FALSE", truth));
  EXPECT_FALSE(truth);
  EXPECT_FALSE(CSVReader::TryParseBool("yes", truth));
}

}  // namespace
