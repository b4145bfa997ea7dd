/*
 * Holds JSONTableReader::ReadArray to the results of the JSON library's reader. The test gives
 * each text to both, turns what they read back into compact text and compares the two. The fast
 * reader may decline a text by returning no value, and must do so where the library throws. Row
 * and Cost name their members through Reflect, and some defaults are not empty so that a skipped
 * or reset member shows.
 */
#include "Framework/Package/Parser/JSONTableReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Package/Parser/JSONParser.h"

namespace {

using Halvex::Framework::Parser::JSONParser;
using Halvex::Framework::Parser::JSONTableReader;

enum class Kind { None = 0, Tenant = 1, Facility = 2 };

struct Cost {
  double amount = 0;
  std::vector<int> steps;
  template <class V>
  void Reflect(V& v) {
    v("amount", amount);
    v("steps", steps);
  }
};

// Every kind of member a table row holds.
struct Row {
  int id = 0;
  std::uint16_t small = 0;
  std::int64_t wide = 0;
  std::uint64_t count = 0;
  float ratio = 0;
  double price = 0;
  bool flag = false;
  Kind kind = Kind::None;
  std::string name = "unnamed";
  std::optional<int> bonus;
  // Starts with an entry so that appending and replacing give different text: reading ["x"] leaves
  // kept and x in the first case and only x in the second.
  std::vector<std::string> tags = {"kept"};
  std::map<int, std::string> labels;
  Cost cost;
  std::unique_ptr<Cost> extra;
  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("small", small);
    v("wide", wide);
    v("count", count);
    v("ratio", ratio);
    v("price", price);
    v("flag", flag);
    v("kind", kind);
    v("name", name);
    v("bonus", bonus);
    v("tags", tags);
    v("labels", labels);
    v("cost", cost);
    v("extra", extra);
  }
};

struct Case {
  const char* name;
  const char* text;
  // Only true is enforced. With false the reader may still return rows, which are then compared
  // like the others.
  bool fast;  // the fast reader is expected to read it itself
};

// What the JSON library's reader makes of the text, as its compact text, or "throws".
std::string ByJsonLibrary(const std::string& text) {
  try {
    const auto rows = JSONParser::FromJSONArray<Row>(text);
    // Neither "none" nor "throws" can be mistaken for rows, whose text starts with a bracket.
    return rows ? JSONParser::ToJSON(*rows, false) : "none";
  } catch (const nlohmann::json::exception&) {
    return "throws";
  }
}

TEST(JSONTableReader, ReadsWhatTheJsonLibraryReadsAndGivesUpWhereItThrows) {
  // Several values sit right at a limit. 65535 fits small and 65536 does not, and
  // -9007199254740993 has no exact double, so a detour through one would change its last digit.
  // 4e2 is whole and can fill count as 400, while 1.5 cannot fill an integer.
  const std::vector<Case> cases = {
      {"every member", R"([{"id":-3,"small":65535,"wide":-9007199254740993,"count":18446744073709551615,
        "ratio":0.1,"price":1e300,"flag":true,"kind":2,"name":"Kamar \u00e9","bonus":4,"tags":["a","b"],
        "labels":{"2":"two","10":"ten"},"cost":{"amount":2.5,"steps":[1,2]},"extra":{"amount":7}}])", true},
      {"absent members keep defaults and lists append", R"([{"tags":["x"]},{}])", true},
      {"nulls reset", R"([{"name":null,"bonus":null,"tags":null,"cost":null,"extra":null,"labels":null}])", true},
      {"unknown keys are ignored", R"([{"id":1,"unknown":{"deep":[1,2,{"x":null}]}}])", true},
      {"a later duplicate key wins", R"([{"id":1,"id":2,"cost":{"amount":1},"cost":{"amount":3}}])", true},
      {"whole floats fill integers", R"([{"id":3.0,"count":4e2,"small":1E1}])", true},
      {"integers fill floats", R"([{"ratio":3,"price":-12}])", true},
      {"negative zero", R"([{"price":-0.0,"ratio":-0,"id":-0}])", false},
      {"blank", "  \n", false},
      {"top-level null", "null", true},
      {"empty array", "[]", true},
      {"a fraction for an integer", R"([{"id":1.5}])", false},
      {"out of range", R"([{"small":65536}])", false},
      {"negative unsigned", R"([{"count":-1}])", false},
      {"float overflow", R"([{"ratio":1e39}])", false},
      {"text for a number", R"([{"price":"12"}])", false},
      {"number for a flag", R"([{"flag":1}])", false},
      {"null for a number", R"([{"id":null}])", false},
      {"not an array", R"({"id":1})", false},
      {"a row that is not an object", R"([1])", false},
      {"a label key that is not a number", R"([{"labels":{"two":"2"}}])", false},
      {"an integer above 64 bits", R"([{"price":123456789012345678901234567890}])", false},
      {"malformed", R"([{"id":1,}])", false},
      {"trailing text", R"([] x)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string expected = ByJsonLibrary(c.text);
    const auto fast = JSONTableReader::ReadArray<Row>(c.text);
    if (expected == "throws") {
      EXPECT_FALSE(fast.has_value()) << "the JSON library throws, so the text must be left to it";
      continue;
    }
    if (c.fast) ASSERT_TRUE(fast.has_value()) << "expected to be read without the JSON library";
    if (!fast) continue;
    // The outer value tells whether the reader took the text, the inner one whether there was an
    // array, so a top-level null must give "none" on both sides.
    EXPECT_EQ(*fast ? JSONParser::ToJSON(**fast, false) : "none", expected);
  }
}

}  // namespace
