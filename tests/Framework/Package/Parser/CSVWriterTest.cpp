/*
 * Checks the CSV writer from single cells up to whole sheets, then reads its output back with the
 * CSV reader to show that the two agree on quoting and number forms. A list of records becomes a
 * table and a single record becomes a sheet of key and value lines. The closing test compares
 * doubles exactly, because the written digits must be enough to restore the same value.
 */
#include "Framework/Package/Parser/CSVWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Package/Parser/CSVReader.h"

namespace {

using Halvex::Framework::Parser::CSVReader;
using Halvex::Framework::Parser::CSVTable;
using Halvex::Framework::Parser::CSVWriter;
using Value = CSVWriter::Value;
using Record = CSVWriter::Record;

// Builds a record whose keys keep the order given here, which the header and line order in the
// tests relies on. A key given twice would keep its first place and take the last value.
Record MakeRecord(std::initializer_list<std::pair<const char*, Value>> entries) {
  Record record;
  for (const auto& [key, value] : entries) record[key] = value;
  return record;
}

TEST(CSVWriter, CellTextOfValues) {
  // Numbers are written bare, everything else in quotes with inner quotes doubled. Null and the
  // empty string give the same cell. 2.0 keeps its fraction so that it does not read back as an
  // integer. An array is written as its JSON text, quoted like any string.
  const std::vector<std::pair<Value, std::string>> cases = {
      {Value(5), "5"},
      {Value(-12), "-12"},
      {Value(std::int64_t{12345678901}), "12345678901"},
      {Value(std::uint64_t{18446744073709551615u}), "18446744073709551615"},
      // Doubles keep every digit they need, never rounded to two decimals.
      {Value(0.1), "0.1"},
      {Value(0.5), "0.5"},
      {Value(1234.5678901234), "1234.5678901234"},
      {Value(0.123456789012345), "0.123456789012345"},
      {Value(1.0 / 3.0), "0.3333333333333333"},
      {Value(2.0), "2.0"},
      {Value(-0.0001), "-0.0001"},
      {Value(1e300), "1e+300"},
      {Value(1.5e-7), "1.5e-07"},
      {Value(nullptr), "\"\""},
      {Value("Alpha"), "\"Alpha\""},
      {Value(""), "\"\""},
      {Value("say \"hi\""), "\"say \"\"hi\"\"\""},
      {Value(true), "\"True\""},
      {Value(false), "\"False\""},
      {Value::parse("[1,\"a\"]"), "\"[1,\"\"a\"\"]\""},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(CSVWriter::GetSCSVtring(value), text) << value.dump();
}

TEST(CSVWriter, CellTextOfStrings) {
  // A string that reads as a number is written as that number, without quotes. 1e3 goes through a
  // double and comes out as 1000.0, and 5000000000 does too, being too large for 32 bits. A
  // decimal comma is not a number, so 0,5 is quoted, which also protects its comma.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"42", "42"},
      {"-7", "-7"},
      {"0.1", "0.1"},
      {"3.14159265358979", "3.14159265358979"},
      {"1e3", "1000.0"},
      {"5000000000", "5000000000.0"},
      {"0,5", "\"0,5\""},
      {"Alpha", "\"Alpha\""},
      {"a \"b\" c", "\"a \"\"b\"\" c\""},
      {"", "\"\""},
      {"NaN", "\"NaN\""},
  };
  for (const auto& [text, cell] : cases) EXPECT_EQ(CSVWriter::GetSCSVtring(text), cell) << text;
}

TEST(CSVWriter, ListFormWritesTheFirstRecordsKeysThenOneLinePerRecord) {
  const std::vector<Record> rows = {
      MakeRecord({{"id", 1}, {"name", "Alpha"}, {"rate", 0.5}}),
      // Its own order and an extra key do not matter: the first record's keys lead.
      MakeRecord({{"rate", 2.25}, {"name", "Beta"}, {"id", 2}, {"extra", true}}),
  };
  // The second record's values are looked up by the first record's keys, so its 2 lands under id
  // although it was added third, and extra is dropped.
  EXPECT_EQ(CSVWriter::ToCSV(rows), "id,name,rate\n1,\"Alpha\",0.5\n2,\"Beta\",2.25");
}

TEST(CSVWriter, MapFormWritesKeyValueLines) {
  const Record entries = MakeRecord({{"title", "Hello"}, {"count", 3}, {"ratio", 0.75}});
  EXPECT_EQ(CSVWriter::ToCSV(entries), "key,value\ntitle,\"Hello\"\ncount,3\nratio,0.75");
  // An empty record still gets its header line, whereas an empty list throws: it has no first
  // record to take the columns from.
  EXPECT_EQ(CSVWriter::ToCSV(Record{}), "key,value");
}

TEST(CSVWriter, ListFormFailsOnAnEmptyListOrAMissingKey) {
  EXPECT_THROW(CSVWriter::ToCSV(std::vector<Record>{}), std::invalid_argument);
  // The second record lacks name. A missing key throws, while an extra key is merely left out.
  const std::vector<Record> rows = {MakeRecord({{"id", 1}, {"name", "Alpha"}}), MakeRecord({{"id", 2}})};
  EXPECT_THROW(CSVWriter::ToCSV(rows), std::invalid_argument);
}

// What the writer writes, the reader reads back to the same cells: quotes, separators and
// line feeds inside texts, keys that need quoting, and numbers at full precision.
TEST(CSVWriter, ReaderReadsBackTheCellsTheWriterWrote) {
  // One key contains a comma, so header cells have to be quoted as well as values.
  const std::vector<Record> rows = {
      MakeRecord({{"name", "say \"hi\", then go"}, {"note,with comma", "line 1\nline 2"}, {"value", 0.1}}),
      MakeRecord({{"name", "\"\""}, {"note,with comma", ""}, {"value", 123456.789012345}}),
      MakeRecord({{"name", "kopi \xE2\x98\x95"}, {"note,with comma", nullptr}, {"value", -42}}),
  };
  // The reader returns text only: the number -42 comes back as a string, and the null and the
  // empty string both come back as an empty cell.
  const CSVTable expected = {
      {"name", "note,with comma", "value"},
      {"say \"hi\", then go", "line 1\nline 2", "0.1"},
      {"\"\"", "", "123456.789012345"},
      {"kopi \xE2\x98\x95", "", "-42"},
  };
  EXPECT_EQ(CSVReader::ReadFromString(CSVWriter::ToCSV(rows)), expected);

  const Record entries = MakeRecord({{"quote \"key\"", "a\"b"}, {"pi", 3.141592653589793}});
  EXPECT_EQ(CSVReader::ReadFromString(CSVWriter::ToCSV(entries)),
            (CSVTable{{"key", "value"}, {"quote \"key\"", "a\"b"}, {"pi", "3.141592653589793"}}));
}

TEST(CSVWriter, DoubleCellsReadBackAsTheSameDouble) {
  // The largest and the smallest positive double stand for the two ends of the range, and 1/3 for
  // values with no short decimal form.
  const std::vector<double> values = {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e10, 1e-9, 6.02214076e23,
                                      std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                                      -123.456};
  for (const double value : values) {
    double read = 0.0;
    const std::string cell = CSVWriter::GetSCSVtring(Value(value));
    ASSERT_TRUE(CSVReader::TryParseDouble(cell, read)) << cell;
    // Exact equality is meant here; a tolerance would hide lost digits.
    EXPECT_EQ(read, value) << cell;
  }
}

}  // namespace
