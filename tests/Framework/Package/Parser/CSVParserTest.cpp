/*
 * Checks the front class that joins the CSV reader, the writer and the JSON converter, in both
 * directions and for a full trip from JSON to CSV and back. The last test repeats a set of
 * conversions under locales with a decimal comma, to prove that the output does not follow the
 * locale. That test changes state of the whole process and puts it back at its end.
 */
#include "Framework/Package/Parser/CSVParser.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "Framework/Package/Parser/CSVToJSON.h"
#include "support/TempFolder.h"

namespace {

using Halvex::Framework::Parser::CSVParser;
using Halvex::Framework::Parser::CSVTable;
using Halvex::Framework::Parser::CSVToJSON;
using Halvex::Framework::Parser::CSVWriter;
using Json = CSVToJSON::Json;

TEST(CSVParser, JSONtoCSVWritesArraysAsTablesAndObjectsAsKeyValueSheets) {
  EXPECT_EQ(CSVParser::JSONtoCSV(R"([{"id":1,"name":"Alpha"},{"id":2,"name":null}])"),
            "id,name\n1,\"Alpha\"\n2,\"\"");
  EXPECT_EQ(CSVParser::JSONtoCSV(R"({"title":"Hi","count":3})"), "key,value\ntitle,\"Hi\"\ncount,3");
  // Blank text, null and bare scalars have no rows to write and give an empty string. Broken JSON,
  // an array of non-objects and an empty array throw instead.
  for (const char* other : {"", "  ", "null", "5", "\"text\"", "true"}) {
    EXPECT_EQ(CSVParser::JSONtoCSV(other), "") << other;
  }
  EXPECT_ANY_THROW(CSVParser::JSONtoCSV("{\"id\":"));
  EXPECT_ANY_THROW(CSVParser::JSONtoCSV("[1,2]"));
  EXPECT_ANY_THROW(CSVParser::JSONtoCSV("[]"));
}

TEST(CSVParser, FrontForwardsToReaderWriterAndConverter) {
  EXPECT_EQ(CSVParser::FromCSV("a,b\n1,\"x,y\"\n"), (CSVTable{{"a", "b"}, {"1", "x,y"}}));
  CSVWriter::Record record;
  record["k"] = 1;
  EXPECT_EQ(CSVParser::ToCSV(record), "key,value\nk,1");
  EXPECT_EQ(CSVParser::ToCSV(std::vector<CSVWriter::Record>{record}), "k\n1");
  // The flag allows array cells: with it, the quoted cell [1,2] becomes a JSON array rather than a
  // string.
  EXPECT_EQ(Json::parse(CSVParser::CSVtoJSON("v\n\"[1,2]\"\n", true)), Json::parse(R"([{"v":[1,2]}])"));
}

// A table taken to CSV and back keeps its values: texts with quotes and separators, integers
// and doubles at full precision.
TEST(CSVParser, JSONTableSurvivesTheTripThroughCSV) {
  // The values are picked to break a careless trip: quotes, a comma and a line feed inside texts,
  // a double that needs sixteen digits, very small numbers, and 2.0, which must not come back as
  // the integer 2.
  const Json table = Json::parse(R"([
    {"id":1,"name":"say \"hi\", then go","rate":0.1,"price":1234567.891011,"tiny":1.5e-9,"active":true},
    {"id":2,"name":"line 1\nline 2","rate":0.3333333333333333,"price":2.0,"tiny":-0.000042,"active":false}
  ])");
  const Json back = Json::parse(CSVParser::CSVtoJSON(CSVParser::JSONtoCSV(table.dump()), false));
  EXPECT_EQ(back, table);
  for (std::size_t row = 0; row < table.size(); ++row) {
    // JSON comparison treats 2 and 2.0 as equal, so the types are compared on their own.
    for (const auto& [key, value] : table[row].items()) EXPECT_EQ(back[row][key].type(), value.type()) << key;
  }
}

// The decimal separator is "," in these locales; the C locale (printf, strtod) and the C++
// global locale (streams) are both switched.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // A group size of three: with these facets a stream would print 1000000 as 1.000.000, which
  // makes a stray stream conversion visible in integers too.
  std::string do_grouping() const override { return "\3"; }
};

void ExpectInvariantOutput(const std::string& setting) {
  SCOPED_TRACE(setting);
  EXPECT_EQ(CSVWriter::GetSCSVtring(Json(0.5)), "0.5");
  EXPECT_EQ(CSVWriter::GetSCSVtring(Json(1234567.25)), "1234567.25");
  EXPECT_EQ(CSVWriter::GetSCSVtring(std::string("2.75")), "2.75");
  EXPECT_EQ(CSVParser::JSONtoCSV(R"([{"rate":0.125,"big":1e20,"count":1000000}])"),
            "rate,big,count\n0.125,1e+20,1000000");
  EXPECT_EQ(CSVParser::CSVtoJSON("rate,count\n0.5,1000000\n", false),
            "[\n  {\n    \"rate\": 0.5,\n    \"count\": 1000000\n  }\n]");
  EXPECT_EQ(CSVToJSON::ParseObject("0.5", false), Json(0.5));
  // The text 0,5 must stay a string even where the current locale would read it as one half.
  EXPECT_EQ(CSVToJSON::ParseObject("0,5", false), Json("0,5"));
}

// glibc finds a locale built with localedef through LOCPATH, so no system locale is needed.
bool UseBuiltLocale(const Testing::TempFolder& folder, const std::string& name) {
  const std::string target = folder.File(name + ".UTF-8");
  // The command's result is ignored on purpose, because setlocale below decides whether the locale
  // can be used.
  const std::string command = "localedef -i " + name + " -f UTF-8 " + target + " >/dev/null 2>&1";
  (void)std::system(command.c_str());
  setenv("LOCPATH", folder.Path().c_str(), 1);
  return std::setlocale(LC_NUMERIC, (name + ".UTF-8").c_str()) != nullptr;
}

TEST(CSVParser, OutputIsTheSameWhateverTheLocale) {
  // The locale object takes ownership of the facet and deletes it, so the plain new needs no
  // matching delete.
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  std::ostringstream probe;
  probe << 0.5;
  // Proves that the comma is in force. Without this check the test could pass under an unchanged
  // locale and show nothing.
  ASSERT_EQ(probe.str(), "0,5");
  ExpectInvariantOutput("C++ global locale with a comma decimal separator");

  Testing::TempFolder folder("locale");
  std::vector<std::string> missing;
  for (const std::string name : {"de_DE", "id_ID"}) {
    if (!UseBuiltLocale(folder, name)) {
      // A locale that cannot be built is noted and passed over, so the other one is still tested.
      missing.push_back(name);
      continue;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
    ASSERT_STREQ(buffer, "0,5") << name;
    ExpectInvariantOutput("LC_NUMERIC " + name);
  }
  // Both locales apply to the whole process and would leak into later tests. They are restored
  // before the skip, because GTEST_SKIP returns from the test.
  std::setlocale(LC_NUMERIC, "C");
  std::locale::global(std::locale::classic());
  if (!missing.empty()) GTEST_SKIP() << "could not build the C locale " << missing.front() << " with localedef";
}

}  // namespace
