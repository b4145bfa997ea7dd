/*
 * Checks the text that JSONParser::ToJSON writes, in compact and pretty form, against literal
 * strings and against the JSON library's own dump. The records at the top hand their members to a
 * visitor through Reflect, and the order of those calls decides the order of names in the output.
 * The first test runs a table of such records and compares whole strings, so member order, spacing
 * and number form all count. The second passes valid and broken UTF-8 as values and as map keys,
 * then compares generated strings with the dump of a Json tree holding the same bytes.
 */
#include "Framework/Package/Parser/JSONStreamWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Storage/JsonUtility.h"
#include "Framework/Package/Parser/JSONParser.h"

namespace {

using Halvex::Framework::Parser::JSONParser;
using Json = JSONParser::Json;

// The underlying types differ in sign and width, so the expected -3 and 18446744073709551615
// appear only if an enumerator is written through its own type. Forced through a signed 64-bit
// integer, Wide::Top would come out as -1.
enum class Small : std::int8_t { Low = -3, High = 100 };
enum class Wide : std::uint64_t { Top = std::numeric_limits<std::uint64_t>::max() };

struct Scalars {
  bool flag = true;
  // One-byte types are written as numbers: this gives 65, and the two eight-bit integers below
  // give -128 and 255 rather than raw characters.
  char letter = 'A';
  std::int8_t least8 = -128;
  std::uint8_t most8 = 255;
  std::int64_t least = std::numeric_limits<std::int64_t>::min();
  std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  Small small = Small::Low;
  Wide wide = Wide::Top;
  // Expected as 0.1, the shortest text that reads back as the same float. Widened to double first,
  // it would show as 0.10000000149011612.
  float tenth = 0.1f;
  float largestFloat = std::numeric_limits<float>::max();
  // JSON has no form for infinity or NaN, so this member, notANumber and minusInfinity are
  // expected as null.
  float infiniteFloat = std::numeric_limits<float>::infinity();
  double money = 1.5e42;
  // A whole double keeps its fraction part, 100.0, which sets it apart from an integer. Negative
  // zero keeps its sign in the same way.
  double whole = 100.0;
  double negativeZero = -0.0;
  // The next four values sit on both sides of the switch to exponent form. Fifteen digits stay
  // plain as 123456789012345.0 while 1e15 turns into 1e+15, and 0.0001 stays plain while 0.00001
  // turns into 1e-05.
  double fifteenDigits = 123456789012345.0;
  double sixteenDigits = 1e15;
  double fourDecimals = 0.0001;
  double fiveDecimals = 0.00001;
  double largest = std::numeric_limits<double>::max();
  double notANumber = std::numeric_limits<double>::quiet_NaN();
  double minusInfinity = -std::numeric_limits<double>::infinity();
  template <class V>
  void Reflect(V& v) {
    v("flag", flag);
    v("letter", letter);
    v("least8", least8);
    v("most8", most8);
    v("least", least);
    v("most", most);
    v("small", small);
    v("wide", wide);
    v("tenth", tenth);
    v("largestFloat", largestFloat);
    v("infiniteFloat", infiniteFloat);
    v("money", money);
    v("whole", whole);
    v("negativeZero", negativeZero);
    v("fifteenDigits", fifteenDigits);
    v("sixteenDigits", sixteenDigits);
    v("fourDecimals", fourDecimals);
    v("fiveDecimals", fiveDecimals);
    v("largest", largest);
    v("notANumber", notANumber);
    v("minusInfinity", minusInfinity);
  }
};

struct Level {
  int level = 2;
  template <class V>
  void Reflect(V& v) {
    v("level", level);
  }
};

// Pairs empty wrappers with filled ones. An empty one is written as null under its name instead of
// being left out, and a filled one as its bare content, so list gives [] where noList gives null.
struct Nones {
  std::optional<int> none;
  std::unique_ptr<Level> noRecord;
  std::shared_ptr<int> noNumber;
  std::optional<std::vector<int>> noList;
  std::optional<std::string> text = "s";
  std::unique_ptr<Level> record = std::make_unique<Level>();
  std::optional<std::vector<int>> list = std::vector<int>{};
  template <class V>
  void Reflect(V& v) {
    v("none", none);
    v("noRecord", noRecord);
    v("noNumber", noNumber);
    v("noList", noList);
    v("text", text);
    v("record", record);
    v("list", list);
  }
};

// An insertion-ordered map that keeps every entry it is given, so a key can come twice.
struct PairList {
  using key_type = std::string;
  using mapped_type = int;
  std::vector<std::pair<std::string, int>> entries;
  // Appends an entry on every call, even for a key already present, and returns a reference that a
  // later append may invalidate. Assigning x, y and x again leaves three entries, from which the
  // writer is expected to make {"x":3,"y":2}: first place, last value.
  int& operator[](const std::string& key) { return entries.emplace_back(key, 0).second; }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  void clear() { entries.clear(); }
};

// JSON keys are text, so number and enumeration keys are expected as quoted numbers, Small::Low as
// "-3". Expected strings are compared whole, which is why the unordered map holds a single entry:
// with more, their order would not be fixed.
struct Maps {
  std::map<Small, int> byEnumeration{{Small::Low, 1}, {Small::High, 2}};
  std::map<std::uint8_t, bool> byByte{{7, true}};
  std::unordered_map<int, double> byInt{{-1, 0.5}};
  // The empty key sorts first in a std::map, so its entry leads in the expected text. The quote
  // inside the other key gains a backslash, while the two-byte UTF-8 value passes through
  // unchanged.
  std::map<std::string, std::string> byText{{"a\"b", "\xC3\xA9"}, {"", "x"}};
  std::map<int, std::vector<Level>> nested{{1, {}}, {2, {Level{3}}}};
  std::map<std::string, int> empty;
  PairList twice;
  template <class V>
  void Reflect(V& v) {
    v("byEnumeration", byEnumeration);
    v("byByte", byByte);
    v("byInt", byInt);
    v("byText", byText);
    v("nested", nested);
    v("empty", empty);
    v("twice", twice);
  }
};

// A derived record that lists names of its base again: the later value takes the first place.
struct Base {
  int a = 1;
  std::string b = "base";
  template <class V>
  void Reflect(V& v) {
    v("a", a);
    v("b", b);
  }
};
struct Relisted : Base {
  std::vector<int> longer = {7, 8, 9};
  int c = 3;
  template <class V>
  void Reflect(V& v) {
    // Has to run first so that a and b take the first two places, ahead of c. When both names come
    // again below, a changes from 1 to [7,8,9] and b from base to later, without moving.
    Base::Reflect(v);
    v("c", c);
    v("a", longer);
    // Passes a temporary, so a visitor used with this record must accept a value that has no
    // member behind it.
    v("b", std::string("later"));
  }
};

// Members that point back to the record being written, one of them under a name already used.
struct SelfLoop {
  int n = 1;
  std::shared_ptr<SelfLoop> self;
  template <class V>
  void Reflect(V& v) {
    v("n", n);
    v("self", self);
    // Reached when n already holds 1. The pointer leads back to the record being written, so it is
    // dropped before it can replace anything, and the result is {"n":1}.
    v("n", self);
  }
};
struct OnlyLoop {
  std::shared_ptr<OnlyLoop> self;
  template <class V>
  void Reflect(V& v) {
    v("self", self);
  }
};

// A record whose first member is a record: both live at one address.
struct Outer {
  // A standard-layout object shares its address with its first member. A loop check that compared
  // addresses alone would take inner for the record already being written and drop it, but
  // {"level":4} is expected.
  Level inner{4};
  int y = 5;
  template <class V>
  void Reflect(V& v) {
    v("inner", inner);
    v("y", y);
  }
};

struct WithTrees {
  Json any;
  std::vector<Json> rows;
  // Follows the Json members so that the text also shows the comma and the indentation being right
  // again once a whole tree has been written.
  int after = 1;
  template <class V>
  void Reflect(V& v) {
    v("any", any);
    v("rows", rows);
    v("after", after);
  }
};

WithTrees Trees() {
  WithTrees trees;
  // The expected text has k before e, so the tree must keep keys in the order they were read and
  // not sort them.
  trees.any = Json::parse(R"({"k":[1,{"deep":"a\nb"}],"e":{}})");
  trees.rows = {Json(), Json::array(), Json(2.5)};
  return trees;
}

struct TextCase {
  const char* name;
  // Runs once for each form, so every callback builds its value afresh.
  std::function<std::string(bool pretty)> write;
  std::string compact;
  // Left empty when only the compact form is to be compared, as for the scalars.
  std::string pretty;
};

TEST(JSONStreamWriter, WritesEveryShapeAsTheTreeDumpDid) {
  const std::vector<TextCase> cases = {
      {"scalars", [](bool p) { return JSONParser::ToJSON(Scalars{}, p); },
       R"({"flag":true,"letter":65,"least8":-128,"most8":255,"least":-9223372036854775808,)"
       R"("most":18446744073709551615,"small":-3,"wide":18446744073709551615,"tenth":0.1,)"
       R"("largestFloat":3.4028235e+38,"infiniteFloat":null,"money":1.5e+42,"whole":100.0,"negativeZero":-0.0,)"
       R"("fifteenDigits":123456789012345.0,"sixteenDigits":1e+15,"fourDecimals":0.0001,"fiveDecimals":1e-05,)"
       R"("largest":1.7976931348623157e+308,"notANumber":null,"minusInfinity":null})",
       ""},
      {"nones", [](bool p) { return JSONParser::ToJSON(Nones{}, p); },
       R"({"none":null,"noRecord":null,"noNumber":null,"noList":null,"text":"s","record":{"level":2},"list":[]})",
       "{\n  \"none\": null,\n  \"noRecord\": null,\n  \"noNumber\": null,\n  \"noList\": null,\n  \"text\": \"s\",\n"
       "  \"record\": {\n    \"level\": 2\n  },\n  \"list\": []\n}"},
      {"maps",
       [](bool p) {
         Maps maps;
         maps.twice["x"] = 1;
         maps.twice["y"] = 2;
         maps.twice["x"] = 3;
         return JSONParser::ToJSON(maps, p);
       },
       R"({"byEnumeration":{"-3":1,"100":2},"byByte":{"7":true},"byInt":{"-1":0.5},)"
       "\"byText\":{\"\":\"x\",\"a\\\"b\":\"\xC3\xA9\"},"
       R"("nested":{"1":[],"2":[{"level":3}]},"empty":{},"twice":{"x":3,"y":2}})",
       "{\n  \"byEnumeration\": {\n    \"-3\": 1,\n    \"100\": 2\n  },\n  \"byByte\": {\n    \"7\": true\n  },\n"
       "  \"byInt\": {\n    \"-1\": 0.5\n  },\n  \"byText\": {\n    \"\": \"x\",\n    \"a\\\"b\": \"\xC3\xA9\"\n  },\n"
       "  \"nested\": {\n    \"1\": [],\n    \"2\": [\n      {\n        \"level\": 3\n      }\n    ]\n  },\n"
       "  \"empty\": {},\n  \"twice\": {\n    \"x\": 3,\n    \"y\": 2\n  }\n}"},
      {"names listed again", [](bool p) { return JSONParser::ToJSON(Relisted{}, p); },
       R"({"a":[7,8,9],"b":"later","c":3})",
       "{\n  \"a\": [\n    7,\n    8,\n    9\n  ],\n  \"b\": \"later\",\n  \"c\": 3\n}"},
      {"loops",
       [](bool p) {
         // Both records own themselves through self. The resets below break those cycles, since
         // otherwise the reference counts would never reach zero, and they must wait until the
         // text is built or there would be no loop to test.
         auto loop = std::make_shared<SelfLoop>();
         loop->self = loop;
         auto only = std::make_shared<OnlyLoop>();
         only->self = only;
         // The list holds the same pointer twice to show that meeting a record again beside itself
         // is not a loop. Each place gives {}, and only the self member inside is left out.
         const std::string text =
             JSONParser::ToJSON(*loop, p) + "|" + JSONParser::ToJSON(std::vector<std::shared_ptr<OnlyLoop>>{only, only}, p);
         loop->self.reset();
         only->self.reset();
         return text;
       },
       R"({"n":1}|[{},{}])", "{\n  \"n\": 1\n}|[\n  {},\n  {}\n]"},
      {"first member record", [](bool p) { return JSONParser::ToJSON(Outer{}, p); }, R"({"inner":{"level":4},"y":5})",
       "{\n  \"inner\": {\n    \"level\": 4\n  },\n  \"y\": 5\n}"},
      {"trees", [](bool p) { return JSONParser::ToJSON(std::vector<WithTrees>{Trees()}, p); },
       R"([{"any":{"k":[1,{"deep":"a\nb"}],"e":{}},"rows":[null,[],2.5],"after":1}])",
       "[\n  {\n    \"any\": {\n      \"k\": [\n        1,\n        {\n          \"deep\": \"a\\nb\"\n        }\n      ],\n"
       "      \"e\": {}\n    },\n    \"rows\": [\n      null,\n      [],\n      2.5\n    ],\n    \"after\": 1\n  }\n]"},
      {"top-level values",
       [](bool p) {
         // Six results joined by bars. An empty list or optional stays on one line as [] or null
         // in pretty form too, while [1] is spread over three lines.
         return JSONParser::ToJSON(Json::parse(R"({"a":[]})"), p) + "|" + JSONParser::ToJSON(std::vector<int>{}, p) +
                "|" + JSONParser::ToJSON(std::optional<int>{}, p) + "|" + JSONParser::ToJSON(2.0f, p) + "|" +
                JSONParser::ToJSON(std::string("t"), p) + "|" + JSONParser::ToJSON(std::vector<int>{1}, p);
       },
       R"({"a":[]}|[]|null|2.0|"t"|[1])", "{\n  \"a\": []\n}|[]|null|2.0|\"t\"|[\n  1\n]"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(c.write(false), c.compact) << c.name;
    if (!c.pretty.empty()) EXPECT_EQ(c.write(true), c.pretty) << c.name;
  }
}

TEST(JSONStreamWriter, StringsAreEscapedAndInvalidUTF8Replaced) {
  // The UTF-8 bytes of U+FFFD, the replacement character.
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string text;
    std::string written;  // between the quotes
  };
  // The number of replacements depends on how far a sequence was well formed. E2 82 before A is a
  // good start cut short and gives one, while E0 80 80 gives three because 80 may not follow E0,
  // which leaves each byte wrong on its own. The text with a zero byte passes its length, as the
  // literal would otherwise end there, and one literal is split so that A is not read as a hex
  // digit.
  const std::vector<Case> cases = {
      {"plain / text", "plain / text"},
      {"\"\\", "\\\"\\\\"},
      {"\b\f\n\r\t", "\\b\\f\\n\\r\\t"},
      {std::string("\0\x01\x1F", 3), "\\u0000\\u0001\\u001f"},
      {"\x7F", "\x7F"},
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
      {"\x80", fffd},
      {"\xC0\x80", fffd + fffd},                           // overlong
      {"\xE0\x80\x80", fffd + fffd + fffd},                // overlong
      {"\xED\xA0\x80", fffd + fffd + fffd},                // a surrogate
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},     // above U+10FFFF
      {"\xF5\xFF\xFEz", fffd + fffd + fffd + "z"},
      {"a\xC3", "a" + fffd},                               // cut at the end
      {"\xF0\x9F\x98", fffd},
      {"\xE2\x82" "A\xE2\x82\xAC", fffd + "A\xE2\x82\xAC"},  // cut before another character
      {"\xC3\"", fffd + "\\\""},
      {"eight ok\"nine ok!\\", "eight ok\\\"nine ok!\\\\"},  // past a plain run of eight bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JSONParser::ToJSON(c.text, false), "\"" + c.written + "\"") << testing::PrintToString(c.text);
    // Keys follow the same rules.
    EXPECT_EQ(JSONParser::ToJSON(std::map<std::string, int>{{c.text, 1}}, false), "{\"" + c.written + "\":1}")
        << testing::PrintToString(c.text);
  }
  // Two keys that differ only in invalid bytes are two members, as they were two keys of the tree.
  EXPECT_EQ(JSONParser::ToJSON(std::map<std::string, int>{{"\xFE", 1}, {"\xFF", 2}}, false),
            "{\"" + fffd + "\":1,\"" + fffd + "\":2}");

