/*
 * Checks how CSV sheets turn into JSON text: a sheet with a header becomes an array of records,
 * and a sheet whose two headers are key and value becomes a single object. Each cell is typed on
 * its own by ParseObject, which the largest table here covers. The remaining tests fix the exact
 * layout of the result, the inputs that throw, and the two other ways in, a prepared data record
 * and a file.
 */
#include "Framework/Package/Parser/CSVToJSON.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

using Halvex::Framework::Parser::CSVToJSON;
using Json = CSVToJSON::Json;

// Parsing the result again makes the comparisons independent of indentation; the exact text has
// its own test.
Json Convert(const std::string& csv, bool allowArrayFormat = false) {
  return Json::parse(CSVToJSON::ParseFromString(csv, allowArrayFormat));
}

TEST(CSVToJSON, HeaderedSheetBecomesAnArrayOfTypedRecords) {
  const Json table = Convert("id,name,rate\n1,Alpha,0.5\n");
  ASSERT_TRUE(table.is_array());
  ASSERT_EQ(table.size(), 1u);
  const Json& row = table[0];
  EXPECT_TRUE(row["id"].is_number_integer());
  EXPECT_EQ(row["id"], 1);
  EXPECT_EQ(row["name"], "Alpha");
  EXPECT_TRUE(row["rate"].is_number_float());
  EXPECT_EQ(row["rate"].get<double>(), 0.5);
  // Columns keep the header's order.
  EXPECT_EQ(row.begin().key(), "id");
}

TEST(CSVToJSON, ResultIsIndentedJSON) {
  EXPECT_EQ(CSVToJSON::ParseFromString("id,name\n1,Alpha\n", false),
            "[\n  {\n    \"id\": 1,\n    \"name\": \"Alpha\"\n  }\n]");
  // A sheet with a header but no rows and a sheet with nothing in it give the same empty array.
  EXPECT_EQ(CSVToJSON::ParseFromString("id,name\n", false), "[]");
  EXPECT_EQ(CSVToJSON::ParseFromString("", false), "[]");
}

TEST(CSVToJSON, ShortRowsAndUnnamedColumns) {
  // The second header is empty, so the 2 and the 6 are left out. The row 4 is short and gets only
  // the key a, with no null for c. The 8 has no header above it and is dropped.
  const Json table = Convert("a,,c\n1,2,3\n4\n5,6,7,8\n");
  EXPECT_EQ(table, Json::parse(R"([{"a":1,"c":3},{"a":4},{"a":5,"c":7}])"));
}

TEST(CSVToJSON, KeyValueSheetBecomesOneObjectWhateverTheHeadersCase) {
  // The line with an empty key and the empty line are both passed over, leaving three entries.
  const Json entries = Convert("Key,VALUE\ntitle,Hello\ncount,3\n,skipped\n\nratio,0.25\n");
  EXPECT_EQ(entries, Json::parse(R"({"title":"Hello","count":3,"ratio":0.25})"));
  // A third column makes it a table.
  EXPECT_TRUE(Convert("key,value,extra\na,1,2\n").is_array());
}

TEST(CSVToJSON, CellsBecomeTheFirstValueTheyReadAs) {
  struct CellCase {
    std::string cell;
    bool allowArrayFormat;
    Json expected;
  };
  // A cell is tried as a 32-bit integer, a double and a truth value before it stays text, so
  // 2147483648 becomes a double. With arrays allowed, the text between the brackets is split at
  // commas and each part is typed the same way. A trailing comma or empty brackets therefore give
  // an empty string, and an inner [1] stays text. An unclosed bracket leaves the cell a string.
  const std::vector<CellCase> cases = {
      {"12", false, Json(12)},
      {"-3", false, Json(-3)},
      {"2147483648", false, Json(2147483648.0)},
      // At double precision: a single-precision reading would give 0.12345679.
      {"0.123456789012345", false, Json(0.123456789012345)},
      {"16777217.5", false, Json(16777217.5)},
      {"1e3", false, Json(1000.0)},
      {"true", false, Json(true)},
      {"FALSE", false, Json(false)},
      {"0,5", false, Json("0,5")},
      {"NaN", false, Json("NaN")},
      {"Alpha", false, Json("Alpha")},
      {"", false, Json("")},
      {"[1,2,x]", false, Json("[1,2,x]")},
      {"[1,2,x]", true, Json::parse(R"([1,2,"x"])")},
      {"[0.5,true,]", true, Json::parse(R"([0.5,true,""])")},
      {"[]", true, Json::parse(R"([""])")},
      {"[[1]]", true, Json::parse(R"(["[1]"])")},
      {"[1", true, Json("[1")},
  };
  for (const CellCase& c : cases) {
    const Json value = CSVToJSON::ParseObject(c.cell, c.allowArrayFormat);
    EXPECT_EQ(value, c.expected) << c.cell << (c.allowArrayFormat ? " with arrays" : "");
    // An integer and a float of equal value compare as equal, so the type is checked as well.
    EXPECT_EQ(value.type(), c.expected.type()) << c.cell;
  }
}

TEST(CSVToJSON, ArrayFormatAppliesInsideSheets) {
  // The quotes in the sheet keep the commas of the list inside one cell.
  EXPECT_EQ(Convert("id,tags\n1,\"[1,2,x]\"\n", true), Json::parse(R"([{"id":1,"tags":[1,2,"x"]}])"));
  EXPECT_EQ(Convert("id,tags\n1,\"[1,2,x]\"\n", false), Json::parse(R"([{"id":1,"tags":"[1,2,x]"}])"));
}

TEST(CSVToJSON, FailsOnDuplicatesAndOnAKeyWithoutValue) {
  EXPECT_THROW(CSVToJSON::ParseFromString("id,name,id\n1,a,2\n", false), std::invalid_argument);
  EXPECT_THROW(CSVToJSON::ParseFromString("key,value\na,1\na,2\n", false), std::invalid_argument);
  // A row with a key and no second cell throws, unlike an empty line, which is skipped in a sheet
  // of this kind.
  EXPECT_THROW(CSVToJSON::ParseFromString("key,value\na\n", false), std::invalid_argument);
  // Repeated empty headers are columns left out, not duplicates.
  EXPECT_NO_THROW(CSVToJSON::ParseFromString("id,,\n1,2,3\n", false));
}

TEST(CSVToJSON, ParseCSVFillsTheDataRecord) {
  // The caller supplies the parts ready split: values holds the rows without the header. ParseCSV
  // returns the JSON and leaves the same text in result.
  CSVToJSON::CSVData data;
  data.raw = {{"id"}, {"1"}, {"2"}};
  data.header = {"id"};
  data.values = {{"1"}, {"2"}};
  const std::string json = CSVToJSON::ParseCSV(data, false);
  EXPECT_EQ(json, data.result);
  EXPECT_EQ(Json::parse(json), Json::parse(R"([{"id":1},{"id":2}])"));
}

TEST(CSVToJSON, ParseFromFileReadsTheWholeFile) {
  Testing::TempFolder folder;
  const std::string path = folder.File("sheet.csv");
  // If the byte order mark stayed in the first header, it would no longer match key and the sheet
  // would become an array instead of an object.
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFkey,value\r\ngreeting,\"Halo, dunia\"\r\n";
  EXPECT_EQ(Json::parse(CSVToJSON::ParseFromFile(path, false)), Json::parse(R"({"greeting":"Halo, dunia"})"));
  EXPECT_THROW(CSVToJSON::ParseFromFile(folder.File("none.csv"), false), std::runtime_error);
}

}  // namespace