  // Against the library's own dump, over short strings of the bytes where UTF-8 rules change and
  // over a long one whose invalid byte falls past the library's buffer.
  const std::vector<unsigned char> bytes = {0x00, 0x1F, ' ', '!', '"', '#', '[', '\\', ']', 'a', '~', 0x7F, 0x80, 0x8F,
                                            0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2, 0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0,
                                            0xF3, 0xF4, 0xF5, 0xFF};
  // The fixed seed makes a failure repeatable with a given standard library. Another library may
  // draw other strings, because the standard does not fix the algorithm of the distributions.
  std::mt19937 random(29);
  std::uniform_int_distribution<std::size_t> length(0, 20);
  // Both bounds are included, hence the minus one. The length above can likewise be 0, so the
  // empty string is covered too.
  std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
  for (int n = 0; n < 4000; ++n) {
    std::string text(length(random), '\0');
    for (char& c : text) c = static_cast<char>(bytes[pick(random)]);
    ASSERT_EQ(JSONParser::ToJSON(text, false), Engine::JsonUtility::Dump(Json(text))) << testing::PrintToString(text);
  }
  // E2 82 is cut short by a newline and F0 by the end of the text. Each becomes one replacement
  // and each newline grows to two characters, so the output is 1908 bytes with its quotes.
  const std::string longText = std::string(700, 'x') + "\xE2\x82" + std::string(600, '\n') + "\xF0";
  EXPECT_EQ(JSONParser::ToJSON(longText, false), Engine::JsonUtility::Dump(Json(longText)));
}

}  // namespace
